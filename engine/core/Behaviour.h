#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Routine;
class Coroutine;
struct RoutineState;

// A component with an enabled flag and the engine's lifecycle calls. The engine calls the
// hooks only while the object is active in the hierarchy and the behaviour is enabled.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;
    // Before activation only (loaders).
    void InitEnabled(bool value) { enabled_ = value; }

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // Physics contacts (delivered to every behaviour of both objects).
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerStay2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}

    // Camera visibility of a renderer on this object.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // Routines owned by this behaviour. Starting on an inactive object logs an error and
    // returns an empty handle. The routine runs at once up to its first wait. Defined beside
    // the routine scheduler (engine/routines), whose types these are.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& handle);
    void StopAllCoroutines();

    // Named operations declared in the component's type description.
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

protected:
    Behaviour() = default;

private:
    friend class Engine;
    friend class GameObject;
    bool enabled_ = true;
    bool enabledCalled_ = false;  // OnEnable delivered, OnDisable owed
    bool started_ = false;
    bool startQueued_ = false;
    std::uint8_t updateHooks_ = 0;  // UpdateHook bits of the type, set where it is made
    int updateSlot_ = -1;
    int hookSlots_[3] = {-1, -1, -1};  // in the engine's lists of FixedUpdate, Update, LateUpdate
};

using MonoBehaviour = Behaviour;

}  // namespace engine
