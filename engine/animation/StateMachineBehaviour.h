#pragma once
// Behaviours attached to a state of an animator controller, by registered type name:
//
//   "behaviours": [ { "type": "HideWhenLeft", "delay": 0.5 } ]
//
// A type derives StateMachineBehaviour, may declare its fields with
// `static void Describe(engine::TypeBuilder<T>&)`, must be copyable (each animator gets its
// own copies of the controller's behaviours), and is registered once in its .cpp with
// ENGINE_REGISTER_STATE_BEHAVIOUR(T).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/TypeRegistry.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    // Once per animator update while the state plays.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}

    const std::string& typeName() const;
    std::unique_ptr<StateMachineBehaviour> Clone() const;

    // A new behaviour of a registered type with the fields of `v` ({ "type": ..., fields });
    // fails through `ctx` on an unknown type or field.
    static std::unique_ptr<StateMachineBehaviour> Read(const SceneValue& v, LoadContext& ctx);
    static bool IsRegistered(std::string_view typeName);

    struct TypeInfo {
        std::string name;
        std::function<std::unique_ptr<StateMachineBehaviour>()> make;
        std::function<std::unique_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> clone;
        std::function<void*(StateMachineBehaviour*)> self;
        std::function<const TypeDescription*()> description;  // null: no fields
    };
    static void Register(TypeInfo info);

protected:
    StateMachineBehaviour() = default;
    StateMachineBehaviour(const StateMachineBehaviour&) = default;
    StateMachineBehaviour& operator=(const StateMachineBehaviour&) = default;

private:
    const TypeInfo* type_ = nullptr;
};

namespace detail {
template <class T>
bool RegisterStateBehaviour(const char* name) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>);
    StateMachineBehaviour::TypeInfo info;
    info.name = name;
    info.make = [] { return std::unique_ptr<StateMachineBehaviour>(new T()); };
    info.clone = [](const StateMachineBehaviour& b) {
        return std::unique_ptr<StateMachineBehaviour>(new T(static_cast<const T&>(b)));
    };
    info.self = [](StateMachineBehaviour* b) -> void* { return static_cast<T*>(b); };
    info.description = []() -> const TypeDescription* {
        if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) return &TypeRegistry::Describe<T>();
        else return nullptr;
    };
    StateMachineBehaviour::Register(std::move(info));
    return true;
}
}  // namespace detail

}  // namespace engine

#define ENGINE_REGISTER_STATE_BEHAVIOUR(T) \
    [[maybe_unused]] static const bool engine_state_behaviour_##T = ::engine::detail::RegisterStateBehaviour<T>(#T)
