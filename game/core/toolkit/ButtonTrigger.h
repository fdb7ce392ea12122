#pragma once
// A button on a 2D collider: the event system's presses, releases and hovers of the collider
// become events. Unlike ButtonExtended, isPressing turns true before the press listeners run
// and false before the release listeners. While not interactable it ignores everything.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/SceneEvent.h"
#include "game/core/toolkit/IButton.h"

namespace game {

class ButtonTrigger : public engine::Behaviour,
                      public IButton,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
public:
    bool interactable = true;
    // onPress comes from IButton.
    engine::SceneEvent<> onEnter;
    engine::SceneEvent<> onRelease;
    engine::SceneEvent<> onExit;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<ButtonTrigger>& t);
};

}  // namespace game
