#pragma once
// The kit's base for components that exist once and survive scene changes: the first one
// created becomes the instance and keeps its object across scene loads; a later one removes
// its own object (at the end of the frame). There is no lazy creation. The game has its own
// base of the same name, which keeps nothing across scenes.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace kit {

template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    // The kept instance, or null (none created yet, or destroyed).
    static T* instance() { return instance_.tryGet(); }

    // Derived types that react to their creation call this first, then check IsKeptInstance().
    void Awake() override {
        T* current = instance_.tryGet();
        if (!current) instance_ = static_cast<T*>(this);
        else if (current != this) engine::Destroy(gameObject());
        engine::DontDestroyOnLoad(gameObject());
    }
    bool IsKeptInstance() const { return instance_.tryGet() == this; }

protected:
    SingletonBehaviour() = default;
    static void SetInstance(T* value) { instance_ = engine::Ref<T>(value); }
    static void ClearInstance() { instance_.reset(); }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace kit
