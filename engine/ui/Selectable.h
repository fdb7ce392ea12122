#pragma once
// The base of the pointer-driven controls: an interactable flag (which canvas groups above can
// veto) and a colour tint of a target graphic for the normal, highlighted, pressed and disabled
// states. The tint goes to the graphic's rendererColor, so that color() stays the game's.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroupChain.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds of real time
    static void Describe(TypeBuilder<ColorBlock>& t);
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Null: the graphic on this object.
    Ref<Graphic> targetGraphic;

    // interactable, and no canvas group above refuses interaction.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(TypeBuilder<Selectable>& t);

protected:
    Selectable() = default;
    // The tint a state asks for.
    Color TintFor(SelectionState state) const;
    void ApplyTint(bool instant);

private:
    mutable CanvasGroupChain groups_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    Color fadeFrom_ = Color::white(), fadeTo_ = Color::white();
    float fadeElapsed_ = 0;
    bool tintApplied_ = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Selectable::Transition, {"None", engine::Selectable::Transition::None},
                  {"ColorTint", engine::Selectable::Transition::ColorTint});
