#pragma once
// The splash's version label: "v" and the application's version.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class SplashSceneVersionText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> versionText;

    void Awake() override;
    static void Describe(engine::TypeBuilder<SplashSceneVersionText>& t);
};

}  // namespace game
