#pragma once
// An event with two kinds of listeners: calls bound in the scene file (named operations of a
// component on a target object, optionally with a constant argument) and listeners added by
// code. Scene files write it as an array:
//
//   "onClick": [ { "target": "Level", "method": "OnPlay", "arg": 3 },
//                { "target": "Canvas/door", "component": "Door", "method": "Open" },
//                { "method": "Hide" },                        // target: the event's own object
//                { "target": "Level", "method": "Pick", "arg": { "object": "Canvas/rock" } } ]
//
// "arg" is a boolean, a number, a text or { "object": path }. A call without "arg" on an event
// with one argument receives the event's value (a slider's new value, a toggle's state).
// Invoke calls the scene-bound calls first, then the code-added listeners. Copying (as
// Instantiate does) copies the scene-bound calls only; CopyFrom takes both.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

struct PersistentCall {
    Ref<GameObject> target;
    std::string component;  // registered type name; empty: the first component declaring `method`
    std::string method;
    MethodArg arg;          // kind None: no constant (the event's own value, if any, is passed)
    Ref<GameObject> argObject;

    // Calls the operation with `arg`, or with `dynamic` when no constant is bound. A destroyed
    // target is skipped; a target that lost the operation is logged.
    void Invoke(const MethodArg* dynamic) const;
};

namespace detail {
void ReadPersistentCalls(std::vector<PersistentCall>& calls, const SceneValue& v, LoadContext& ctx);
void RemapPersistentCalls(std::vector<PersistentCall>& calls, const CloneMap& map);

template <class A>
std::optional<MethodArg> ToMethodArg(const A& a) {
    using D = std::decay_t<A>;
    MethodArg m;
    if constexpr (std::is_same_v<D, bool>) {
        m.kind = MethodArg::Kind::Bool;
        m.b = a;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        m.kind = MethodArg::Kind::Int;
        m.i = static_cast<long long>(a);
    } else if constexpr (std::is_floating_point_v<D>) {
        m.kind = MethodArg::Kind::Float;
        m.f = a;
    } else if constexpr (std::is_convertible_v<D, std::string>) {
        m.kind = MethodArg::Kind::String;
        m.s = a;
    } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>) {
        m.kind = MethodArg::Kind::Object;
        m.o = const_cast<Object*>(static_cast<const Object*>(a));
    } else {
        return std::nullopt;
    }
    return m;
}
}  // namespace detail

template <class... Args>
class SceneEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    SceneEvent() = default;
    SceneEvent(const SceneEvent& o) : persistent_(o.persistent_) {}
    SceneEvent& operator=(const SceneEvent& o) {
        if (this != &o) {
            persistent_ = o.persistent_;
            RemoveAllListeners();
        }
        return *this;
    }

    Id AddListener(Listener fn) { return code_.AddListener(std::move(fn)); }
    Id operator+=(Listener fn) { return AddListener(std::move(fn)); }
    void RemoveListener(Id id) { code_.RemoveListener(id); }
    // Removes the listeners added by code; the scene-bound calls stay.
    void RemoveAllListeners() { code_.RemoveAllListeners(); }
    size_t listenerCount() const { return code_.listenerCount(); }
    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
    std::vector<PersistentCall>& persistentCalls() { return persistent_; }

    // Takes the other event's scene-bound calls and a copy of each of its code-added
    // listeners (as when one button is given another's click event).
    void CopyFrom(const SceneEvent& o) {
        if (this == &o) return;
        persistent_ = o.persistent_;
        code_.CopyListenersFrom(o.code_);
    }

    // A listener added during the call is not called until the next one; one removed during
    // it is not called. Exceptions propagate to the raiser.
    void Invoke(Args... args) const {
        if (!persistent_.empty()) {
            std::optional<MethodArg> dynamic;
            if constexpr (sizeof...(Args) == 1) dynamic = (detail::ToMethodArg(args), ...);
            auto calls = persistent_;
            for (const auto& c : calls) c.Invoke(dynamic ? &*dynamic : nullptr);
        }
        code_.Invoke(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<PersistentCall> persistent_;
    Event<Args...> code_;
};

template <class... Args>
struct FieldCodec<SceneEvent<Args...>> {
    static void Read(SceneEvent<Args...>& f, const SceneValue& v, LoadContext& ctx) {
        detail::ReadPersistentCalls(f.persistentCalls(), v, ctx);
    }
    static void Remap(SceneEvent<Args...>& f, const CloneMap& map) { detail::RemapPersistentCalls(f.persistentCalls(), map); }
};

}  // namespace engine
