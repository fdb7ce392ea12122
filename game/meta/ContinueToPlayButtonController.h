#pragma once
// Shows its object only while a level reward is pending.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class ContinueToPlayButtonController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> continueToPlayButtonObject;

    void OnEnable() override;
    static void Describe(engine::TypeBuilder<ContinueToPlayButtonController>& t);
};

}  // namespace game
