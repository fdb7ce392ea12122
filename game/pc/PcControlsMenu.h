#pragma once
// The mouse control mode's presence in a puzzle scene on a desktop-class device. On the level
// screen it builds a round motion button beside the hint button that opens a quarter circle of
// motions (shake, turn right, turn by hand, turn left, upside down, and an info entry), the
// tilt slider (hold the turn-by-hand entry for a second, then slide), the radial hold menu,
// the turned level view with the motion feedback, and the tooltip. A chosen motion is played
// on screen, then applied to the motion simulator that the levels read as the phone's
// sensors. The back key closes the controls one layer at a time; a turned level is
// straightened before its end icon shows. It also guides the player on first use (the motion
// guide, hover tips, the mouse tutorial that opens by itself).
//
// All timing is real time: the mouse tutorial pauses the game.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "game/pc/PcLevelNeeds.h"

namespace game {

class PcMotionFeedback;
class PcRadialMenu;
class PcTooltip;

class PcControlsMenu : public engine::Behaviour {
public:
    static constexpr int MotionCount = 5;
    static constexpr int ByHand = 2;
    static constexpr engine::Vector2 BesideHint{158, 0}, AboveHint{0, 152}, HintFallback{-407, -676},
        ButtonSize{146, 141}, BadgeSize{62, 62}, ModeBadgeOffset{-50, -46}, EntrySize{112, 108}, InfoSize{92, 92},
        InfoGlyphSize{27, 56}, TiltMarkSize{78, 75}, TiltKnobSize{56, 54};
    static constexpr float HaloSize = 1.2f, GuideHaloSize = 1.34f, Radius = 360, FirstAngle = 10, LastAngle = 90,
                           HubSize = 0.62f, Dim = 0.55f, OpenSeconds = 0.24f, OpenStagger = 0.04f,
                           CloseSeconds = 0.16f, InfoAngle = 112, InfoAngleOtherEnd = -14, TiltHoldSeconds = 1,
                           TiltReach = 360, TiltTrackHeight = 34, TiltMarkLift = 72, TiltUprightWithin = 5,
                           TiltSideWithin = 10, TiltUpsideDownWithin = 5, PlaceEverySeconds = 0.5f;
    static constexpr float HoverSeconds = 1.5f, HoverMoved = 3, HelpAfterSeconds = 1, PointOutSeconds = 6,
                           InfoRoundSeconds = 1.26f, OpeningRounds = 1;

    // The motion of each entry (none: the shake; entry 2, the tilt slider, has no click motion).
    static const std::optional<engine::DeviceOrientation> Motions[MotionCount];
    static const char* const MotionArt[MotionCount];
    static const char* const MotionTipKey[MotionCount];
    static const char* const MotionTip[MotionCount];
    static const float RoundSeconds[MotionCount];

    struct Entry {
        engine::Vector2 Direction;
        engine::Ref<engine::RectTransform> Rect;
        engine::Ref<engine::Image> Image, Shade;
    };

    // On desktop-class devices, adds the menu to a puzzle scene's level screen (the in-level
    // canvas controller) unless it has one.
    static void AddTo(engine::Component* levelScreen);
    // Numbered, tricky, wizard, bonus and logic-puzzle scenes, not their "Main" entry screens.
    static bool IsPuzzle(const std::string& sceneName);
    // The back key, offered to the controls first: true when it closed something.
    static bool TakeBackKey();
    static PcControlsMenu* Current();
    // The entry that answers a phone need, -1 for none.
    static int EntryFor(PcLevelNeeds::Need need);
    // The roll the slider settles to when released at `roll`.
    static float Snap(float roll);

    bool LevelTaken() const;
    bool PointerOnMenu() const;
    bool Back();

    void Toggle();
    void Close();
    void Hide();
    void Pick(std::optional<engine::DeviceOrientation> motion);
    void ExplainMouse();
    // The desktop window's keys: a motion played as its entry would play it (a whole turn, or a
    // shake for none), whether the panel is open or not.
    void PlayShortcut(std::optional<engine::DeviceOrientation> motion) { Play(motion); }

    // For tests and pictures: the built parts.
    engine::RectTransform* button() const { return _button.tryGet(); }
    engine::RectTransform* entry(int i) const { return _entries[static_cast<size_t>(i)].Rect.tryGet(); }
    engine::RectTransform* info() const { return _info.tryGet(); }
    engine::RectTransform* slider() const { return _slider.tryGet(); }
    engine::RectTransform* halo() const { return _halo.tryGet(); }
    engine::GameObject* panel() const { return _panel.tryGet(); }
    PcTooltip* tooltip() const { return _tooltip.tryGet(); }
    PcRadialMenu* radialMenu() const { return _mouseMenu.tryGet(); }
    PcMotionFeedback* feedback() const { return _feedback.tryGet(); }
    const std::string& buttonArt() const;
    bool isOpen() const { return _open; }
    bool above() const { return _above; }
    int guideEntry() const { return _guideEntry; }
    bool tilting() const { return _tilting; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildPanel();
    void BuildSlider();
    void BuildButton();
    void Place();
    bool Covers(engine::GameObject* thing) const;
    void DrawPanel();
    void Play(std::optional<engine::DeviceOrientation> turn);
    void ShowHeldPosition();
    void ShowMouseMode();
    void WatchHold();
    void OpenSlider();
    void StepSlider();
    void StopTilting(bool settle);
    void OnEnding() { _ending = true; }
    void EndStep();
    void Shade();
    void PanelShown(bool shown);
    bool PanelIsShown() const;
    bool ButtonShown() const;
    bool PointerIn(const engine::RectTransform* rect) const;
    engine::Vector2 PointerLocal(const engine::RectTransform* space) const;

    // Guidance.
    void PrepareFirstUse();
    void FinishGuide();
    void UsedPhone();
    void OnMouseRead();
    void OnMouseExplained();
    void OnTooltipClicked();
    void Help(bool taken);
    void HaloStep();
    void Enliven();
    void ShowTipOf(engine::RectTransform* control);
    std::vector<engine::Ref<engine::RectTransform>> WheelKeepClear() const;
    std::vector<engine::Ref<engine::RectTransform>> Controls() const { return _controls; }
    static float MotionAngle(int entry, float t);
    static float ThereAndBack(float t, float period);
    static float InfoSwell(float t);
    void PutTutorialAway();

    engine::Ref<PcMotionFeedback> _feedback;
    engine::Ref<PcRadialMenu> _mouseMenu;
    engine::Ref<engine::RectTransform> _levelScreen, _hint, _button, _halo, _wheel, _slider, _sliderKnob;
    engine::Ref<engine::Image> _buttonImage, _buttonShade, _modeBadge, _dim, _holdRing;
    engine::Ref<engine::GameObject> _panel, _inputBlocker;
    std::vector<Entry> _entries;
    bool _holding = false;
    float _heldSince = 0;
    bool _tilting = false;
    float _tiltGrab = 0;
    bool _open = false;
    float _since = 0;
    int _usedFrame = -1;
    float _readyAt = 0, _waitLength = 0;
    bool _tutorialByItself = false;
    float _placeAt = 0;
    bool _above = false;
    bool _ending = false;
    engine::Ref<PcTooltip> _tooltip;
    engine::Ref<engine::RectTransform> _info, _infoGlyph;
    engine::Ref<engine::Image> _infoImage;
    std::vector<engine::Ref<engine::RectTransform>> _controls;
    engine::Ref<engine::RectTransform> _guideHalo;
    PcLevelNeeds::Need _need = PcLevelNeeds::Need::None;
    int _guideEntry = -1;
    bool _guideTipClosed = false, _explainMouse = false;
    float _helpFrom = 0, _pointOutUntil = 0;
    engine::Ref<engine::RectTransform> _hoverOn, _lively;
    float _hoverSince = 0, _livelySince = 0;
    engine::Vector2 _hoverFrom{};
    bool _hoverArmed = false;
    std::string _buttonArt;
    int _simulatorId = 0, _mouseId = 0, _endingId = 0, _winShownId = 0;
};

}  // namespace game
