#pragma once
// Which per-frame hooks (FixedUpdate, Update, LateUpdate) a behaviour type declares, found at
// compile time where its components are made, so that the frame loop calls only those and
// passes over the many behaviours that keep the empty defaults.
#include <cstdint>
#include <type_traits>

namespace engine {

class Behaviour;

enum UpdateHook : std::uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };

namespace detail {
// `&T::Update` names the last class on T's way down from Behaviour that declares the hook.
template <class C>
constexpr bool DeclaresHook(void (C::*)()) {
    return !std::is_same_v<C, Behaviour>;
}
}  // namespace detail

template <class T>
constexpr std::uint8_t UpdateHooksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        return (detail::DeclaresHook(&T::FixedUpdate) ? kFixedUpdateHook : 0) |
               (detail::DeclaresHook(&T::Update) ? kUpdateHook : 0) |
               (detail::DeclaresHook(&T::LateUpdate) ? kLateUpdateHook : 0);
    }
}

}  // namespace engine
