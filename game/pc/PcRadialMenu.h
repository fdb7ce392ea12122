#pragma once
// The press-and-hold wheel that gives the mouse the two-finger gestures of a touch screen: a
// press held still for half a second on a thing of the level (or an empty place) opens a small
// wheel there. Sliding right or left along its track pinches the pressed thing bigger or
// smaller; letting go over its "Together" button switches the mouse into the Together mode,
// in which every click holds one more thing, until a mark of a held thing is clicked.
// Real time throughout; positions in the menu root's space unless said otherwise.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

class PcRadialMenu : public engine::Behaviour {
public:
    static constexpr float FillSeconds = 0.5f;
    static constexpr float FillShowsAfter = 0.12f;
    static constexpr float HoldTolerance = 16;
    static constexpr float PinchDeadZone = 26;
    static constexpr float PinchReach = 200;
    static constexpr float PinchFullSpread = 8;
    static constexpr float CloseDistance = 680;
    static constexpr float Radius = 150;
    static constexpr float EndReach = 226;  // the bigger and smaller ends, either side of the hub
    static constexpr float EntryHitRadius = 80;
    static constexpr engine::Vector2 HubSize{118, 114}, FillSize{150, 146}, EntrySize{112, 108}, EndSize{78, 75},
        KnobSize{52, 50};
    static constexpr float TrackHeight = 34;
    static constexpr float MarkRoom = 1.35f;
    static constexpr float SmallestMark = 96, LargestMark = 220;
    static constexpr float PopSeconds = 0.2f;
    static constexpr float GhostSize = 0.55f;
    static constexpr float OpenSeconds = 0.24f;
    static constexpr float CloseSeconds = 0.18f;
    static constexpr float HoverGrow = 0.32f;
    static constexpr float HoverSpeed = 14;
    static constexpr float MarkSeconds = 0.2f;
    static constexpr float HubClears = 0.85f;

    enum class State { Idle = 0, Arming = 1, Open = 2, Closing = 3 };
    enum class Under { Empty = 0, Thing = 1, Screen = 2 };

    static PcRadialMenu* Create(engine::RectTransform* levelScreen, std::function<bool()> pointerOnMenu,
                                std::function<bool()> levelTaken);

    // Arming or open: hides the wheel at once and answers true.
    bool CloseByBack();

    State state() const { return _state; }
    int liveMarks() const;
    engine::RectTransform* root() const { return _root.tryGet(); }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // What the pointer is on, and the thing found (for the radial menu and its tests).
    Under LookUnder(engine::Vector2 screenPoint, engine::GameObject*& thing) const;

private:
    struct Mark {
        bool IsSpot = false;
        engine::Vector2 Spot;
        engine::Ref<engine::GameObject> Thing;
        engine::Ref<engine::RectTransform> Rect;
        engine::Ref<engine::Image> Image;
        float BornAt = 0, GoneAt = -1;
    };

    // The mouse's left button as the event system numbers it.
    static constexpr int MousePointer = -1;

    void Build();
    void TakePressFromDrag();
    void IdleStep(bool down, bool up);
    void ArmingStep(bool up);
    void OpenStep(bool up);
    void ClosingStep();
    void Open();
    void Close(bool picked);
    void HideWheel();
    void PinchFrom(engine::Vector2 offset);
    void DrawOpen(bool onTogether);
    void RedrawMarks();
    void DrawMarks();
    bool OnMark(engine::Vector2 markPoint) const;
    float MarkSide(engine::GameObject* thing) const;
    engine::Vector2 ToLocal(engine::RectTransform* space, engine::Vector2 screenPoint) const;
    engine::Vector2 ScreenPointOfThing(engine::GameObject* thing) const;
    engine::Vector2 Offset() const;
    // Where the wheel opens for a press at p: there, or as near as keeps the whole wheel in the
    // window (pressed by an edge, it opens beside the pointer).
    engine::Vector2 InsideWindow(engine::Vector2 p) const;
    static void SetAlpha(engine::Image* image, float a);

    engine::Ref<engine::RectTransform> _levelScreen, _root, _marksRoot, _wheel;
    engine::Ref<engine::CanvasGroup> _wheelGroup;
    engine::Ref<engine::Image> _fill, _hubImage, _trackImage, _togetherImage, _smaller, _bigger, _knob;
    engine::Ref<engine::RectTransform> _hub, _track, _together;
    float _hubFade = 0, _togetherHover = 0;
    std::vector<Mark> _marks;
    std::function<bool()> _pointerOnMenu, _levelTaken;
    State _state = State::Idle;
    engine::Ref<engine::GameObject> _thing;
    engine::Vector2 _pressedAt;
    float _since = 0;
    bool _picked = false, _pinching = false;
    float _pinchAmount = 0;
    engine::Event<>::Id _changedId = 0;
};

}  // namespace game
