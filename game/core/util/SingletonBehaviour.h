#pragma once
// The base of the game's single-instance components: one instance per derived type T. A second
// component of the type removes its own component (its object stays). A destroyed instance
// counts as none, so the first one created in a later scene takes over; nothing here keeps an
// object across scene loads.
//
//   class Shop : public SingletonBehaviour<Shop> {
//       void Awake() override {
//           SingletonBehaviour::Awake();
//           if (IsDestroyPending()) return;  // the duplicate
//           ...
//       }
//   };
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace game {

template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    // The current instance, or null.
    static T* instance() { return instance_.tryGet(); }

    // The creation step; derived types that have their own call it first.
    void Awake() override {
        T* current = instance_.tryGet();
        // One that is being destroyed is on its way out with its scene.
        if (current && current != this && !current->IsDestroyPending()) {
            engine::Destroy(this);
            return;
        }
        instance_ = static_cast<T*>(this);
    }

protected:
    SingletonBehaviour() = default;

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace game
