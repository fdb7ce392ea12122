#pragma once
// Level 129: two dark patches dragged onto the two clouds turn them black; with both black, the
// first cloud pushed into the other makes lightning strike: Thor shows up and the level is won.
// Cannot be lost; the help darkens both and pushes them together.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level129 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip lokiLaugh, elektrik, hulkRoar, spiderCry, pickup, belirme, yildirimCarpmasi;
    // Each object also carries a drag component.
    engine::Ref<TriggerEmitter> black, black1;
    // Both clouds are named "cloud"; the first is the one the player pushes.
    engine::Ref<TriggerEmitter> cloud;
    engine::Ref<engine::Transform> cloud2;
    engine::Ref<engine::GameObject> thor;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level129>& t);

    bool done1() const { return done1_; }
    bool done2() const { return done2_; }

private:
    void Darken(const engine::Ref<TriggerEmitter>& patch, engine::Collider2D* other, bool& done);
    void Lightning(engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level129> self);

    bool done1_ = false;
    bool done2_ = false;
};

}  // namespace game
