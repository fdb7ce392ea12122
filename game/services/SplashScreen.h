#pragma once
// The splash scene's start: it loads "StartingScene" in its place.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class SplashScreen : public engine::Behaviour {
public:
    void Start() override;
    static void Describe(engine::TypeBuilder<SplashScreen>& t);
};

}  // namespace game
