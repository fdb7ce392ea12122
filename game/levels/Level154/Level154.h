#pragma once
// Level 154: Thor's cloud, dragged into its place in the sky, strikes the first minion, and
// the fire spreads to every minion touching a burning one. One second after the strike the
// level is won when all five draggable minions burn, lost otherwise; the cloud strikes once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level154 : public LevelBase, public IHelpableLevel {
public:
    static constexpr const char* kBurned = "burned";
    static constexpr int kMinionsToBurn = 5;
    static constexpr float kBoltWidth = 300;

    engine::AudioClip thorSound, yildirimCarpmasi, pickup, disappearBlip;
    // The cloud's place in the sky.
    engine::Ref<TriggerEmitter> cloud;
    engine::Ref<engine::GameObject> lightning1;
    engine::Ref<engine::RectTransform> lightning2;
    // Struck by the lightning; not one of the draggable minions.
    engine::Ref<engine::Image> minion1;
    std::vector<engine::Ref<TriggerEmitter>> minions;
    // The draggable cloud, named "cloud".
    engine::Ref<engine::Transform> cloud2;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level154>& t);

private:
    void Strike(engine::Collider2D* other);
    engine::Task<> Burn();
    void Spread(const engine::Ref<TriggerEmitter>& minion, engine::Collider2D* other);
    int BurnedMinions() const;
    engine::Task<bool> Help();
};

}  // namespace game
