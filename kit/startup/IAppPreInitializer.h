#pragma once
// Work the game wants done before the start-up steps run, in the order the initializer lists it.
#include "engine/tasks/Task.h"

namespace kit {

class IAppPreInitializer {
public:
    virtual ~IAppPreInitializer() = default;
    virtual engine::Task<> InitializeAsync() = 0;
};

}  // namespace kit
