#pragma once
// A tween set up in a scene file: what to animate and how. The tween is prepared in Awake
// (taking its start values at its first step, as any tween) and plays at once with autoPlay;
// otherwise it waits, paused, for Play. Removing the component (or destroying its object)
// kills the tween.
//
//   { "type": "TweenAnimation", "animationType": "Scale", "endValue": [1.2, 1.2, 1],
//     "duration": 0.6, "ease": "InOutSine", "loops": -1, "loopType": "Yoyo" }
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"
#include "engine/tween/Tweens.h"

namespace engine {

enum class TweenAnimationType {
    Move, LocalMove, AnchorPos, SizeDelta, Scale, Rotate, LocalRotate,  // endValue
    Fade, FillAmount,                                                    // endFloat
    Color,                                                               // endColor
    ShakePosition, ShakeRotation, ShakeScale,                            // endValue: strength
    PunchPosition, PunchScale, PunchRotation,                            // endValue: punch
};

class TweenAnimation : public Behaviour {
public:
    // The object to animate; this one when not set.
    Ref<GameObject> target;
    TweenAnimationType animationType = TweenAnimationType::Move;
    Vector3 endValue{};
    float endFloat = 0;
    engine::Color endColor = engine::Color::white();
    float duration = 1;
    Ease ease = Tweens::defaultEase;
    float overshoot = kDefaultOvershoot;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::string id;
    bool autoPlay = true;
    bool autoKill = true;
    bool relative = false;
    bool from = false;
    bool speedBased = false;
    bool realTime = false;
    bool snapping = false;
    RotateMode rotateMode = RotateMode::Fast;
    // Shakes and punches.
    int vibrato = 10;
    float randomness = 90;
    float elasticity = 1;

    Event<> onStart, onStepComplete, onComplete;

    void Awake() override;
    void OnDestroy() override;

    // Plays the prepared tween; one that completed plays again from its start (a killed or
    // auto-killed one is prepared afresh).
    void Play();
    void Pause() { tween_.Pause(); }
    void Restart();
    void Complete() { tween_.Complete(); }
    void Kill() { tween_.Kill(); }
    void Rewind() { tween_.Rewind(); }
    // Plays, and completes when the tween completes or is killed.
    Task<> PlayAsync();
    // Completes when the current tween completes or is killed.
    Task<> WaitAsync() const { return AsTask(tween_); }
    Tween tween() const { return tween_; }
    bool IsPlaying() const { return tween_.IsPlaying(); }

    static void Describe(TypeBuilder<TweenAnimation>& t);

private:
    Tween Create();
    Tween CreateShape(GameObject* go);
    GameObject* TargetObject() const;
    Tween tween_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TweenAnimationType, {"Move", engine::TweenAnimationType::Move},
                  {"LocalMove", engine::TweenAnimationType::LocalMove},
                  {"AnchorPos", engine::TweenAnimationType::AnchorPos},
                  {"SizeDelta", engine::TweenAnimationType::SizeDelta}, {"Scale", engine::TweenAnimationType::Scale},
                  {"Rotate", engine::TweenAnimationType::Rotate},
                  {"LocalRotate", engine::TweenAnimationType::LocalRotate}, {"Fade", engine::TweenAnimationType::Fade},
                  {"FillAmount", engine::TweenAnimationType::FillAmount}, {"Color", engine::TweenAnimationType::Color},
                  {"ShakePosition", engine::TweenAnimationType::ShakePosition},
                  {"ShakeRotation", engine::TweenAnimationType::ShakeRotation},
                  {"ShakeScale", engine::TweenAnimationType::ShakeScale},
                  {"PunchPosition", engine::TweenAnimationType::PunchPosition},
                  {"PunchScale", engine::TweenAnimationType::PunchScale},
                  {"PunchRotation", engine::TweenAnimationType::PunchRotation});
