#pragma once
// Animator controllers as data: parameters, states with their clips, transitions and the
// default state. Written inline in a scene's "runtimeAnimatorController" field or in a shared
// file assets/animators/<name>.json named by that field ("runtimeAnimatorController": "Door").
//
//   { "name": "Door",
//     "parameters": [ { "name": "open", "type": "trigger" },
//                     { "name": "direction", "type": "float", "default": 1 } ],
//     "defaultState": "closed",
//     "states": [
//       { "name": "closed", "clip": "door_closed", "length": 1, "loop": true },
//       { "name": "opening", "clip": "door_open", "length": 0.5, "speed": 1, "speedParameter": "direction",
//         "events": [ { "time": 0.5, "function": "Opened" } ], "curves": [ ... ],
//         "behaviours": [ { "type": "PlaySoundOnEnter" } ] } ],
//     "transitions": [
//       { "from": "closed", "to": "opening", "conditions": [ { "parameter": "open", "mode": "trigger" } ] },
//       { "from": "Any", "to": "closed", "conditions": [ { "parameter": "direction", "mode": "less", "threshold": 0 } ],
//         "duration": 0.25, "canTransitionToSelf": false },
//       { "from": "opening", "to": "closed", "hasExitTime": true, "exitTime": 1 } ] }
//
// A state's clip carries the clip keys of AnimationClip ("length", "loop", "events",
// "curves"); states may share a clip by naming it, and only the first defines it. A state
// without "clip" but with clip keys gets a clip named after itself; one with neither plays
// nothing and counts as finished at once. "defaultState" defaults to the first state.
// Parameter types: float, int, bool, trigger ("default" for the first three). Condition
// modes: trigger (or if) for triggers; if, ifNot for bools; greater, less for floats and ints;
// equals, notEqual for ints ("threshold" for these four). "duration" (seconds, default 0) is
// the cross-fade; "exitTime" (normalized, default 1) applies with "hasExitTime"; a transition
// needs conditions, an exit time, or both. "canTransitionToSelf" (default true) matters for
// "Any" transitions. One layer.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;  // index into the controller's parameters
    float threshold = 0;
};

struct AnimatorStateTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;  // seconds
    bool canTransitionToSelf = true;
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into the controller's clips; -1 plays nothing
    float speed = 1;
    int speedParameter = -1;  // a float parameter multiplying the speed; -1 for none
    std::vector<std::shared_ptr<const StateMachineBehaviour>> behaviours;
};

class AnimatorController {
public:
    const std::string& name() const { return name_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorStateTransition>& transitions() const { return transitions_; }
    // Every clip of the controller once, in the order the states first name them.
    const std::vector<AnimationClip>& animationClips() const { return clips_; }
    int defaultState() const { return defaultState_; }

    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;
    // The first clip of that exact name; null when none.
    const AnimationClip* FindAnimation(std::string_view clipName) const;
    // The clip a state plays: an empty clip of no length when it has none.
    const AnimationClip& ClipOf(int state) const;
    // Transition indices: from "Any", and from one state, each in file order.
    const std::vector<int>& anyTransitions() const { return anyTransitions_; }
    const std::vector<int>& TransitionsFrom(int state) const { return transitionsFrom_.at(static_cast<size_t>(state)); }

    // Reads a controller document; fails through `ctx`, naming the place.
    static std::shared_ptr<const AnimatorController> Read(const SceneValue& v, LoadContext& ctx,
                                                          std::string fallbackName = {});
    // Reads JSON text; throws SceneLoadError.
    static std::shared_ptr<const AnimatorController> FromJson(std::string_view name, std::string_view jsonText);
    // The shared controller of that name (a registered text, else assets/animators/<name>.json),
    // read once per engine run; throws SceneLoadError when it is missing or malformed.
    static std::shared_ptr<const AnimatorController> LoadShared(std::string_view name);
    // As LoadShared, but logs the error and answers null.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
    // Serves `jsonText` for `name` in place of the file, for this engine run.
    static void RegisterText(std::string name, std::string jsonText);

private:
    friend class ControllerReader;
    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorStateTransition> transitions_;
    std::vector<AnimationClip> clips_;
    int defaultState_ = 0;
    std::vector<int> anyTransitions_;
    std::vector<std::vector<int>> transitionsFrom_;
};

// A controller field: a shared controller's name, an inline controller object, or null.
template <>
struct FieldCodec<std::shared_ptr<const AnimatorController>> {
    static void Read(std::shared_ptr<const AnimatorController>& f, const SceneValue& v, LoadContext& ctx);
    static void Remap(std::shared_ptr<const AnimatorController>&, const CloneMap&) {}
};

}  // namespace engine
