/*
 * Puts a button on a puzzle level's canvas that opens a wheel of phone motions and sends the
 * chosen one to PcMotionSimulator. Awake builds the parts and Update drives them in a fixed order.
 * A click goes through Pick to Play, which hides the wheel, starts the feedback with the simulator
 * call as its callback, and blocks further motions until _readyAt. Holding the by-hand entry opens
 * a slider instead, which tilts the simulator until the mouse button is released. _open is the
 * wanted state, while the panel's active flag also covers the closing animation.
 */
#include "game/pc/PcControlsMenu.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/Inventory.h"
#include "game/flow/hints/CanvasUIController.h"
#include "game/flow/screens/AndroidBackButton.h"
#include "game/pc/PcControlsUi.h"
#include "game/pc/PcLevelView.h"
#include "game/pc/PcMotionSimulator.h"
#include "game/pc/PcMouseInput.h"
#include "game/pc/PcMouseTutorial.h"
#include "game/pc/PcPlatform.h"
#include "game/pc/PcRadialMenu.h"
#include "game/pc/PcTooltip.h"

namespace game {
namespace {

// The menu adds itself to each level canvas and takes the back key first while it is open.
[[maybe_unused]] const bool pcControlsMenuInstalled = [] {
    // Both registrations are side effects of initialising this constant, whose value is not used.
    CanvasUIController::startHooks().push_back([](CanvasUIController& canvas) { PcControlsMenu::AddTo(&canvas); });
    AndroidBackButton::AddKeyTaker(AndroidBackButton::KeyTurn::First, &PcControlsMenu::TakeBackKey);
    return true;
}();

using engine::DeviceOrientation;
using engine::Mathf::Clamp01;
using engine::Vector2;
using engine::Vector3;

// A static inside a function is built at the first call, so it does not depend on the order in
// which globals are initialised.
engine::Ref<PcControlsMenu>& CurrentMenu() {
    static engine::Ref<PcControlsMenu> current;
    return current;
}

constexpr auto& MenuNow = PcControlsUi::Now;
constexpr auto& EaseOutBack = PcControlsUi::EaseOutBack;
// Unit vector for an angle: 0 gives (1, 0) and 90 gives (0, 1).
Vector2 Direction(float degrees) {
    float r = degrees * engine::Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}
constexpr auto& MenuScale = PcControlsUi::Scale;
constexpr auto& Alpha = PcControlsUi::SetAlpha;
// A null component counts as inactive, which LevelTaken and ButtonShown rely on.
bool Active(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
// Searches direct children and returns the first match. A null parent gives null, so the result of
// one lookup can be passed into the next, as BuildButton does with the holder.
engine::Transform* ChildNamed(engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (engine::Transform* c : parent->children())
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}
// The rectangle of an element in world space (axis-aligned).
engine::Rect WorldRect(const engine::RectTransform* r) {
    // Taking the extremes of the four corners keeps the result right for a rotated or mirrored
    // element, though the box is then larger than the element itself.
    auto c = r->GetWorldCorners();
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// The index is shared by the art, tip and RoundSeconds tables, by EntryFor and by MotionAngle, so
// a reorder must touch them together. An empty value means a shake at index 0. At ByHand it stands
// for no fixed motion, and passing it to Play would shake the phone.
const std::optional<DeviceOrientation> PcControlsMenu::Motions[MotionCount] = {
    std::nullopt, DeviceOrientation::LandscapeRight, std::nullopt, DeviceOrientation::LandscapeLeft,
    DeviceOrientation::PortraitUpsideDown};
const char* const PcControlsMenu::MotionArt[MotionCount] = {"pc_shake", "pc_turn_right", "pc_tilt", "pc_turn_left",
                                                            "pc_upside_down"};
const char* const PcControlsMenu::MotionTipKey[MotionCount] = {"pc_tip_shake", "pc_tip_turn_right", "pc_tip_by_hand",
                                                               "pc_tip_turn_left", "pc_tip_upside_down"};
const char* const PcControlsMenu::MotionTip[MotionCount] = {
    "Shake the phone", "Turn the phone to the right", "Hold, then slide to turn the phone by hand",
    "Turn the phone to the left", "Turn the phone upside down"};
// These lengths must agree with the periods in MotionAngle, or the wiggle after opening would stop
// in the middle of a swing.
const float PcControlsMenu::RoundSeconds[MotionCount] = {1.2f, 1.5f, 1.96f, 1.5f, 2.4f};

// --- entry points ---

void PcControlsMenu::AddTo(engine::Component* levelScreen) {
    if (!PcPlatform::IsPc() || !levelScreen) return;
    if (!IsPuzzle(levelScreen->gameObject()->scene().name())) return;
    // A canvas that already has the menu is left as it is, so a repeated call does no harm to the
    // first menu's state.
    if (!levelScreen->gameObject()->GetComponent<PcControlsMenu>()) levelScreen->gameObject()->AddComponent<PcControlsMenu>();
}

bool PcControlsMenu::IsPuzzle(const std::string& name) {
    auto type = SceneTransitionManager::GetLevelType(name);
    using T = SceneTransitionManager::Level_Type;
    bool puzzle = type == T::Level || type == T::BorrickPuzzle || type == T::Bonus || type == T::Tricky;
    // Scenes whose name ends in "Main" are left out even if their type fits. The length test comes
    // first because size() - 4 would wrap around for a shorter name.
    bool main = name.size() >= 4 && name.compare(name.size() - 4, 4, "Main") == 0;
    return puzzle && !main;
}

bool PcControlsMenu::TakeBackKey() {
    if (!PcPlatform::IsPc()) return false;
    PcControlsMenu* menu = Current();
    // Returning false leaves the key to the other takers. That also happens while the level is
    // taken, so whatever covers it can handle the key.
    if (!menu || menu->LevelTaken()) return false;
    return menu->Back();
}

PcControlsMenu* PcControlsMenu::Current() { return CurrentMenu().tryGet(); }

// The inverse of the Motions order. The -1 for other needs is the same value that _guideEntry uses
// for no guide.
int PcControlsMenu::EntryFor(PcLevelNeeds::Need need) {
    using N = PcLevelNeeds::Need;
    switch (need) {
        case N::Shake: return 0;
        case N::TurnRight: return 1;
        case N::TurnLeft: return 3;
        case N::UpsideDown: return 4;
        case N::ByHand: return 2;
        default: return -1;
    }
}

// Pulls a roll close to upright, sideways or upside down onto that exact position and returns
// other angles unchanged. The sign is kept, so a roll near -180 ends at -180 and the picture does
// not spin all the way round.
float PcControlsMenu::Snap(float r) {
    float a = std::fabs(r), sign = r < 0 ? -1.0f : 1.0f;
    if (a <= TiltUprightWithin) return 0;
    if (std::fabs(a - 90) <= TiltSideWithin) return 90 * sign;
    if (a >= 180 - TiltUpsideDownWithin) return 180 * sign;
    return r;
}

// Without a blocker the level counts as not taken.
bool PcControlsMenu::LevelTaken() const { return Active(_inputBlocker.tryGet() ? _inputBlocker->transform() : nullptr); }

// Handed to the mouse menu so it can tell the menu's clicks from the level's. The _usedFrame test
// covers the frame in which a click has just hidden the panel, when the other tests would already
// say no.
bool PcControlsMenu::PointerOnMenu() const {
    if (PanelIsShown() || _tilting || _usedFrame == engine::Time::frameCount() || PcMouseTutorial::IsOpen()) return true;
    if (PcTooltip* tip = _tooltip.tryGet(); tip && tip->PointerOnIt()) return true;
    return ButtonShown() && PointerIn(_button.tryGet());
}

// --- creation ---

void PcControlsMenu::Awake() {
    CurrentMenu() = this;
    _levelScreen = gameObject()->rectTransform();
    auto* controller = GetComponent<CanvasUIController>();
    // The controller's own field is preferred; the lookup by name serves a canvas where it is not
    // set.
    if (controller && controller->disableInputBackground) _inputBlocker = controller->disableInputBackground;
    else if (engine::Transform* blocker = ChildNamed(transform(), "DisableInputBackground")) _inputBlocker = blocker->gameObject();
    // The mouse mode is shared state that outlives a single menu, so a new level starts by
    // clearing it, as OnDestroy does at the end.
    PcMouseInput::SetMode(PcMouseInput::Mode::None);
    _feedback = PcMotionFeedback::Create(_levelScreen.get());
    engine::Ref<PcControlsMenu> self(this);
    // Both callbacks test the Ref first, so they answer false once this menu is gone.
    _mouseMenu = PcRadialMenu::Create(
        _levelScreen.get(), [self] { return self && self->PointerOnMenu(); }, [self] { return self && self->LevelTaken(); });
    BuildPanel();
    BuildSlider();
    BuildButton();
    auto* tooltip = PcTooltip::Create(_levelScreen.get());
    _tooltip = tooltip;
    engine::Transform* home = ChildNamed(transform(), "HomeButton");
    if (!home) home = ChildNamed(transform(), "AndroidBackButton");
    // The four parts go in a row directly after the home button, or after the back button if there
    // is none. Their order is also their order among the siblings, with the tooltip last.
    int at = home ? home->GetSiblingIndex() + 1 : transform()->childCount() - 1;
    for (engine::Transform* t : {_mouseMenu->transform(), _panel->transform(), _slider.get()->transform(), tooltip->transform()})
        t->SetSiblingIndex(at++);
    tooltip->Clicked.AddListener([self] {
        if (PcControlsMenu* m = self.tryGet()) m->OnTooltipClicked();
    });
    PrepareFirstUse();
    // The listener ids are kept because OnDestroy needs them: these events live longer than the
    // menu.
    _simulatorId = PcMotionSimulator::Changed().AddListener([self] {
        if (PcControlsMenu* m = self.tryGet()) m->ShowHeldPosition();
    });
    _mouseId = PcMouseInput::Changed().AddListener([self] {
        if (PcControlsMenu* m = self.tryGet()) m->ShowMouseMode();
    });
    _endingId = LevelBase::OnLevelAboutToEnd.AddListener([self] {
        if (PcControlsMenu* m = self.tryGet()) m->OnEnding();
    });
    _winShownId = _feedback->WinShown().AddListener([self] {
        if (PcControlsMenu* m = self.tryGet()) m->OnEnding();
    });
    // The listeners hear later changes only, so the current state is drawn once here. This needs
    // the button and its badge to exist already.
    ShowHeldPosition();
    ShowMouseMode();
}

void PcControlsMenu::BuildButton() {
    engine::Transform* holder = nullptr;
    // The holder comes from the controller, else from a child of that name; failing both, the
    // button sits on the canvas itself.
    if (auto* controller = GetComponent<CanvasUIController>(); controller && controller->bottomButtonHolder)
        holder = controller->bottomButtonHolder->transform();
    if (!holder) holder = ChildNamed(transform(), "BottomButtonHolder");
    if (engine::Transform* hint = ChildNamed(holder, "HintButton")) _hint = hint->gameObject()->rectTransform();
    engine::Transform* parent = holder ? holder : transform();
    // Created before the button, so it comes earlier among the siblings and lies beneath it.
    engine::Image* halo = PcControlsUi::Picture("PcMotionButtonHalo", parent, "pc_selected", {0, 0}, ButtonSize * HaloSize);
    _halo = halo->rectTransform();
    halo->gameObject()->SetActive(false);
    engine::Image* button = PcControlsUi::Picture("PcMotionButton", parent, "pc_menu", {0, 0}, ButtonSize);
    _buttonArt = "pc_menu";
    engine::Ref<PcControlsMenu> self(this);
    PcControlsUi::MakeClickable(button, [self] {
        if (PcControlsMenu* m = self.tryGet()) m->Toggle();
    });
    _button = button->rectTransform();
    _buttonImage = button;
    Place();
    _buttonShade = PcControlsUi::AddShade(_button.get());
    _modeBadge = PcControlsUi::Picture("MouseMode", _button.get(), "pc_mode_multi", ModeBadgeOffset, BadgeSize);
}

void PcControlsMenu::BuildPanel() {
    engine::RectTransform* panel = PcControlsUi::Rect("PcMotionMenu", _levelScreen.get());
    PcControlsUi::Stretch(panel);
    _panel = panel->gameObject();
    // An invisible picture over the whole screen takes clicks beside the wheel and closes it.
    // DrawPanel later raises its alpha to dim the level.
    engine::Image* outside = PcControlsUi::Picture("Outside", panel, "", {0, 0}, {0, 0});
    PcControlsUi::Stretch(outside->rectTransform());
    outside->setColor({0, 0, 0, 0});
    outside->raycastTarget = true;
    auto* b = outside->gameObject()->AddComponent<engine::Button>();
    b->transition = engine::Selectable::Transition::None;
    engine::Ref<PcControlsMenu> self(this);
    b->onClick.AddListener([self] {
        if (PcControlsMenu* m = self.tryGet()) m->Close();
    });
    _dim = outside;
    engine::RectTransform* wheel = PcControlsUi::Rect("Wheel", panel);
    _wheel = wheel;
    // The hold ring and the guide ring are made before the entries so that they lie behind them.
    _holdRing = PcControlsUi::Picture("Hold", wheel, "pc_selected", {0, 0}, EntrySize * 1.24f);
    PcControlsUi::FillRadially(_holdRing.get(), true, 0);
    _holdRing->gameObject()->SetActive(false);
    engine::Image* guide = PcControlsUi::Picture("Guide", wheel, "pc_selected", {0, 0}, EntrySize * GuideHaloSize);
    _guideHalo = guide->rectTransform();
    guide->gameObject()->SetActive(false);
    for (int i = 0; i < MotionCount; ++i) {
        engine::Image* image = PcControlsUi::Picture(MotionArt[i], wheel, MotionArt[i], {0, 0}, EntrySize);
        std::optional<DeviceOrientation> motion = Motions[i];
        // The by-hand entry ignores plain clicks, because its empty motion would reach Play as a
        // shake. WatchHold deals with it instead.
        PcControlsUi::MakeClickable(image, [self, i, motion] {
            if (PcControlsMenu* m = self.tryGet(); m && i != ByHand) m->Pick(motion);
        });
        Entry e;
        // Five entries leave four gaps, so entry 0 lies at FirstAngle, entry 2 halfway and entry 4
        // at LastAngle.
        e.Direction = Direction(FirstAngle + (LastAngle - FirstAngle) * static_cast<float>(i) / 4);
        e.Rect = image->rectTransform();
        e.Image = image;
        e.Shade = PcControlsUi::AddShade(image->rectTransform());
        _entries.push_back(e);
    }
    engine::Image* info = PcControlsUi::Picture("Info", wheel, "pc_panel", {0, 0}, InfoSize);
    PcControlsUi::MakeClickable(info, [self] {
        if (PcControlsMenu* m = self.tryGet()) m->ExplainMouse();
    });
    _info = info->rectTransform();
    _infoImage = info;
    _infoGlyph = PcControlsUi::Picture("I", info->transform(), "pc_info_i", {0, 0}, InfoGlyphSize)->rectTransform();
    for (Entry& e : _entries) _controls.push_back(e.Rect);
    // The info button has to stay last: Help takes the last control under the pointer.
    _controls.push_back(_info);
    panel->gameObject()->SetActive(false);
}

void PcControlsMenu::BuildSlider() {
    engine::RectTransform* slider = PcControlsUi::Rect("PcTiltSlider", _levelScreen.get());
    _slider = slider;
    // One knob width longer than the knob's travel, so the knob stays within the track at both
    // ends.
    engine::Image* track = PcControlsUi::Picture("Track", slider, "pc_panel", {0, 0}, {TiltKnobSize.x + 2 * TiltReach, TiltTrackHeight});
    track->type = engine::Image::Type::Sliced;
    static const char* const marks[5] = {"pc_upside_down", "pc_turn_left", "pc_upright", "pc_turn_right", "pc_upside_down"};
    for (int m = 0; m < 5; ++m) {
        // The marks fall at -180, -90, 0, 90 and 180 degrees, which puts them at -TiltReach, half
        // of that, the middle and the mirrored places. Upside down stands at both ends because
        // either direction leads there.
        float roll = static_cast<float>(m - 2) * 360 / 4, x = roll / 180 * TiltReach;
        PcControlsUi::Picture("Tick", slider, "", {x, 0}, {5, 51})->setColor({0.1f, 0.1f, 0.1f, 0.6f});
        PcControlsUi::Picture(marks[m], slider, marks[m], {x, TiltMarkLift}, TiltMarkSize);
    }
    _sliderKnob = PcControlsUi::Picture("Knob", slider, "pc_selected", {0, 0}, TiltKnobSize)->rectTransform();
    slider->gameObject()->SetActive(false);
}

// --- placement ---

void PcControlsMenu::Place() {
    engine::RectTransform* button = _button.tryGet();
    if (!button) return;
    // Recomputed from the hint button, so the menu's button follows if the hint button has moved.
    Vector2 base = _hint ? _hint->anchoredPosition() : HintFallback;
    if (!PanelIsShown()) {
        // Covers measures the button where it stands, so it is put beside the hint before asking
        // whether something overlaps it there. While the panel is shown the last answer is kept:
        // the button is shrunk then, and a move would drag the open wheel along.
        button->setAnchoredPosition(base + BesideHint);
        engine::GameObject* progress = nullptr;
        if (engine::Transform* p = ChildNamed(transform(), "LogicPuzzleProgress")) progress = p->gameObject();
        Inventory* bar = Inventory::cur.tryGet();
        _above = (bar && Covers(bar->gameObject())) || Covers(progress);
    }
    button->setAnchoredPosition(base + (_above ? AboveHint : BesideHint));
}

// Tells whether a visible graphic of the thing overlaps the button. Nearly transparent graphics
// and the button's own parts are skipped, and rectangles that merely touch do not count.
bool PcControlsMenu::Covers(engine::GameObject* thing) const {
    if (!thing || !thing->activeInHierarchy()) return false;
    engine::Rect mine = WorldRect(_button.get());
    for (engine::Graphic* g : thing->GetComponentsInChildren<engine::Graphic>()) {
        if (!g->isActiveAndEnabled() || g->color().a < 0.05f || g->gameObject() == _button->gameObject()) continue;
        engine::RectTransform* r = g->rectTransform();
        if (!r || r->IsChildOf(_button.get())) continue;
        engine::Rect other = WorldRect(r);
        if (other.xMin() < mine.xMax() && mine.xMin() < other.xMax() && other.yMin() < mine.yMax() && mine.yMin() < other.yMax())
            return true;
    }
    return false;
}

// --- the panel ---

bool PcControlsMenu::PanelIsShown() const { return _panel && _panel->activeSelf(); }
bool PcControlsMenu::ButtonShown() const { return Active(_button.tryGet()); }
void PcControlsMenu::PanelShown(bool shown) { _panel->SetActive(shown); }

Vector2 PcControlsMenu::PointerLocal(const engine::RectTransform* space) const {
    // The mouse position goes in as a world point, which fits a canvas whose world units are
    // screen pixels.
    return Vector2(space->InverseTransformPoint(engine::Input::mousePosition()));
}

// The test runs in the element's own space, so its current scale and rotation are taken into
// account.
bool PcControlsMenu::PointerIn(const engine::RectTransform* rect) const {
    return rect && rect->gameObject()->activeInHierarchy() && rect->rect().Contains(PointerLocal(rect));
}

void PcControlsMenu::Toggle() {
    if (_open) {
        Close();
        return;
    }
    // With the phone turned, the button does not open the wheel but plays the way back to upright.
    if (PcMotionSimulator::IsTurned()) {
        Play(DeviceOrientation::Portrait);
        return;
    }
    _open = true;
    _since = MenuNow();
    _guideTipClosed = false;
    _usedFrame = engine::Time::frameCount();
    // The player has found the button, so it need not be pointed out any longer.
    _pointOutUntil = 0;
    _tooltip->Hide();
    PanelShown(true);
    // Drawn at once so the panel does not show the positions and scales left from its last use.
    DrawPanel();
}

// Only starts the closing animation. The panel stays active until DrawPanel sees that CloseSeconds
// have passed; Hide is the way to remove it at once.
void PcControlsMenu::Close() {
    if (!_open) return;
    _open = false;
    _since = MenuNow();
    _usedFrame = engine::Time::frameCount();
    _guideHalo->gameObject()->SetActive(false);
    _tooltip->Hide();
}

void PcControlsMenu::Hide() {
    _open = false;
    _usedFrame = engine::Time::frameCount();
    PanelShown(false);
    _holding = false;
    _holdRing->gameObject()->SetActive(false);
    _guideHalo->gameObject()->SetActive(false);
    if (PcTooltip* tip = _tooltip.tryGet()) tip->Hide();
    // DrawPanel shrinks the button while the wheel is open and will not run again to restore it.
    MenuScale(_button.get(), 1);
}

void PcControlsMenu::Pick(std::optional<DeviceOrientation> motion) {
    // The entries can still be clicked while the wheel is closing, and such clicks are dropped
    // here.
    if (_open) Play(motion);
}

// Works out the whole wheel from the time since _since, which marks the opening while _open is set
// and the closing otherwise. No state is carried between frames.
void PcControlsMenu::DrawPanel() {
    float e = MenuNow() - _since;
    _wheel->setPosition(_button->position());
    // Falls from 1 to 0 over CloseSeconds and drives the way back; while opening it is not used.
    float c = 1 - Clamp01(e / CloseSeconds);
    if (!_open && c <= 0) {
        PanelShown(false);
        MenuScale(_button.get(), 1);
        return;
    }
    float d = _open ? Clamp01(e / OpenSeconds) : c;
    MenuScale(_button.get(), 1 - (1 - HubSize) * d);
    Alpha(_dim.get(), Dim * d);
    auto place = [&](engine::RectTransform* r, engine::Image* image, Vector2 dir, int i) {
        // Control i starts i staggers later, and the clamp keeps it at size 0 until its turn. On
        // closing they share c and shrink together.
        float g = _open ? Clamp01((e - OpenStagger * static_cast<float>(i)) / OpenSeconds) : c;
        float distance = _open ? Radius * EaseOutBack(g) : Radius * c * c;
        r->setAnchoredPosition(dir * distance);
        MenuScale(r, g);
        // Full opacity is reached at half size, so a control is solid for the second half of its
        // growth.
        Alpha(image, Clamp01(2 * g));
    };
    for (int i = 0; i < MotionCount; ++i) place(_entries[static_cast<size_t>(i)].Rect.get(), _entries[static_cast<size_t>(i)].Image.get(), _entries[static_cast<size_t>(i)].Direction, i);
    float buttonX = Vector2(_levelScreen->InverseTransformPoint(_button->position())).x;
    // Checks whether the info button, placed at InfoAngle, keeps at least 14 units from the left
    // edge of the screen. If not, it goes to the other end of the wheel.
    bool room = buttonX - Radius * std::fabs(std::cos(InfoAngle * engine::Mathf::Deg2Rad)) - InfoSize.x / 2 >=
                _levelScreen->rect().xMin() + 14;
    place(_info.get(), _infoImage.get(), Direction(room ? InfoAngle : InfoAngleOtherEnd), MotionCount);
}

// --- motions ---

void PcControlsMenu::Play(std::optional<DeviceOrientation> turn) {
    // A refused motion returns before Hide, so the wheel stays open and no first-use mark is set.
    if (MenuNow() < _readyAt || _feedback->IsPlaying()) return;
    // The phone already being in that position is no motion. DeltaAngle makes 180 and -180 count
    // as equal, and the minus is there because Tilt and AngleOf have opposite signs.
    if (turn && engine::Mathf::Approximately(
                    engine::Mathf::DeltaAngle(PcMotionSimulator::Tilt(), -PcControlsUi::AngleOf(*turn)), 0))
        return;
    Hide();
    // The guide ends when the motion it points at is played. ByHand is excluded because its empty
    // motion equals that of the shake, which would otherwise finish a guide for tilting by hand.
    if (_guideEntry >= 0 && _guideEntry != ByHand && Motions[_guideEntry] == turn) FinishGuide();
    else UsedPhone();
    float wait;
    if (turn) {
        DeviceOrientation to = *turn;
        // The simulator call is handed over as a callback, so the feedback chooses the moment
        // within its animation. The returned length sets how long further motions are blocked.
        wait = _feedback->PlayTurn(to, [to] { PcMotionSimulator::Turn(to); });
    } else {
        wait = _feedback->PlayShake([] { PcMotionSimulator::Shake(); });
    }
    // Kept beside _readyAt because Shade needs the full length to show what share is left.
    _waitLength = wait;
    _readyAt = MenuNow() + wait;
}

void PcControlsMenu::ShowHeldPosition() {
    // During tilting the simulator changes constantly, so the picture waits for StopTilting, which
    // calls this at its end.
    if (_tilting || !_buttonImage) return;
    _buttonArt = PcMotionSimulator::IsTurned() ? "pc_upright" : "pc_menu";
    _buttonImage->sprite = PcControlsUi::Art(_buttonArt);
    if (!PanelIsShown()) MenuScale(_button.get(), 1);
}

const std::string& PcControlsMenu::buttonArt() const { return _buttonArt; }

void PcControlsMenu::ShowMouseMode() {
    if (_modeBadge) _modeBadge->gameObject()->SetActive(PcMouseInput::Current() == PcMouseInput::Mode::Together);
}

// --- the tilt slider ---

void PcControlsMenu::WatchHold() {
    // A wheel that is closing, or an animation that is running, cancels the hold.
    if (!_open || _feedback->IsPlaying()) {
        _holding = false;
        return;
    }
    engine::RectTransform* entry = _entries[ByHand].Rect.get();
    bool over = PointerIn(entry);
    if (engine::Input::GetMouseButtonDown(0)) {
        // The hold counts only if the press began on the entry; sliding onto it with the button
        // down does nothing. Sliding off and back keeps the original start time.
        _holding = over;
        _heldSince = MenuNow();
    }
    if (!engine::Input::GetMouseButton(0)) _holding = false;
    if (engine::Input::GetMouseButton(0) && _holding && over) {
        _holdRing->gameObject()->SetActive(true);
        _holdRing->rectTransform()->setAnchoredPosition(entry->anchoredPosition());
        _holdRing->setFillAmount(Clamp01((MenuNow() - _heldSince) / TiltHoldSeconds));
        // OpenSlider calls Hide, which also clears _holding and the ring, so this fires once per
        // hold.
        if (MenuNow() - _heldSince >= TiltHoldSeconds) OpenSlider();
        return;
    }
    if (_holdRing->gameObject()->activeSelf()) _holdRing->gameObject()->SetActive(false);
}

// Places the slider so that its knob appears under the pointer at the phone's present tilt, then
// takes the first step at once.
void PcControlsMenu::OpenSlider() {
    Hide();
    _tilting = true;
    if (_guideEntry == ByHand) FinishGuide();
    else UsedPhone();
    Vector2 p = PointerLocal(_levelScreen.get());
    // h is half the slider's width including the outer marks, and k is the knob's offset for the
    // present tilt: 90 degrees give half of TiltReach.
    float h = TiltMarkSize.x / 2 + TiltReach, k = PcMotionSimulator::Tilt() / 180 * TiltReach;
    engine::Rect r = _levelScreen->rect();
    // Keeps both ends on the screen; a screen too narrow for that gets the slider in its middle.
    float x = r.width > 2 * h ? engine::Mathf::Clamp(p.x - k, r.xMin() + h, r.xMax() - h) : r.center().x;
    _slider->setAnchoredPosition({x, p.y});
    // What the clamp above shifted. StepSlider subtracts it, so the phone does not jump when the
    // slider had to be moved away from the pointer; without a shift it is 0.
    _tiltGrab = p.x - x - k;
    _slider->gameObject()->SetActive(true);
    StepSlider();
}

void PcControlsMenu::StepSlider() {
    // Releasing the mouse button anywhere ends the tilting and settles the phone.
    if (!engine::Input::GetMouseButton(0)) {
        StopTilting(true);
        return;
    }
    Vector2 q = PointerLocal(_slider.get());
    // Half of TiltReach to the right gives 90 degrees, and dragging past an end stays at 180 or
    // -180.
    float roll = engine::Mathf::Clamp((q.x - _tiltGrab) / TiltReach, -1.0f, 1.0f) * 180;
    _sliderKnob->setAnchoredPosition({roll / 180 * TiltReach, 0});
    PcMotionSimulator::TiltTo(roll);
    _feedback->ShowTilt(roll);
}

void PcControlsMenu::StopTilting(bool settle) {
    if (!_tilting) return;
    // Has to be cleared before ShowHeldPosition below, which does nothing while it is set.
    _tilting = false;
    _usedFrame = engine::Time::frameCount();
    _slider->gameObject()->SetActive(false);
    // EndStep passes false because it straightens the phone itself; snapping first would be a
    // needless extra motion.
    if (settle) {
        float snapped = Snap(PcMotionSimulator::Tilt());
        PcMotionSimulator::TiltTo(snapped);
        _feedback->SettleTilt(snapped);
    }
    ShowHeldPosition();
}

// --- the back key and the end ---

bool PcControlsMenu::Back() {
    // Closes one layer per key press in a fixed order: tutorial, slider, panel, mouse menu, and
    // last the Together mode. With nothing to close it returns false and the key goes on to
    // others.
    if (PcMouseTutorial::IsOpen()) {
        PcMouseTutorial::CloseByBack();
        return true;
    }
    if (_tilting) {
        StopTilting(true);
        return true;
    }
    if (PanelIsShown()) {
        Hide();
        return true;
    }
    if (_mouseMenu && _mouseMenu->CloseByBack()) return true;
    if (PcMouseInput::Current() == PcMouseInput::Mode::Together) {
        PcMouseInput::SetMode(PcMouseInput::Mode::None);
        return true;
    }
    return false;
}

// Brings a turned phone upright once _ending is set. It is called every frame, because a running
// animation has to finish first.
void PcControlsMenu::EndStep() {
    if (_ending) StopTilting(false);
    // A phone shown upright has nothing to straighten, so the request is dropped.
    if (!_feedback->IsShownTurned()) {
        _ending = false;
        return;
    }
    // _ending stays set while an animation plays, so the next frame tries again.
    if (!_ending || _feedback->IsPlaying()) return;
    _ending = false;
    Hide();
    float wait = _feedback->PlayStraighten([] { PcMotionSimulator::Turn(DeviceOrientation::Portrait); });
    _waitLength = wait;
    _readyAt = MenuNow() + wait;
}

void PcControlsMenu::Shade() {
    float now = MenuNow();
    // The share of the wait still left: with 0.5 s to go out of 2 s the shade fills a quarter, and
    // with no wait it is empty.
    float fill = _readyAt > now && _waitLength > 0 ? Clamp01((_readyAt - now) / _waitLength) : 0;
    auto set = [&](engine::Image* shade) {
        if (shade && !engine::Mathf::Approximately(shade->fillAmount(), fill)) shade->setFillAmount(fill);
    };
    set(_buttonShade.tryGet());
    if (PanelIsShown())
        for (Entry& e : _entries) set(e.Shade.tryGet());
}

// A tutorial that opened by itself is queued again, so Help shows it once the level is free. One
// the player asked for is not brought back.
void PcControlsMenu::PutTutorialAway() {
    PcMouseTutorial::PutAway();
    if (_tutorialByItself) _explainMouse = true;
}

// --- every frame ---

void PcControlsMenu::Update() {
    bool taken = LevelTaken();
    // True just when the button's state no longer fits: active although the level is taken, or
    // inactive although it is free. The work below therefore runs on a change and not in every
    // frame.
    if (_button->gameObject()->activeSelf() == taken) {
        _button->gameObject()->SetActive(!taken);
        if (taken) {
            Hide();
            StopTilting(true);
            if (PcMouseTutorial::IsOpen()) PutTutorialAway();
        }
    } else if (taken && PcMouseTutorial::IsOpen()) {
        PutTutorialAway();
    }
    // Runs before EndStep, so an ending stops a tilt after its last step and not in the middle of
    // one.
    if (_tilting) StepSlider();
    else WatchHold();
    HaloStep();
    // Place walks through the graphics of other elements to find overlaps, so it runs at intervals
    // instead of every frame.
    if (MenuNow() >= _placeAt) {
        _placeAt = MenuNow() + PlaceEverySeconds;
        Place();
    }
    EndStep();
    // Help and Enliven come later because they read the positions and scales written here.
    if (PanelIsShown()) DrawPanel();
    Shade();
    Help(taken);
    Enliven();
}

void PcControlsMenu::OnDestroy() {
    // Another level's menu may have woken before this one is destroyed, and its entry must not be
    // cleared.
    if (CurrentMenu().tryGet() == this) CurrentMenu() = nullptr;
    PcMotionSimulator::Changed().RemoveListener(_simulatorId);
    PcMouseInput::Changed().RemoveListener(_mouseId);
    LevelBase::OnLevelAboutToEnd.RemoveListener(_endingId);
    if (PcMotionFeedback* f = _feedback.tryGet(); f && f->view()) f->WinShown().RemoveListener(_winShownId);
    PcMouseInput::SetMode(PcMouseInput::Mode::None);
    // These parts are separate objects on the canvas and do not go away with the component, so
    // they are destroyed one by one. tryGet covers those that went earlier with the canvas.
    if (PcMotionFeedback* f = _feedback.tryGet()) engine::Destroy(f->gameObject());
    if (PcRadialMenu* m = _mouseMenu.tryGet()) engine::Destroy(m->gameObject());
    engine::Destroy(_panel);
    if (engine::RectTransform* s = _slider.tryGet()) engine::Destroy(s->gameObject());
    if (engine::RectTransform* b = _button.tryGet()) engine::Destroy(b->gameObject());
    if (engine::RectTransform* h = _halo.tryGet()) engine::Destroy(h->gameObject());
    if (PcTooltip* t = _tooltip.tryGet()) engine::Destroy(t->gameObject());
}

}  // namespace game
