#pragma once
// The scene component a game derives its pre-initializers from.
#include "engine/core/Behaviour.h"
#include "kit/startup/IAppPreInitializer.h"

namespace kit {

class AppPreInitializerBehaviourBase : public engine::Behaviour, public IAppPreInitializer {
public:
    engine::Task<> InitializeAsync() override = 0;
};

}  // namespace kit
