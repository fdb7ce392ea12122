#pragma once
// A UI pointer button with press, release, enter and exit events. Press listeners run before
// isPressing turns true, release listeners before it turns false. While not interactable it
// ignores every pointer notification, so a release that comes then leaves it pressed.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/SceneEvent.h"
#include "game/core/toolkit/IButton.h"
#include "game/core/toolkit/PointerEvent.h"

namespace game {

class ButtonExtended : public engine::Behaviour,
                       public IButton,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
public:
    bool interactable = true;

    // onPress comes from IButton. These are for code only; the scene file sets none of them.
    engine::SceneEvent<> onRelease;
    engine::SceneEvent<> onEnter;
    engine::SceneEvent<> onExit;
    PointerEvent onPressExtended;
    PointerEvent onReleaseExtended;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<ButtonExtended>& t);
};

}  // namespace game
