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
    float k = 0.5f;
    if (const engine::Transform* parent = control->parent())
        k *= parent->lossyScale().y / std::max(levelScreen->lossyScale().y, 1e-6f);
    half = size * k;
}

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

PcTooltip::Box PcTooltip::BoxFor(Side side) const {
    Vector2 m, h;
    Where(_levelScreen.get(), Target.get(), m, h);
    engine::Rect r = _levelScreen->rect();
    Vector2 size = _bubble->sizeDelta();
    float bw = size.x, bh = size.y;
    Box b;
    if (side == Side::Above) {
        b.tip = {m.x, m.y + h.y + Gap};
        float left = m.x - CornerRoom;
        if (r.width > bw + 2 * ScreenMargin) left = engine::Mathf::Clamp(left, r.xMin() + ScreenMargin, r.xMax() - ScreenMargin - bw);
        float tx = std::max(std::min(m.x, left + bw - CornerRoom), left + CornerRoom);
        b.tailRoot = {tx, b.tip.y + TailSize.y};
        b.bubble = {left, b.tip.y + TailSize.y - TailOverlap, bw, bh};
    } else {
        b.tip = {m.x + h.x + Gap, m.y};
        float bottom = m.y - bh / 2;
        if (r.height > bh + 2 * ScreenMargin)
            bottom = engine::Mathf::Clamp(bottom, r.yMin() + ScreenMargin, r.yMax() - ScreenMargin - bh);
        float ty = bh < 2 * CornerRoom ? bottom + bh / 2 : std::max(std::min(m.y, bottom + bh - CornerRoom), bottom + CornerRoom);
        b.tailRoot = {b.tip.x + TailSize.y, ty};
        b.bubble = {b.tailRoot.x - TailOverlap, bottom, bw, bh};
    }
    return b;
}

bool PcTooltip::Covers(const engine::Rect& box) const {
    for (const auto& ref : _keepClear) {
        engine::RectTransform* c = ref.tryGet();
        if (!c || c == Target.tryGet() || !c->gameObject()->activeInHierarchy()) continue;
        Vector2 m, h;
        Where(_levelScreen.get(), c, m, h);
        h = h - Vector2{MayTouch, MayTouch};
        if (h.x <= 0 || h.y <= 0) continue;
        if (m.x - h.x < box.xMax() && box.xMin() < m.x + h.x && m.y - h.y < box.yMax() && box.yMin() < m.y + h.y) return true;
    }
    return false;
}

void PcTooltip::Show(engine::RectTransform* target, const std::string& key, const std::string& english, bool clickable,
                     std::vector<engine::Ref<engine::RectTransform>> keepClear) {
    if (!target) return;
    bool isNew = Target.tryGet() != target;
    Target = target;
    _key = key;
    _english = english;
    _keepClear = std::move(keepClear);
    _clickable = clickable;
    gameObject()->SetActive(true);
    _bubbleImage->raycastTarget = clickable;
    _side = Side::Above;
    Write(MaxTextWidth);
    if (Covers(BoxFor(Side::Above).bubble)) {
        Vector2 m, h;
        Where(_levelScreen.get(), target, m, h);
        float room = (_levelScreen->rect().xMax() - ScreenMargin) - (m.x + h.x + Gap + TailSize.y - TailOverlap) - 2 * Padding.x;
        if (room >= MinTextWidth) {
            _side = Side::Right;
            Write(std::min(room, MaxTextWidth));
            if (Covers(BoxFor(Side::Right).bubble)) {
                _side = Side::Above;
                Write(MaxTextWidth);
            }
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

engine::Rect PcTooltip::BubbleRect() const { return IsShown() ? BoxFor(_side).bubble : engine::Rect{}; }

void PcTooltip::Follow() {
    engine::RectTransform* target = Target.tryGet();
    if (!target || !target->gameObject()->activeInHierarchy()) {
        Hide();
        return;
    }
    Box b = BoxFor(_side);
    _rect->setAnchoredPosition(b.tip);
    float x = engine::Mathf::Clamp01((engine::Time::unscaledTime() - _shownAt) / PopSeconds);
    float s = 0.7f + 0.3f * (1 - (1 - x) * (1 - x));
    _rect->setLocalScale({s, s, 1});
    _bubble->setAnchoredPosition(Vector2{b.bubble.xMin(), b.bubble.yMin()} - b.tip);
    _tail->setAnchoredPosition(b.tailRoot - b.tip);
    _tail->setLocalRotation(_side == Side::Above ? engine::Quaternion::identity() : engine::Quaternion::Euler({0, 0, -90}));
}

void PcTooltip::LateUpdate() {
    if (IsShown()) Follow();
}

}  // namespace game
