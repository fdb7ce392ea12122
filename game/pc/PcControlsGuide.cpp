// The guiding half of the controls menu: the mouse tutorial that opens by itself the first
// time (and in the first scene that needs a mouse gesture), the motion guide that points at
// the button and rings the right motion until the player has used one, the tips shown where
// the pointer rests, and the small animations that keep the controls lively.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/pc/PcControlsMenu.h"
#include "game/pc/PcControlsUi.h"
#include "game/pc/PcFirstUse.h"
#include "game/pc/PcLevelView.h"
#include "game/pc/PcMotionSimulator.h"
#include "game/pc/PcMouseTutorial.h"
#include "game/pc/PcTooltip.h"

namespace game {
namespace {

using engine::Mathf::Clamp01;
using engine::Vector2;

constexpr auto& Now = PcControlsUi::Now;
constexpr auto& Scale = PcControlsUi::Scale;
void Rotate(engine::Transform* t, float degrees) { t->setLocalRotation(engine::Quaternion::Euler({0, 0, degrees})); }

}  // namespace

// Decides from the scene's name what guiding is due. The motion guide starts if the level needs a
// phone motion and the phone mark is missing. The mouse tutorial is due if it was not read before,
// or if this level needs a mouse gesture and the second mark is missing.
void PcControlsMenu::PrepareFirstUse() {
    _need = PcLevelNeeds::Of(gameObject()->scene().name());
    // Help and HaloStep compare against this time, so the player gets a quiet moment before the
    // guiding starts.
    _helpFrom = Now() + HelpAfterSeconds;
    if (PcLevelNeeds::IsPhone(_need) && !PcFirstUse::Done(PcFirstUse::Phone)) _guideEntry = EntryFor(_need);
    _explainMouse = !PcFirstUse::Done(PcFirstUse::MouseIntro) ||
                    (PcLevelNeeds::IsMouse(_need) && !PcFirstUse::Done(PcFirstUse::MouseNeeded));
}

// Clearing the entry stops the ring and the tips at once, whereas UsedPhone stores the same mark
// but leaves the entry set. A player who tries a different motion is therefore still guided to the
// right one in this level.
void PcControlsMenu::FinishGuide() {
    _guideEntry = -1;
    PcFirstUse::Mark(PcFirstUse::Phone);
}

void PcControlsMenu::UsedPhone() {
    if (_guideEntry >= 0) PcFirstUse::Mark(PcFirstUse::Phone);
}

// Opened on request from the info button. Clearing _explainMouse keeps Help from opening the
// tutorial a second time, and clearing _tutorialByItself keeps PutTutorialAway from queueing it
// again.
void PcControlsMenu::ExplainMouse() {
    if (!_open || PcMouseTutorial::IsOpen()) return;
    Hide();
    _explainMouse = false;
    _tutorialByItself = false;
    // The callback may run after the menu is gone, so it holds a Ref and asks tryGet instead of
    // capturing this.
    engine::Ref<PcControlsMenu> self(this);
    PcMouseTutorial::Open(_levelScreen.get(), [self] {
        if (PcControlsMenu* m = self.tryGet()) m->OnMouseRead();
    });
}

void PcControlsMenu::OnMouseRead() {
    PcFirstUse::Mark(PcFirstUse::MouseIntro);
    if (PcLevelNeeds::IsMouse(_need)) PcFirstUse::Mark(PcFirstUse::MouseNeeded);
    // PointerOnMenu reports the pointer as taken for the rest of this frame, so the click that
    // closed the tutorial does not also count as a click on the level.
    _usedFrame = engine::Time::frameCount();
}

void PcControlsMenu::OnMouseExplained() {
    OnMouseRead();
    // The motion button is pointed out only where the level may want it: in a pinch or
    // Together level it would send the player to the wrong control.
    if (_guideEntry < 0 && !PcLevelNeeds::IsMouse(_need)) _pointOutUntil = Now() + PointOutSeconds;
    // Restarts the help delay with a short gap between the tutorial closing and the first halo or
    // tip.
    _helpFrom = Now() + 0.3f;
}

// A click on the tip acts like a click on the control it points at: the button toggles and a
// motion plays. The by-hand entry needs a hold, so there the click just dismisses the tip until
// the wheel is opened again.
void PcControlsMenu::OnTooltipClicked() {
    _usedFrame = engine::Time::frameCount();
    engine::RectTransform* target = _tooltip->Target.tryGet();
    if (!target) return;
    if (target == _button.tryGet()) {
        Toggle();
        return;
    }
    for (int i = 0; i < MotionCount; ++i)
        if (_entries[static_cast<size_t>(i)].Rect.tryGet() == target) {
            if (i == ByHand) {
                _guideTipClosed = true;
                _tooltip->Hide();
            } else if (_open) {
                Play(Motions[i]);
            }
            return;
        }
}

// A turned phone gets the halo without waiting for _helpFrom, because the button is then the way
// back to upright. The guide and the pointing out do wait for it.
void PcControlsMenu::HaloStep() {
    float now = Now();
    bool shown = !LevelTaken() && !PanelIsShown() && !_tilting && !PcMouseTutorial::IsOpen() &&
                 (PcMotionSimulator::IsTurned() || ((_guideEntry >= 0 || now < _pointOutUntil) && now >= _helpFrom));
    _halo->gameObject()->SetActive(shown);
    if (!shown) return;
    // Place may move the button, so the halo copies its position while it is shown. They share a
    // parent, which lets the value be used unchanged.
    _halo->setAnchoredPosition(_button->anchoredPosition());
    Scale(_halo.get(), 1 + 0.04f * std::sin(5 * now));
}

// One tooltip serves several purposes, so the cases run by priority and the earlier ones return: a
// pending or open tutorial, the guided entry, the button, and last the control under the pointer.
void PcControlsMenu::Help(bool taken) {
    float now = Now();
    if (_explainMouse && now >= _helpFrom && !taken && !PanelIsShown() && !_tilting && !_feedback->IsPlaying()) {
        // Cleared before opening, so the next frame does not open the tutorial again.
        // PutTutorialAway sets it back if the level is taken meanwhile.
        _explainMouse = false;
        _tutorialByItself = true;
        _tooltip->Hide();
        engine::Ref<PcControlsMenu> self(this);
        PcMouseTutorial::Open(_levelScreen.get(), [self] {
            if (PcControlsMenu* m = self.tryGet()) m->OnMouseExplained();
        });
    }
    if (taken || PcMouseTutorial::IsOpen() || _explainMouse || _tilting) {
        _guideHalo->gameObject()->SetActive(false);
        _tooltip->Hide();
        _hoverOn = nullptr;
        return;
    }
    // The info button is the last to start, after MotionCount staggers. Waiting for one stagger
    // more means no tip is placed beside a control that is still moving.
    bool settled = _open && now - _since >= (MotionCount + 1) * OpenStagger + OpenSeconds;
    bool buttonShown = !PanelIsShown() && _button->gameObject()->activeInHierarchy();
    bool guideShown = _guideEntry >= 0 && _open;
    _guideHalo->gameObject()->SetActive(guideShown);
    if (guideShown) {
        engine::RectTransform* entry = _entries[static_cast<size_t>(_guideEntry)].Rect.get();
        _guideHalo->setAnchoredPosition(entry->anchoredPosition());
        // Multiplying by the entry's own scale lets the ring grow with it while the wheel opens.
        Scale(_guideHalo.get(), entry->localScale().x * (1 + 0.05f * std::sin(5 * now)));
        if (settled && !_guideTipClosed) {
            if (_tooltip->Target.tryGet() != entry)
                _tooltip->Show(entry, MotionTipKey[_guideEntry], MotionTip[_guideEntry], true, WheelKeepClear());
            return;
        }
    }
    // A turned phone is left out because a click on the button would then put it upright instead
    // of opening the wheel.
    if (!guideShown && buttonShown && now >= _helpFrom && !PcMotionSimulator::IsTurned() &&
        (_guideEntry >= 0 || now < _pointOutUntil)) {
        if (_tooltip->Target.tryGet() != _button.tryGet())
            _tooltip->Show(_button.get(), "pc_tip_phone", "Shake or turn the phone", true, {});
        return;
    }
    // Hovering.
    Vector2 pointer(engine::Input::mousePosition());
    engine::RectTransform* control = nullptr;
    // A press or touch disarms hovering until the pointer has moved more than HoverMoved from
    // where it was last held. Without this a tip would appear right after a click on the control
    // under it.
    if (engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0) {
        _hoverFrom = pointer;
        _hoverArmed = false;
    } else if (!_hoverArmed) {
        Vector2 d = pointer - _hoverFrom;
        if (d.x * d.x + d.y * d.y > HoverMoved * HoverMoved) _hoverArmed = true;
    }
    if (_hoverArmed) {
        if (settled) {
            // The loop runs on after a hit, so the last match wins. The info button stands last in
            // _controls and thus goes before an entry it overlaps.
            for (const auto& c : _controls)
                if (PointerIn(c.tryGet())) control = c.tryGet();
        } else if (buttonShown && PointerIn(_button.tryGet())) {
            control = _button.get();
        }
    }
    // A new control restarts the hover time and hides the old tip, so HoverSeconds has to pass
    // again for the new one.
    if (control != _hoverOn.tryGet()) {
        _hoverOn = control;
        _hoverSince = now;
        _tooltip->Hide();
    } else if (!control) {
        _tooltip->Hide();
    } else if (!_tooltip->IsShown() && now - _hoverSince >= HoverSeconds) {
        ShowTipOf(control);
    }
}

// A tip in the open wheel keeps clear of the other entries, of the hub that closes it and of
// the buttons beside the hub, which draw over the panel.
std::vector<engine::Ref<engine::RectTransform>> PcControlsMenu::WheelKeepClear() const {
    std::vector<engine::Ref<engine::RectTransform>> clear = _controls;
    if (engine::Transform* row = _button->parent())
        for (int i = 0; i < row->childCount(); ++i)
            if (engine::GameObject* child = row->GetChild(i)->gameObject(); child->GetComponent<engine::Button>())
                clear.emplace_back(child->rectTransform());
    return clear;
}

// The button has two texts because Toggle does two things: it puts a turned phone upright, or else
// opens the wheel.
void PcControlsMenu::ShowTipOf(engine::RectTransform* control) {
    if (control == _button.tryGet()) {
        if (PcMotionSimulator::IsTurned()) _tooltip->Show(control, "pc_tip_upright", "Put the phone upright again", false, {});
        else _tooltip->Show(control, "pc_tip_phone", "Shake or turn the phone", false, {});
        return;
    }
    if (control == _info.tryGet()) {
        _tooltip->Show(control, "pc_tip_info", "How the mouse menu works", false, WheelKeepClear());
        return;
    }
    for (int i = 0; i < MotionCount; ++i)
        if (_entries[static_cast<size_t>(i)].Rect.tryGet() == control)
            _tooltip->Show(control, MotionTipKey[i], MotionTip[i], false, WheelKeepClear());
}

// Has to run after DrawPanel and Help in the frame: it multiplies the scales the first has just
// set and follows the tip the second has chosen.
void PcControlsMenu::Enliven() {
    float now = Now();
    engine::RectTransform* on = _tooltip->IsShown() ? _tooltip->Target.tryGet() : nullptr;
    if (on != _lively.tryGet()) {
        // Brings the previous control back to rest. The button's scale is reset only while the
        // panel is hidden, since DrawPanel owns it otherwise.
        if (engine::RectTransform* old = _lively.tryGet()) {
            Rotate(old, 0);
            if (old == _button.tryGet() && !PanelIsShown()) Scale(old, 1);
            if (old == _info.tryGet()) Scale(_infoGlyph.get(), 1);
        }
        _lively = on;
        _livelySince = now;
    }
    if (PanelIsShown()) {
        // Time since the opening came to rest, the same moment as settled in Help. It is negative
        // before that, so nothing wiggles while it flies out.
        float t = now - (_since + OpenSeconds + (MotionCount + 1) * OpenStagger);
        bool wiggle = _open && t >= 0;
        for (int i = 0; i < MotionCount; ++i) {
            engine::RectTransform* e = _entries[static_cast<size_t>(i)].Rect.get();
            if (e == on) continue;
            Rotate(e, wiggle && t < RoundSeconds[i] * OpeningRounds ? MotionAngle(i, t) : 0);
        }
        if (on != _info.tryGet()) Scale(_infoGlyph.get(), wiggle && t < InfoRoundSeconds * OpeningRounds ? InfoSwell(t) : 1);
    }
    if (!on) return;
    float u = now - _livelySince;
    if (on == _info.tryGet()) {
        Scale(_infoGlyph.get(), InfoSwell(u));
        return;
    }
    // Swings between 1 and 1.05 and starts at 1, so the control does not jump when the tip
    // appears.
    float s = 1 + 0.05f * (0.5f - 0.5f * std::cos(5 * u));
    if (on == _button.tryGet()) {
        Scale(on, s);
        Rotate(on, 10 * std::sin(5 * u));
        return;
    }
    for (int i = 0; i < MotionCount; ++i)
        if (_entries[static_cast<size_t>(i)].Rect.tryGet() == on) {
            // DrawPanel writes this scale afresh each frame while the panel is shown. Without that
            // the factor would pile up from frame to frame.
            Scale(on, on->localScale().x * s);
            Rotate(on, MotionAngle(i, u));
        }
}

// The entry index follows the order of Motions, and the periods here repeat RoundSeconds. Each
// round starts and ends at 0, so stopping after whole rounds leaves no jump.
float PcControlsMenu::MotionAngle(int entry, float t) {
    switch (entry) {
        case 0: {
            // A round shakes for 0.65 s under a half sine that fades it in and out, then rests for
            // 0.55 s.
            float u = std::fmod(t, 1.2f);
            return u < 0.65f ? 13 * std::sin(34 * u) * std::sin(engine::Mathf::PI * u / 0.65f) : 0;
        }
        case 1: return -30 * ThereAndBack(t, 1.5f);
        case 2: return 22 * std::sin(2 * engine::Mathf::PI * t / 1.96f);
        case 3: return 30 * ThereAndBack(t, 1.5f);
        case 4: return -180 * ThereAndBack(t, 2.4f);
        default: return 0;
    }
}

// Goes from 0 to 1 and back within a period. With 1.5 s it rises until 0.45 s, holds until 0.75 s,
// returns by 1.2 s and rests until 1.5 s.
float PcControlsMenu::ThereAndBack(float t, float period) {
    float u = std::fmod(t, period) / period;
    constexpr auto& S = PcControlsUi::Smooth;
    if (u < 0.3f) return S(u / 0.3f);
    if (u < 0.5f) return 1;
    if (u < 0.8f) return 1 - S((u - 0.5f) / 0.3f);
    return 0;
}

// Starts at 1, peaks at 1.28 after 0.63 s and is back at 1 after 1.26 s.
float PcControlsMenu::InfoSwell(float t) {
    return 1 + 0.28f * (0.5f - 0.5f * std::cos(2 * engine::Mathf::PI * t / 1.26f));
}

}  // namespace game
