/*
 * Passes a behaviour's enabled flag and its named, delayed calls on to the running engine.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::setEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the engine is told, so isActiveAndEnabled already gives the new answer during
    // that call.
    enabled_ = value;
    Engine::TouchHierarchy();
    if (Engine* e = Engine::Current()) e->OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

// The -1 in the repeat place marks a call that runs once.
void Behaviour::Invoke(std::string_view method, float delay) { Engine::Get().invokes().Add(this, method, delay, -1); }
void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeat) {
    Engine::Get().invokes().Add(this, method, delay, repeat);
}
// CancelInvoke with an empty name makes this same call.
void Behaviour::CancelInvoke() { Engine::Get().invokes().Cancel(this, {}); }
void Behaviour::CancelInvoke(std::string_view method) { Engine::Get().invokes().Cancel(this, method); }
bool Behaviour::IsInvoking(std::string_view method) const { return Engine::Get().invokes().IsInvoking(this, method); }

}  // namespace engine
