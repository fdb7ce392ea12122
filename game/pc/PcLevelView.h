#pragma once
// The turned level view: on desktop-class devices the screen stays still when the simulated
// phone turns, so the level's own canvases are drawn through a camera of this view that rolls
// and zooms, while the level's background ("BG"), its inventory bar and its question title
// stay upright in place and the level screen (buttons, PC controls) stays on top, unturned.
// It also plays the short screen shake of the shake motion, drawn only between the notice
// before drawing and the end of the drawing. Pointer points map into the turned level
// (ToLevel), so drags still follow the pointer.
//
// PcMotionFeedback is the host through which the controls menu plays all of this.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

class PcLevelView : public engine::Behaviour {
public:
    static constexpr float TurnSeconds = 0.5f;
    static constexpr float SettleSeconds = 0.15f;
    static constexpr float SideScale = 0.9f;
    static constexpr float PlayAreaCentre = -75;
    static constexpr engine::Color Backdrop{0.13f, 0.13f, 0.13f, 1};
    static constexpr float ShakeSeconds = 0.5f;
    static constexpr float ShakeAt = 0.12f;
    static constexpr float ShakeSwings = 9;
    static constexpr float ShakeDistance = 38;

    static PcLevelView* Create(engine::RectTransform* levelScreen, engine::GameObject* host);
    static PcLevelView* Current();

    // The point as the turned level sees it; unchanged while no view is live.
    static engine::Vector2 ToLevel(engine::Vector2 screenPoint);

    // Seconds until `apply` runs: 0.5 for an animated turn or shake; 0 (applied at once) while
    // a turn or shake runs or the view is not active.
    float Turn(engine::DeviceOrientation to, std::function<void()> apply);
    float Shake(std::function<void()> apply);
    void ShowTilt(float tilt);
    void SettleTilt(float tilt);

    bool IsBusy() const { return _turning || _shaking; }
    bool IsTurned() const { return _live; }
    float angle() const { return _angle; }
    engine::Camera* camera() const { return _camera.tryGet(); }

    engine::Event<> WinShown;

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct TurnedCanvas {
        engine::Ref<engine::Canvas> canvas;
        engine::Ref<engine::Camera> camera;
    };
    struct PagePart {
        engine::Ref<engine::Transform> target;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
        engine::Vector3 localScale;
    };
    struct Icon {
        engine::Ref<engine::Transform> target;
        engine::Quaternion localRotation;
    };

    void GoLive();
    void GoUpright();
    void Aim();
    void StartTurn(float to, float seconds);
    void StepTurn();
    void FinishTurn();
    void StartShake();
    void StepShake();
    void StopShake();
    void DrawShake();
    void TakeShakeAway();
    void RunPending();
    void WatchInventory();
    void WatchIcons();
    std::vector<engine::Transform*> PageOf(engine::Canvas& canvas) const;

    engine::Ref<engine::RectTransform> _levelScreen;
    engine::Ref<engine::Camera> _camera;
    std::vector<TurnedCanvas> _turned;
    std::vector<PagePart> _page;
    std::vector<Icon> _icons;
    float _angle = 0;
    bool _live = false;
    bool _inventoryAway = false;
    // The running turn: from, by how much, over how long, how far in.
    bool _turning = false;
    float _from = 0, _turn = 0, _seconds = 0, _t = 0;
    std::function<void()> _pending;
    std::vector<engine::Ref<engine::Transform>> _shaken;
    engine::Vector3 _shake{}, _shakeDrawn{};
    bool _shakeIsDrawn = false, _shaking = false;
    float _shakeT = 0;
    engine::Event<>::Id _beforeDrawId = 0, _afterDrawId = 0;
};

class PcMotionFeedback : public engine::Behaviour {
public:
    static PcMotionFeedback* Create(engine::RectTransform* levelScreen);

    float PlayTurn(engine::DeviceOrientation to, std::function<void()> apply) { return _view->Turn(to, std::move(apply)); }
    float PlayStraighten(std::function<void()> apply) {
        return _view->Turn(engine::DeviceOrientation::Portrait, std::move(apply));
    }
    float PlayShake(std::function<void()> apply) { return _view->Shake(std::move(apply)); }
    void ShowTilt(float tilt) { _view->ShowTilt(tilt); }
    void SettleTilt(float tilt) { _view->SettleTilt(tilt); }
    bool IsPlaying() const { return _view && _view->IsBusy(); }
    bool IsShownTurned() const { return _view && _view->IsTurned(); }
    engine::Event<>& WinShown() { return _view->WinShown; }
    PcLevelView* view() const { return _view.tryGet(); }

private:
    engine::Ref<PcLevelView> _view;
};

}  // namespace game
