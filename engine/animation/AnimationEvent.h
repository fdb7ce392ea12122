#pragma once
#include <string>

#include "engine/scene/TypeRegistry.h"

namespace engine {

class GameObject;

// A point of a clip that calls a named operation of the components on the animated object.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    MethodArg arg;

    // Calls the operation on every component of `target` that declares it, each guarded;
    // logs an error when none does. Answers whether any did.
    bool Send(GameObject& target) const;
};

}  // namespace engine
