#pragma once
// Visits the live components of one type on an object without building a vector: the UI's
// ancestor walks (canvases, canvas groups, masks) run for every raycast candidate.
#include "engine/core/GameObject.h"

namespace engine {

// Calls fn(T*) for each component of type T on `go` that is not about to be destroyed, in
// the object's component order (as GetComponents lists them).
template <class T, class Fn>
void ForEachComponentOn(const GameObject* go, Fn&& fn) {
    for (auto& c : go->components())
        if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyPending()) fn(t);
}

}  // namespace engine
