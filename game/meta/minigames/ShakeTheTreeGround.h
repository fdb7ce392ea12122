#pragma once
// The ground under the tree: a prize that lands on it flies up to the prize panel and is paid.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class ShakeTheTree;
class ShakeTheTreeRewards;

class ShakeTheTreeGround : public engine::Behaviour {
public:
    engine::Ref<ShakeTheTree> shakeTheTree;
    engine::AudioClip SFX_ShakeTheTree_Drop_Ocject;
    engine::Event<engine::AudioClip> PlayAudioClip;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    static void Describe(engine::TypeBuilder<ShakeTheTreeGround>& t);

private:
    void Land(ShakeTheTreeRewards* prize);
};

}  // namespace game
