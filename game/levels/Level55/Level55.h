#pragma once
// Level 55: Liora is dragged about a room with depth; every 3 s a spell flies from a fixed point
// towards the glass, past where she stands. A spell that hits her knocks her down and loses; the
// first that reaches the glass cracks it, the second breaks it, a gem jumps out and the level is
// won. An arcade level: its help opens the win screen at once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class Level55 : public LevelBase, public IHelpableLevel {
public:
    // Her scale follows her height between these anchored y values: 0.5 low, 0.25 high.
    static constexpr float kNearY = -456;
    static constexpr float kFarY = 415;

    engine::AudioClip appear, camKirilma, camaİlkVurus, spellSesi;
    engine::Ref<engine::GameObject> crack;
    // Hidden, and shown, when the glass breaks.
    std::vector<engine::Ref<engine::GameObject>> disableItems, enableItems;
    engine::Ref<engine::Transform> spellPos;
    engine::Ref<engine::RectTransform> spellTarget;
    // Carries a TriggerEmitter, a 2D trigger and a Level55_Spell.
    engine::Ref<engine::RectTransform> spellPrefab;
    // Carries a DraggableItem and a 2D trigger.
    engine::Ref<engine::RectTransform> liora;
    engine::Ref<engine::RectTransform> gem, gemTarget;
    float spellSpeed = 150;
    engine::Vector2 lastLioraPos;

    engine::Task<bool> GetHelp() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level55>& t);

    // The spells cast so far.
    int SpellsCast() const { return spellsCast_; }

private:
    static engine::Task<> CreateSpell(engine::Ref<Level55> self);
    void Cast();
    void SpellHit(engine::Ref<engine::GameObject> spell, engine::Collider2D* other);
    void KnockedDown();
    void BreakGlass(engine::Ref<engine::GameObject> spell);

    int spellsCast_ = 0;
};

}  // namespace game
