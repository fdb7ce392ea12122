#pragma once
// One live component of a type at a time, for the scene singletons of the game: the first one
// created is the instance, a later one removes itself, and a destroyed instance counts as none.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace game {

template <class T>
class SingleInstance {
public:
    // At creation: true when `self` is now the instance; false (and the component removed)
    // when another live instance exists.
    static bool Claim(T* self) {
        if (T* current = ref_.tryGet(); current && current != self) {
            engine::Destroy(self);
            return false;
        }
        ref_ = engine::Ref<T>(self);
        return true;
    }
    static T* Get() { return ref_.tryGet(); }
    static bool Is(const T* self) { return self && ref_.tryGet() == self; }
    static void Clear() { ref_.reset(); }

private:
    static inline engine::Ref<T> ref_;
};

}  // namespace game
