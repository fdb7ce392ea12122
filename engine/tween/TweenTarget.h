#pragma once
// The object a shortcut tweens, given as a pointer or a Ref. A missing or destroyed object
// throws MissingReferenceError, as touching it through a Ref would.
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class TweenTarget {
public:
    TweenTarget(T* target) : target_(Check(target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    TweenTarget(const Ref<U>& target) : target_(target.get()) {}

    T* get() const { return target_; }
    T* operator->() const { return target_; }

private:
    static T* Check(T* t) {
        if (!t) throw MissingReferenceError("A tween was started on a missing object");
        return t;
    }
    T* target_;
};

}  // namespace engine
