#pragma once
// Level 150: Loki's heads attack Liora three times. The player drags Thor into the growing
// lightning bolt, then Bulk into the path of the spell; the spider, pressable from the spell on,
// webs Loki's heads, and webbed by the third attack they cannot cast it: won. Every attack not
// caught reaches Liora and loses.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level150 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float kBoltWidth = 1100, kWebWidth = 398;

    engine::AudioClip spiderwebShoot, electric, thorSound, spellSound, hulkRoar;
    // Not pressable until the first spell is cast.
    engine::Ref<ButtonExtended> spider;
    engine::Ref<engine::RectTransform> web;
    // Loki's heads free (0) and webbed (1).
    std::vector<engine::Ref<engine::GameObject>> lokiHeads;
    // The bolt's tip; its parent is the bolt whose width grows.
    engine::Ref<TriggerEmitter> lighting;
    engine::Ref<engine::Transform> thorLastPos;
    engine::Ref<TriggerEmitter> spell1, spell2;
    engine::Ref<engine::Transform> liora, bulkLastPos, thor, bulk, thorPos;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level150>& t);

private:
    static engine::Task<> Begin(engine::Ref<Level150> self);
    static engine::Task<> Spell1(engine::Ref<Level150> self);
    static engine::Task<> Spell2(engine::Ref<Level150> self);
    static engine::Task<bool> Help(engine::Ref<Level150> self);
    void LightningHit(engine::Collider2D* other);
    void SpellHit(engine::Collider2D* other);
    // The spider's press: the web shoots and, at full length, silences Loki's heads.
    void SpiderPress();
    // The hero catching an attack is let go and walks off to his place.
    static void Retire(const engine::Ref<engine::Transform>& hero, const engine::Ref<engine::Transform>& place);
    // Flies the spell to Liora; reaching her loses.
    void Fly(const engine::Ref<TriggerEmitter>& spell, float seconds);

    engine::Ref<engine::RectTransform> bolt_;
};

}  // namespace game
