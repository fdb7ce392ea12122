#pragma once
// The speech bubble that explains a PC control: it points at its target with a tail, sits
// above the target or to its right, keeps clear of other controls, pops in, follows its
// target and may itself be clickable. Where neither above nor right is clear (an entry of the
// open motion wheel has its neighbours above and the screen's edge at its right), the bubble
// slides along its side as far as its tail allows, then tries the left and below.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class PcTooltip : public engine::Behaviour {
public:
    static constexpr float MaxTextWidth = 400;
    static constexpr float MinTextWidth = 170;
    static constexpr float FontSize = 36;
    static constexpr engine::Vector2 Padding{30, 20};
    static constexpr engine::Vector2 TailSize{44, 36};
    static constexpr float TailOverlap = 8;
    static constexpr float Gap = 4;
    static constexpr float ScreenMargin = 14;
    static constexpr float CornerRoom = 44;
    static constexpr float MayTouch = 14;
    static constexpr float PopSeconds = 0.14f;

    enum class Side { Above = 0, Right = 1, Left = 2, Below = 3 };

    static PcTooltip* Create(engine::RectTransform* levelScreen);

    // Nothing for a missing target. `keepClear` may be empty.
    void Show(engine::RectTransform* target, const std::string& key, const std::string& english, bool clickable,
              std::vector<engine::Ref<engine::RectTransform>> keepClear);
    void Hide();
    bool IsShown() const { return Target.alive(); }
    // Shown, clickable and under the pointer.
    bool PointerOnIt() const;

    engine::Ref<engine::RectTransform> Target;
    engine::Event<> Clicked;

    // The bubble's rectangle in the level screen's space (for tests and placement).
    engine::Rect BubbleRect() const;
    Side side() const { return _side; }

    void LateUpdate() override;

    // A control's middle and half size in the level screen's space.
    static void Where(const engine::RectTransform* levelScreen, const engine::RectTransform* control,
                      engine::Vector2& middle, engine::Vector2& half);

private:
    struct Box {
        engine::Vector2 tip, tailRoot;
        engine::Rect bubble;
    };
    void Build();
    void Write(float width);
    Box BoxFor(Side side, float slide = 0) const;
    // A side, the width the text was written at and how far it slid; what it covers.
    struct Placement {
        Side side;
        float width, slide, covered;
    };
    bool Covers(const engine::Rect& box) const;
    float Covered(const engine::Rect& box) const;
    float CoveredOf(const engine::Rect& box, const engine::RectTransform* control) const;
    float TextRoom(Side side) const;
    bool PlaceClear(Side side, Placement& least);
    bool SlideClear(Side side, float width, Placement& least);
    bool TailMeets(Side side, const Box& b) const;
    bool Inside(const engine::Rect& bubble) const;
    void Follow();

    engine::Ref<engine::RectTransform> _levelScreen, _rect, _bubble, _tail;
    engine::Ref<engine::Image> _bubbleImage;
    engine::Ref<engine::Text> _text;
    std::vector<engine::Ref<engine::RectTransform>> _keepClear;
    std::string _key, _english;
    Side _side = Side::Above;
    // How far the bubble was slid along its side from where that side puts it first.
    float _slide = 0;
    float _shownAt = 0;
    bool _clickable = false;
};

}  // namespace game
