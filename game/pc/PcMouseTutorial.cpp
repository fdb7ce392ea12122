/*
 * Shows a two-page card over the level screen with the time scale at zero, and plays a looping
 * demonstration of a mouse gesture on each page. Open builds the pieces, then ShowPage fills in
 * the texts and restarts the loop clock. Every Update calls Animate, which computes the whole
 * picture from the time in the loop, so no pose carries over from the frame before. The button
 * leads to page two and then to Finish, which runs the caller's callback, while PutAway removes
 * the card without it. Each way out gives the time scale back.
 */
#include "game/pc/PcMouseTutorial.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/audio/AudioManager.h"
#include "game/pc/PcControlsUi.h"

namespace game {
namespace {

using engine::Mathf::Clamp01;
using engine::Vector2;

struct PcMouseTutorialState {
    engine::Ref<PcMouseTutorial> open;
    // True while the tutorial owes the game its time scale; resumeTo is the value to give back.
    bool holding = false;
    float resumeTo = 1;
};

PcMouseTutorialState& pcMouseTutorialState() {
    static PcMouseTutorialState s;
    return s;
}

constexpr auto& TutorialNow = PcControlsUi::Now;
// The share of the way from a to b goes through Smooth: t = 2.2 between 1.6 and 2.8 passes in 0.5.
// The two times must differ.
float E(float t, float a, float b) { return PcControlsUi::Smooth((t - a) / (b - a)); }
Vector2 Towards(Vector2 from, Vector2 to, float by) { return from + (to - from) * by; }
constexpr auto& TutorialScale = PcControlsUi::Scale;
constexpr auto& TutorialAlpha = PcControlsUi::SetAlpha;

struct PageText {
    const char *titleKey, *title, *captionKey, *caption, *buttonKey, *button;
};
// Indexed by page number. Each text follows its key, and Say gets both.
constexpr PageText kPages[2] = {
    {"pc_tut_scale_title", "Bigger or smaller", "pc_tut_scale_text",
     "Press and hold. When the menu opens, slide right to make it bigger and left to make it smaller.", "pc_tut_next",
     "NEXT"},
    {"pc_tut_together_title", "Hold several things", "pc_tut_together_text",
     "Press and hold, then let go on the top button. Now every click holds one more thing. Click a mark to stop.",
     "pc_tut_got_it", "GOT IT"},
};

}  // namespace

PcMouseTutorial* PcMouseTutorial::Open(engine::RectTransform* levelScreen, std::function<void()> closed) {
    // With one already open, the new callback is dropped and the first caller's stays in force.
    if (PcMouseTutorial* open = pcMouseTutorialState().open.tryGet()) return open;
    engine::RectTransform* rect = PcControlsUi::Rect("PcMouseTutorial", levelScreen);
    PcControlsUi::Stretch(rect);
    rect->SetAsLastSibling();
    auto* tutorial = rect->gameObject()->AddComponent<PcMouseTutorial>();
    tutorial->_closed = std::move(closed);
    pcMouseTutorialState().open = tutorial;
    tutorial->Build();
    tutorial->ShowPage(0);
    return tutorial;
}

bool PcMouseTutorial::IsOpen() { return pcMouseTutorialState().open.alive(); }
PcMouseTutorial* PcMouseTutorial::OpenOne() { return pcMouseTutorialState().open.tryGet(); }

// Ends the tutorial from either page just as the last button does, callback included, but without
// the button sound.
void PcMouseTutorial::CloseByBack() {
    if (PcMouseTutorial* open = pcMouseTutorialState().open.tryGet()) open->Finish();
}

void PcMouseTutorial::PutAway() {
    if (PcMouseTutorial* open = pcMouseTutorialState().open.tryGet()) {
        pcMouseTutorialState().open = nullptr;
        open->gameObject()->SetActive(false);
        engine::Destroy(open->gameObject());
    }
    // Runs even when nothing was open; it does nothing unless the time scale is still owed.
    GiveTimeScaleBack();
}

// Only forgets the state: an open card isn't destroyed and the time scale isn't touched.
void PcMouseTutorial::ResetForTests() { pcMouseTutorialState() = PcMouseTutorialState{}; }

void PcMouseTutorial::GiveTimeScaleBack() {
    PcMouseTutorialState& s = pcMouseTutorialState();
    // Finish and the later OnDestroy both come here, so the flag makes sure the scale is given
    // back once.
    if (!s.holding) return;
    s.holding = false;
    // If something else has set a scale other than zero in the meantime, that value stands.
    if (engine::Mathf::Approximately(engine::Time::timeScale(), 0)) engine::Time::setTimeScale(s.resumeTo);
}

void PcMouseTutorial::Build() {
    _openedAt = TutorialNow();
    PcMouseTutorialState& s = pcMouseTutorialState();
    // When a scale is already owed, the saved value is kept; reading it again would find the
    // tutorial's own zero. A scale of 0.5 is saved as 0.5, and a game already at 0 resumes at 1.
    if (!s.holding) {
        s.holding = true;
        float scale = engine::Time::timeScale();
        s.resumeTo = engine::Mathf::Approximately(scale, 0) ? 1 : scale;
    }
    engine::Time::setTimeScale(0);
    engine::Transform* root = transform();
    _dim = PcControlsUi::Picture("Dim", root, "", {0, 0}, {0, 0});
    PcControlsUi::Stretch(_dim->rectTransform());
    // Starts fully clear; Update fades it in.
    _dim->setColor({0, 0, 0, 0});
    _dim->raycastTarget = true;
    _card = PcControlsUi::Picture("Card", root, "pc_panel", {0, 20}, CardSize);
    _card->type = engine::Image::Type::Sliced;
    _card->setColor(Paper);
    _card->raycastTarget = true;
    _cardRect = _card->rectTransform();
    engine::Transform* card = _cardRect.get();
    // Ruled lines every 92 units, from 150 below the card's top edge down to no nearer than 60
    // from its bottom edge.
    for (float y = CardSize.y / 2 - 150; y > -CardSize.y / 2 + 60; y -= 92) {
        engine::Image* rule = PcControlsUi::Picture("Rule", card, "", {0, y}, {830, 3});
        rule->setColor(Rule);
    }
    _title = PcControlsUi::Text("Title", card, {0, 510}, {800, 130}, 62);
    PcControlsUi::MakeBold(*_title);
    _title->enableAutoSizing = true;
    _title->fontSizeMin = 38;
    engine::RectTransform* stage = PcControlsUi::Rect("Stage", card);
    stage->setAnchoredPosition({0, StageY});
    stage->setSizeDelta(StageSize);
    // Keeps the image in the given member for tinting and returns its rectangle for moving and
    // scaling.
    auto shape = [&](const char* name, engine::Color color, engine::Ref<engine::Image>& image) {
        engine::Image* i = PcControlsUi::Picture(name, stage, "pc_panel", {0, 0}, {BoxSize, BoxSize});
        i->type = engine::Image::Type::Sliced;
        i->pixelsPerUnitMultiplier = 1.6f;
        i->setColor(color);
        image = i;
        return i->rectTransform();
    };
    _boxA = shape("ShapeA", Orange, _boxAImage);
    _boxB = shape("ShapeB", Blue, _boxBImage);
    _markA = PcControlsUi::Picture("MarkA", stage, "pc_mark", {0, 0}, {MarkSize, MarkSize})->rectTransform();
    _markB = PcControlsUi::Picture("MarkB", stage, "pc_mark", {0, 0}, {MarkSize, MarkSize})->rectTransform();
    // The entries and the hub are children of this rectangle, so Animate can place, scale or hide
    // the whole menu through it.
    _menu = PcControlsUi::Rect("Menu", stage);
    _smaller = PcControlsUi::Picture("Smaller", _menu.get(), "pc_scale_down", {-MenuRadius, 0}, EntrySize)->rectTransform();
    _bigger = PcControlsUi::Picture("Bigger", _menu.get(), "pc_scale_up", {MenuRadius, 0}, EntrySize)->rectTransform();
    _together = PcControlsUi::Picture("Together", _menu.get(), "pc_multi", {0, MenuRadius}, EntrySize)->rectTransform();
    _hubImage = PcControlsUi::Picture("Hub", _menu.get(), "pc_hub", {0, 0}, HubSize);
    _hub = _hubImage->rectTransform();
    _ring = PcControlsUi::Picture("Hold", stage, "pc_selected", {0, 0}, RingSize);
    PcControlsUi::FillRadially(_ring.get(), true, 0);
    engine::Image* cursor = PcControlsUi::Picture("Pointer", stage, "pc_cursor", {0, 0}, CursorSize);
    // Puts the pivot near the picture's top left corner, so positions in Animate place that point,
    // and the press scaling shrinks around it.
    cursor->rectTransform()->setPivot({0.14f, 0.92f});
    _cursor = cursor->rectTransform();
    _caption = PcControlsUi::Text("Caption", card, {0, -250}, {800, 250}, 42);
    _caption->enableAutoSizing = true;
    _caption->fontSizeMin = 28;
    _dots[0] = PcControlsUi::Picture("Dot", card, "pc_selected", {-22, -405}, {24, 23});
    _dots[1] = PcControlsUi::Picture("Dot", card, "pc_selected", {22, -405}, {24, 23});
    engine::Image* button = PcControlsUi::Picture("Button", card, "pc_panel", {0, -505}, {430, 140});
    button->type = engine::Image::Type::Sliced;
    button->setColor(Green);
    button->raycastTarget = true;
    auto* b = button->gameObject()->AddComponent<engine::Button>();
    b->targetGraphic = button;
    // Works on a copy of the colours, which has to be written back to take effect.
    engine::ColorBlock c = b->colors;
    c.highlightedColor = {0.92f, 0.92f, 0.92f, 1};
    c.pressedColor = {0.75f, 0.75f, 0.75f, 1};
    c.selectedColor = engine::Color::white();
    b->colors = c;
    // The click handler holds a reference it can test, so a click after the tutorial is gone does
    // nothing.
    engine::Ref<PcMouseTutorial> self(this);
    b->onClick.AddListener([self] {
        if (PcMouseTutorial* t = self.tryGet()) t->Next();
    });
    _buttonLabel = PcControlsUi::Text("Label", button->transform(), {0, 0}, {380, 100}, 56);
    PcControlsUi::MakeBold(*_buttonLabel);
    _buttonLabel->enableAutoSizing = true;
    _buttonLabel->fontSizeMin = 30;
}

void PcMouseTutorial::ShowPage(int page) {
    _step = page;
    // Restarts the loop, so each page begins at its first movement.
    _stepSince = TutorialNow();
    const PageText& p = kPages[page];
    PcControlsUi::Say(*_title, p.titleKey, p.title);
    PcControlsUi::Say(*_caption, p.captionKey, p.caption);
    PcControlsUi::Say(*_buttonLabel, p.buttonKey, p.button);
    _dots[page]->setColor(PcControlsUi::Ink);
    // Picks the other dot, which works for exactly two pages.
    _dots[1 - page]->setColor(Faint);
    _boxB->gameObject()->SetActive(page == 1);
    // Poses the new page at once instead of leaving the old pose until the next Update.
    Animate();
}

void PcMouseTutorial::Next() {
    AudioManager::PlayButton();
    if (_step == 0) ShowPage(1);
    else Finish();
}

void PcMouseTutorial::Finish() {
    // Cleared before the callback runs, so that the callback can open a new tutorial.
    if (pcMouseTutorialState().open.tryGet() == this) pcMouseTutorialState().open = nullptr;
    // Taken out of the member first, so it can run only once and doesn't depend on this object any
    // more.
    auto closed = std::move(_closed);
    _closed = nullptr;
    // Gone from the screen at once: the destruction itself waits for the end of the frame.
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
    GiveTimeScaleBack();
    // Comes last, after the time scale is back: a tutorial opened from here then saves the game's
    // scale and not the zero.
    if (closed) closed();
}

void PcMouseTutorial::OnDestroy() {
    // Destroyed with its scene: the next scene must not stay paused.
    if (pcMouseTutorialState().open.tryGet() == this) pcMouseTutorialState().open = nullptr;
    // Destruction comes late, so another tutorial may be open by now; its pause must not be lifted
    // by the old one.
    if (!pcMouseTutorialState().open.alive()) GiveTimeScaleBack();
}

void PcMouseTutorial::Update() {
    float x = Clamp01((TutorialNow() - _openedAt) / AppearSeconds);
    TutorialAlpha(_dim.get(), Dim * x);
    // Grows fast and then slows: 0.88 at the start, 0.97 halfway, 1 at the end.
    TutorialScale(_cardRect.get(), 0.88f + 0.12f * (1 - (1 - x) * (1 - x)));
    Animate();
}

void PcMouseTutorial::HoldShape(engine::RectTransform* shape, engine::Image* image, engine::RectTransform* mark,
                                engine::Color color, Vector2 at, float h) {
    shape->setAnchoredPosition(at);
    TutorialScale(shape, 1 - 0.08f * h);
    float k = 1 - 0.2f * h;
    image->setColor({color.r * k, color.g * k, color.b * k, color.a});
    mark->setAnchoredPosition(at);
    TutorialScale(mark, h);
}

void PcMouseTutorial::Animate() {
    // The page's loop length in seconds; it must outlast the last movement, which ends at 6.3 on
    // page one and 6.9 on page two.
    float t = std::fmod(TutorialNow() - _stepSince, _step == 0 ? 6.4f : 7.2f);
    Vector2 pointer;
    bool pressed = false;
    float ringFrom = 0, ringTo = 0, menuSize = 0;
    Vector2 ringAt, menuAt;
    if (_step == 0) {
        // The sideways slide: out to Slide by 2.8, a short rest, then twice that distance back,
        // which ends at -Slide by 4.5.
        float s = Slide * E(t, 1.6f, 2.8f) - 2 * Slide * E(t, 3.1f, 4.5f);
        float A = E(t, 0, 0.7f), L = E(t, 5.4f, 6.3f);
        // A brings the pointer in from (240, -215) to (0, -10), the slide then moves it sideways,
        // and L takes it back to where it began, so the loop restarts without a jump.
        pointer = Towards({s + 240 * (1 - A), -215 + 205 * A}, {240, -215}, L);
        pressed = t >= 0.7f && t < 4.8f;
        ringFrom = 0.7f, ringTo = 1.3f, ringAt = {0, -10};
        menuAt = {0, -10};
        // Opens over 0.2 seconds as the ring fills up and closes over 0.18 after the release at
        // 4.8. At t = 1.4 the size is 0.5.
        menuSize = Clamp01((t - 1.3f) / 0.2f) * (1 - Clamp01((t - 4.8f) / 0.18f));
        // The hub fades and the entry on the pointer's side grows over the first 60 units: at s =
        // 30 the hub is half clear and the bigger entry is at 1.15.
        TutorialAlpha(_hubImage.get(), 1 - std::min(std::fabs(s) / 60, 1.0f));
        TutorialScale(_bigger.get(), 1 + 0.3f * Clamp01(s / 60));
        TutorialScale(_smaller.get(), 1 + 0.3f * Clamp01(-s / 60));
        TutorialScale(_together.get(), 1);
        // The box reaches 1.7 at the far right and 0.55 at the far left; halfway right it is 1.35.
        float g = s >= 0 ? 1 + 0.7f * std::min(s / Slide, 1.0f) : 1 - 0.45f * std::min(-s / Slide, 1.0f);
        _boxA->setAnchoredPosition({0, -10});
        _boxAImage->setColor(Orange);
        // L eases the size back to 1 before the loop ends, together with the pointer.
        TutorialScale(_boxA.get(), g + L * (1 - g));
        // The marks belong to page two and stay on the stage, so size zero hides them here.
        TutorialScale(_markA.get(), 0);
        TutorialScale(_markB.get(), 0);
    } else {
        // Each leg starts from the result of the one before and changes nothing until its own time
        // comes. The path runs to the first box, up to the top entry, across to the second box, to
        // the first box's mark and back to the start.
        pointer = Towards({0, -235}, {-170, -30}, E(t, 0, 0.7f));
        pointer = Towards(pointer, {-170, 120}, E(t, 1.6f, 2.1f));
        pointer = Towards(pointer, {170, -30}, E(t, 2.6f, 3.3f));
        pointer = Towards(pointer, {-112, 28}, E(t, 4.8f, 5.3f));
        pointer = Towards(pointer, {0, -235}, E(t, 6.0f, 6.9f));
        // Three presses: the long hold released on the top entry, the click on the second box and
        // the click on the mark that stops it all.
        pressed = (t >= 0.7f && t < 2.1f) || (t >= 3.3f && t < 3.5f) || (t >= 5.3f && t < 5.5f);
        ringFrom = 0.7f, ringTo = 1.3f, ringAt = {-170, -30};
        menuAt = {-170, -30};
        menuSize = Clamp01((t - 1.3f) / 0.2f) * (1 - Clamp01((t - 2.1f) / 0.18f));
        TutorialAlpha(_hubImage.get(), 1);
        TutorialScale(_bigger.get(), 1);
        TutorialScale(_smaller.get(), 1);
        TutorialScale(_together.get(), 1 + 0.3f * E(t, 1.6f, 2.1f));
        // Falls from 1 to 0 between 5.4 and 5.55, during the last click, and lets both boxes go
        // together.
        float r = 1 - Clamp01((t - 5.4f) / 0.15f);
        // The first box is held just after the release at 2.1, the second during its own click.
        HoldShape(_boxA.get(), _boxAImage.get(), _markA.get(), Orange, {-170, -30}, Clamp01((t - 2.15f) / 0.2f) * r);
        HoldShape(_boxB.get(), _boxBImage.get(), _markB.get(), Blue, {170, -30}, Clamp01((t - 3.4f) / 0.2f) * r);
    }
    _cursor->setAnchoredPosition(pointer);
    TutorialScale(_cursor.get(), pressed ? 0.86f : 1);
    bool ring = t >= ringFrom && t < ringTo;
    _ring->gameObject()->SetActive(ring);
    if (ring) {
        _ring->rectTransform()->setAnchoredPosition(ringAt);
        // Runs from empty to full within the window: at t = 1.0, between 0.7 and 1.3, it is half
        // full.
        _ring->setFillAmount((t - ringFrom) / (ringTo - ringFrom));
    }
    // Switched off at size zero, so position and scale are set only while it shows.
    _menu->gameObject()->SetActive(menuSize > 0);
    if (menuSize > 0) {
        _menu->setAnchoredPosition(menuAt);
        TutorialScale(_menu.get(), menuSize);
    }
}

}  // namespace game
