/*
 * Places and draws a speech bubble with a tail beside a target control, reckoning in the level
 * screen's space. Show writes the text and picks side, slide and width; after that LateUpdate has
 * Follow redraw the bubble with that choice, so a moving target is followed without the side being
 * chosen again. BoxFor takes the bubble's current size, which Write sets, so Write has to come
 * first whenever the text or its width changes.
 */
#include "game/pc/PcTooltip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/pc/PcControlsUi.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

PcTooltip* PcTooltip::Create(engine::RectTransform* levelScreen) {
    engine::RectTransform* rect = PcControlsUi::Rect("PcTooltip", levelScreen);
    auto* tip = rect->gameObject()->AddComponent<PcTooltip>();
    tip->_levelScreen = levelScreen;
    tip->_rect = rect;
    tip->Build();
    rect->gameObject()->SetActive(false);
    return tip;
}

void PcTooltip::Build() {
    engine::Image* bubble = PcControlsUi::Picture("Bubble", _rect.get(), "pc_panel", {0, 0}, {100, 100});
    bubble->type = engine::Image::Type::Sliced;
    bubble->pixelsPerUnitMultiplier = 1.5f;
    bubble->rectTransform()->setPivot({0, 0});
    auto* button = bubble->gameObject()->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::None;
    // The listener keeps a Ref rather than a bare pointer, so a click that comes after the tooltip
    // is gone does nothing. _clickable is read at the click because each Show may change it.
    engine::Ref<PcTooltip> self(this);
    button->onClick.AddListener([self] {
        if (PcTooltip* t = self.tryGet(); t && t->_clickable) t->Clicked.Invoke();
    });
    _bubble = bubble->rectTransform();
    _bubbleImage = bubble;
    engine::Image* tail = PcControlsUi::Picture("Tail", _rect.get(), "pc_tail", {0, 0}, TailSize);
    tail->rectTransform()->setPivot({0.5f, 1});
    _tail = tail->rectTransform();
    engine::Text* text = PcControlsUi::Text("Text", _bubble.get(), {0, 0}, {MaxTextWidth, 100}, FontSize);
    text->rectTransform()->setAnchorMin({0.5f, 0.5f});
    text->rectTransform()->setAnchorMax({0.5f, 0.5f});
    _text = text;
}

void PcTooltip::Where(const engine::RectTransform* levelScreen, const engine::RectTransform* control, Vector2& middle,
                      Vector2& half) {
    middle = Vector2(levelScreen->InverseTransformPoint(control->position()));
    Vector2 size = control->rect().size();
    // The parent's scale against the level screen's is counted in, the control's own scale is not.
    // A control 100 wide under a parent of scale 2, on a screen of scale 1, gets a half width of
    // 100. The floor of 1e-6 avoids dividing by zero on a screen scaled to nothing.
    float k = 0.5f;
    if (const engine::Transform* parent = control->parent())
        k *= parent->lossyScale().y / std::max(levelScreen->lossyScale().y, 1e-6f);
    half = size * k;
}

// The text first gets the full width so that it can be measured, then text and bubble shrink to
// fit. Written at 400, a preferred size of 203.4 by 84.2 gives a text of 206 by 85 and, with the
// padding on both sides, a bubble of 266 by 125.
void PcTooltip::Write(float width) {
    engine::Text& text = *_text;
    text.rectTransform()->setSizeDelta({width, 100});
    PcControlsUi::Say(text, _key, _english);
    text.ForceMeshUpdate();
    Vector2 preferred = text.GetPreferredValues(width);
    float w = std::min(std::ceil(preferred.x) + 2, width), h = std::ceil(preferred.y);
    text.rectTransform()->setSizeDelta({w, h});
    text.rectTransform()->setAnchoredPosition({0, 0});
    _bubble->setSizeDelta({w + 2 * Padding.x, h + 2 * Padding.y});
}

namespace {
bool UpOrDown(PcTooltip::Side side) { return side == PcTooltip::Side::Above || side == PcTooltip::Side::Below; }
}  // namespace

// The distance from the target is built up outwards: the gap, the tail, then the bubble lapping
// over the tail's root. For a target at height 0 with a half height of 50, Above gives the tip at
// 54, the root at 90 and the bubble's lower edge at 82.
PcTooltip::Box PcTooltip::BoxFor(Side side, float slide) const {
    Vector2 m, h;
    Where(_levelScreen.get(), Target.get(), m, h);
    engine::Rect r = _levelScreen->rect();
    Vector2 size = _bubble->sizeDelta();
    float bw = size.x, bh = size.y;
    Box b;
    if (UpOrDown(side)) {
        float away = side == Side::Above ? 1.0f : -1.0f;
        b.tip = {m.x, m.y + away * (h.y + Gap)};
        float left = m.x - CornerRoom;
        // The clamp is left out for a bubble too wide for the screen, because its lower limit
        // would then exceed its upper one.
        if (r.width > bw + 2 * ScreenMargin) left = engine::Mathf::Clamp(left, r.xMin() + ScreenMargin, r.xMax() - ScreenMargin - bw);
        left += slide;
        float tx = std::max(std::min(m.x, left + bw - CornerRoom), left + CornerRoom);
        b.tailRoot = {tx, b.tip.y + away * TailSize.y};
        float nearEdge = b.tailRoot.y - away * TailOverlap;
        b.bubble = {left, side == Side::Above ? nearEdge : nearEdge - bh, bw, bh};
    } else {
        float away = side == Side::Right ? 1.0f : -1.0f;
        b.tip = {m.x + away * (h.x + Gap), m.y};
        float bottom = m.y - bh / 2;
        if (r.height > bh + 2 * ScreenMargin)
            bottom = engine::Mathf::Clamp(bottom, r.yMin() + ScreenMargin, r.yMax() - ScreenMargin - bh);
        bottom += slide;
        float ty = bh < 2 * CornerRoom ? bottom + bh / 2 : std::max(std::min(m.y, bottom + bh - CornerRoom), bottom + CornerRoom);
        b.tailRoot = {b.tip.x + away * TailSize.y, ty};
        float nearEdge = b.tailRoot.x - away * TailOverlap;
        b.bubble = {side == Side::Right ? nearEdge : nearEdge - bw, bottom, bw, bh};
    }
    // Slid, the tail moves along the target's side with the bubble, so that it still points
    // at the target, away from the target's corners.
    if (slide != 0) {
        float& along = UpOrDown(side) ? b.tip.x : b.tip.y;
        float reach = std::max((UpOrDown(side) ? h.x : h.y) - MayTouch, 0.0f);
        float middle = UpOrDown(side) ? m.x : m.y;
        along = engine::Mathf::Clamp(UpOrDown(side) ? b.tailRoot.x : b.tailRoot.y, middle - reach, middle + reach);
    }
    return b;
}

bool PcTooltip::Covers(const engine::Rect& box) const { return Covered(box) > 0; }

// How much of the kept-clear controls the box covers, as drawn (the open wheel's hub is the
// button made smaller; a badge on a button's corner reaches past it), each shrunk by what may
// be touched.
float PcTooltip::Covered(const engine::Rect& box) const {
    float area = 0;
    for (const auto& ref : _keepClear) {
        engine::RectTransform* c = ref.tryGet();
        if (!c || c == Target.tryGet() || !c->gameObject()->activeInHierarchy()) continue;
        area += CoveredOf(box, c);
        // Only direct children are looked at. Where a child lies over its control the area counts
        // twice, so the sum serves to compare placements and to tell zero from more, not as an
        // exact area.
        for (int i = 0; i < c->childCount(); ++i)
            if (auto* child = c->GetChild(i)->gameObject(); child->activeInHierarchy() && child->rectTransform())
                area += CoveredOf(box, child->rectTransform());
    }
    return area;
}

float PcTooltip::CoveredOf(const engine::Rect& box, const engine::RectTransform* c) const {
    Vector2 m, h;
    Where(_levelScreen.get(), c, m, h);
    Vector3 own = c->localScale();
    // Where leaves out the control's own scale, so it is applied here. Taking MayTouch off turns a
    // half size of 50 into 36, and a control with a half size of 14 or less can't be covered at
    // all.
    h = Vector2{h.x * std::fabs(own.x), h.y * std::fabs(own.y)} - Vector2{MayTouch, MayTouch};
    if (h.x <= 0 || h.y <= 0) return 0;
    float w = std::min(m.x + h.x, box.xMax()) - std::max(m.x - h.x, box.xMin());
    float t = std::min(m.y + h.y, box.yMax()) - std::max(m.y - h.y, box.yMin());
    return w > 0 && t > 0 ? w * t : 0;
}

// The text width that fits beside the target on that side; above and below, the widest.
float PcTooltip::TextRoom(Side side) const {
    if (UpOrDown(side)) return MaxTextWidth;
    Vector2 m, h;
    Where(_levelScreen.get(), Target.get(), m, h);
    engine::Rect r = _levelScreen->rect();
    // From the target's edge to the bubble's near edge it is always 32. With the target's middle
    // at 300, a half width of 50 and the screen's right edge at 800, the right side has 786 - 382
    // = 404, which leaves 344 for text. Close to the edge the result can be negative.
    float reach = h.x + Gap + TailSize.y - TailOverlap;
    float room = side == Side::Right ? (r.xMax() - ScreenMargin) - (m.x + reach) : (m.x - reach) - (r.xMin() + ScreenMargin);
    return room - 2 * Padding.x;
}

// Puts the bubble on that side where it covers no kept-clear control and stays inside the
// screen's margins: written as wide as the side allows, then narrower (taller) down to the
// narrowest text; at each width first where the side puts it, then slid along the side,
// nearest first, as far as the tail can still point at the target. Remembers
// in `least` the placement that covers least, for when no side is clear.
bool PcTooltip::PlaceClear(Side side, Placement& least) {
    float room = std::min(TextRoom(side), MaxTextWidth);
    constexpr float Narrower = 60;
    if (room < MinTextWidth) return false;
    // From a room of 400 the widths tried are 400, 340, 280, 220 and 170; the last step is cut
    // short at the minimum, which also ends the loop.
    for (float width = room;; width = std::max(width - Narrower, MinTextWidth)) {
        Write(width);
        if (SlideClear(side, width, least)) return true;
        if (width <= MinTextWidth) return false;
    }
}

bool PcTooltip::SlideClear(Side side, float width, Placement& least) {
    Box first = BoxFor(side);
    bool upOrDown = UpOrDown(side);
    float along = upOrDown ? first.bubble.width : first.bubble.height;
    constexpr float Step = 2;
    for (float d = 0; d <= 2 * along; d += Step) {
        for (float slide : {d, -d}) {
            if (d == 0 && slide < 0) continue;
            Box b = BoxFor(side, slide);
            if (!Inside(b.bubble) || !TailMeets(side, b)) continue;
            float covered = Covered(b.bubble);
            // Strictly less keeps the earlier find on a tie, so an earlier side, a wider text and
            // a shorter slide are preferred.
            if (covered < least.covered) least = {side, width, slide, covered};
            if (covered > 0) continue;
            _side = side;
            _slide = slide;
            return true;
        }
    }
    return false;
}

// The tail points straight at the tip and meets the bubble away from its corners (or at the
// middle of a bubble too small for that).
bool PcTooltip::TailMeets(Side side, const Box& b) const {
    bool upOrDown = UpOrDown(side);
    float tail = upOrDown ? b.tailRoot.x : b.tailRoot.y, tip = upOrDown ? b.tip.x : b.tip.y;
    float start = upOrDown ? b.bubble.xMin() : b.bubble.yMin(), along = upOrDown ? b.bubble.width : b.bubble.height;
    // BoxFor limits the tip to the target's side and the root to the bubble's edge separately.
    // Once a slide pulls the two apart the tail would miss its tip, so the placement is refused.
    if (std::fabs(tail - tip) > 0.5f) return false;
    if (along < 2 * CornerRoom) return std::fabs(tail - (start + along / 2)) <= 0.5f;
    return tail >= start + CornerRoom - 0.5f && tail <= start + along - CornerRoom + 0.5f;
}

bool PcTooltip::Inside(const engine::Rect& bubble) const {
    engine::Rect r = _levelScreen->rect();
    return bubble.xMin() >= r.xMin() + ScreenMargin - 0.5f && bubble.xMax() <= r.xMax() - ScreenMargin + 0.5f &&
           bubble.yMin() >= r.yMin() + ScreenMargin - 0.5f && bubble.yMax() <= r.yMax() - ScreenMargin + 0.5f;
}

void PcTooltip::Show(engine::RectTransform* target, const std::string& key, const std::string& english, bool clickable,
                     std::vector<engine::Ref<engine::RectTransform>> keepClear) {
    if (!target) return;
    // Compared before Target is replaced: only a new target restarts the pop, while new text for
    // the same target appears without one.
    bool isNew = Target.tryGet() != target;
    Target = target;
    _key = key;
    _english = english;
    _keepClear = std::move(keepClear);
    _clickable = clickable;
    gameObject()->SetActive(true);
    _bubbleImage->raycastTarget = clickable;
    _side = Side::Above;
    _slide = 0;
    Write(MaxTextWidth);
    // The plain place above is taken whenever it covers nothing, without asking Inside or
    // TailMeets. Otherwise its coverage is the figure that the search has to beat.
    Placement least{Side::Above, MaxTextWidth, 0, Covered(BoxFor(Side::Above).bubble)};
    if (least.covered > 0) {
        float room = TextRoom(Side::Right);
        bool rightClear = false;
        if (room >= MinTextWidth) {
            _side = Side::Right;
            Write(std::min(room, MaxTextWidth));
            rightClear = !Covers(BoxFor(Side::Right).bubble);
        }
        // The chain stops at the first clear side, with _side, _slide and the text left as that
        // search set them. If all four fail, the text may still have the width of the last try, so
        // it is written again for the placement that covers least.
        if (!rightClear && !PlaceClear(Side::Above, least) && !PlaceClear(Side::Right, least) &&
            !PlaceClear(Side::Left, least) && !PlaceClear(Side::Below, least)) {
            _side = least.side;
            _slide = least.slide;
            Write(least.width);
        }
    }
    if (isNew) _shownAt = engine::Time::unscaledTime();
    Follow();
}

void PcTooltip::Hide() {
    if (!IsShown()) return;
    Target = nullptr;
    gameObject()->SetActive(false);
}

bool PcTooltip::PointerOnIt() const {
    if (!IsShown() || !_clickable) return false;
    Vector3 local = _bubble->InverseTransformPoint(engine::Input::mousePosition());
    return _bubble->rect().Contains({local.x, local.y});
}

engine::Rect PcTooltip::BubbleRect() const { return IsShown() ? BoxFor(_side, _slide).bubble : engine::Rect{}; }

void PcTooltip::Follow() {
    engine::RectTransform* target = Target.tryGet();
    if (!target || !target->gameObject()->activeInHierarchy()) {
        Hide();
        return;
    }
    Box b = BoxFor(_side, _slide);
    _rect->setAnchoredPosition(b.tip);
    float x = engine::Mathf::Clamp01((engine::Time::unscaledTime() - _shownAt) / PopSeconds);
    // The root object sits on the tip, so the bubble grows out from there, fast at first: 0.7 at
    // the start, 0.925 after half of PopSeconds and 1 at the end.
    float s = 0.7f + 0.3f * (1 - (1 - x) * (1 - x));
    _rect->setLocalScale({s, s, 1});
    _bubble->setAnchoredPosition(Vector2{b.bubble.xMin(), b.bubble.yMin()} - b.tip);
    _tail->setAnchoredPosition(b.tailRoot - b.tip);
    // The tail hangs down from its root; turned, it points at the target from the other sides.
    static constexpr float TailTurn[] = {0, -90, 90, 180};
    // The angles stand in the order of the Side values, so a change to that enum needs the same
    // change in the table.
    _tail->setLocalRotation(engine::Quaternion::Euler({0, 0, TailTurn[static_cast<int>(_side)]}));
}

void PcTooltip::LateUpdate() {
    if (IsShown()) Follow();
}

}  // namespace game
