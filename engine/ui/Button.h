#pragma once
// A click target: a press and release on it raises onClick while it is interactable.
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = SceneEvent<>;
    ButtonClickedEvent onClick;

    // Raises onClick when active, enabled and interactable (what a click does).
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;

    static void Describe(TypeBuilder<Button>& t);
};

}  // namespace engine
