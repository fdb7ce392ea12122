#pragma once
// Plays the states of an animator controller on its object: parameters and transitions, clip
// events that call named operations of the object's components, state behaviours, and the
// clips' curves. Updated once a frame by the animator system, after routines and task
// continuations, on game time (or real time with UnscaledTime), times `speed`.
//
// Calls take effect at the next update: Play and enabling record the state to enter, and
// GetCurrentAnimatorStateInfo reports it at once; the state's OnStateEnter and its events at
// the start time come with that update. Leaving a state calls its behaviours' OnStateExit
// before the next state's OnStateEnter; a cross-fade enters the next state when it begins
// and leaves the first when it ends, and plays the events of both meanwhile. A transition in
// progress is not interrupted by another (Play does interrupt it). Disabling freezes the pose
// and tells no behaviour; enabling starts the default state from its beginning, unless Play
// asked for a state while the animator was disabled. Parameters keep their values across
// disabling, and return to their defaults when the controller changes.
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/ClipPlayhead.h"
#include "engine/animation/ClipPose.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
public:
    // Play's default: from the start, unless that state is already playing (or being
    // cross-faded to), which then goes on undisturbed.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Resets the parameters and the state; an enabled animator then starts the default state.
    void setRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    // `layer` -1 or 0 (one layer); `normalizedTime` 0 restarts the state, 0.5 starts it half way.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    bool HasState(int layer, std::string_view stateName) const;

    // Unknown names and mismatched types log a warning and change nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    // Playback rate of the whole animator; 0 freezes it. Below 0 counts as 0 (a state plays
    // backwards through a negative state speed or speed parameter instead).
    float speed() const { return speed_; }
    void setSpeed(float value) { speed_ = value; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    int layerCount() const { return 1; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being cross-faded to; empty when none.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // The controller's clips; FindAnimation answers the first of that exact name, or null.
    const std::vector<AnimationClip>& animationClips() const;
    const AnimationClip* FindAnimation(std::string_view clipName) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // One update; the animator system calls it with the frame's deltas.
    void Tick(float scaledDelta, float unscaledDelta);

    static void Describe(TypeBuilder<Animator>& t);

private:
    struct Playing {
        int state = -1;
        ClipPlayhead head;
        bool told = false;  // OnStateEnter delivered
    };
    struct PendingPlay {
        int state = 0;
        double normalizedTime = 0;
        bool keepTime = false;  // stay in the current state as it is
    };
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    // What an update holds on to, to notice that a callback destroyed, disabled or reset it.
    struct TickGuard {
        Ref<Animator> self;
        std::shared_ptr<const AnimatorController> keep;
        int generation;
    };

    static bool StillHere(const TickGuard& g);
    void Bind();
    void EnsureBound();
    bool ApplyPending(const TickGuard& g);
    void StartState(Playing& p, int state, double normalizedTime);
    bool Enter(Playing& p, const TickGuard& g);
    bool Exit(Playing& p, const TickGuard& g);
    bool Advance(Playing& p, double seconds, const TickGuard& g);
    bool Begin(const AnimatorStateTransition& t, const TickGuard& g);
    bool FinishTransition(const TickGuard& g);
    bool UpdateBehaviours(const TickGuard& g);
    void ApplyPose();

    const AnimatorStateTransition* FindReady() const;
    const AnimatorStateTransition* NextExitCut(double& seconds) const;
    bool Allowed(const AnimatorStateTransition& t, bool fromAny) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void Consume(const AnimatorStateTransition& t);
    double StateRate(int state) const;
    AnimatorStateInfo Info(int state, double normalizedTime) const;
    AnimatorStateInfo Info(const Playing& p) const { return Info(p.state, p.head.normalizedTime()); }

    // Index of a parameter of that type (a bool read also takes a trigger); -1, logged, when none.
    int FindParameterChecked(const AnimatorController* c, std::string_view name, AnimatorControllerParameterType type,
                             bool orTrigger) const;
    ParameterValue* Parameter(std::string_view name, AnimatorControllerParameterType type);
    ParameterValue ReadParameter(std::string_view name, AnimatorControllerParameterType type) const;

    // Scene fields.
    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;

    // Run-time state for the bound controller.
    std::shared_ptr<const AnimatorController> bound_;
    int generation_ = 0;
    std::vector<ParameterValue> values_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> retired_;     // freed at the next update
    Playing current_;
    Playing next_;
    bool inTransition_ = false;
    double transitionElapsed_ = 0;
    double transitionDuration_ = 0;
    std::optional<PendingPlay> pending_;
    ClipPose pose_;
    ClipPose nextPose_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatorUpdateMode, {"Normal", engine::AnimatorUpdateMode::Normal},
                  {"UnscaledTime", engine::AnimatorUpdateMode::UnscaledTime});
