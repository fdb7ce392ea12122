#pragma once
// Level 156: glowing pieces dragged onto Liora's horn shrink into it; with the sixth, a shield
// rises, an energy ball flies at Loki, he fades under a lightning strike and his helmet and
// gems fall away: won. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level156 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kGlows = 6;

    engine::AudioClip disappear2, yildiz, spell, yildirimCarpmasi, fall, yess;
    engine::Ref<TriggerEmitter> zelvoHorn;
    engine::Ref<engine::GameObject> shield;
    engine::Ref<engine::Transform> yellowBall;
    // The ball aims at the second picture.
    std::vector<engine::Ref<engine::Image>> lokiImages;
    engine::Ref<engine::Transform> helmet;
    // Tagged "Player", each with a drag component and a box collider.
    std::vector<engine::Ref<engine::Transform>> glows;
    std::vector<engine::Ref<engine::Transform>> gems;
    int cnt = 0;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level156>& t);

private:
    engine::Task<> Absorb(engine::Ref<engine::GameObject> glow);
    engine::Task<> Finale();
    engine::Task<bool> Help();
};

}  // namespace game
