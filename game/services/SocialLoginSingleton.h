#pragma once
// The single-instance base of the sign-in services and the cloud-progress service: the first
// live component of T is the instance; a later one removes its own object. A destroyed instance
// clears itself, so a later creation becomes the instance again. Derived classes extend the two
// steps and call the base's.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

template <class T>
class SocialLoginSingleton : public engine::Behaviour {
public:
    static T* Instance() { return instance_.tryGet(); }
    static void SetInstance(T* value) { instance_ = engine::Ref<T>(value); }

    void Awake() override { CreationStep(); }
    void OnDestroy() override { DestructionStep(); }

protected:
    // Answers whether this component is the instance (false: its object is being destroyed).
    virtual bool CreationStep() {
        T* current = instance_.tryGet();
        if (current && current != static_cast<T*>(this)) {
            engine::Destroy(gameObject());
            return false;
        }
        instance_ = engine::Ref<T>(static_cast<T*>(this));
        return true;
    }
    virtual void DestructionStep() {
        if (instance_.tryGet() == static_cast<T*>(this)) instance_.reset();
    }
    bool IsInstance() const { return instance_.tryGet() == static_cast<const T*>(this); }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace game
