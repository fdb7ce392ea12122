#pragma once
// Level 146: three slots start with a key, a "loki" piece and a lock. The button refills every
// empty slot with a fresh copy of the piece that started there, so it copies keys: take the key
// off, press, and repeat until all three slots hold a key. Cannot be lost.
#include <array>
#include <set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level146 : public LevelBase, public IHelpableLevel {
public:
    // Kinds of piece, read from the collider's object name.
    static constexpr int kKey = 0, kLoki = 1, kLock = 2, kNone = -1;

    engine::AudioClip dugmeyeBasma, pickup, doorCodeAccept, oldManLaugh;
    engine::Ref<ButtonExtended> button;
    engine::Ref<TriggerEmitter> pos1, pos2, pos3;
    // The key on slot 1, the "loki" piece on slot 2, the lock on slot 3.
    std::vector<engine::Ref<DraggableItem>> items;
    std::vector<engine::Ref<engine::GameObject>> fanuses, fatherFaces, dorvinFaces;
    engine::Ref<engine::Transform> father;

    static int KindOf(const engine::Collider2D* piece);

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level146>& t);

    bool SlotEmpty(int slot) const { return slots_.at(slot).inside.empty(); }
    int SlotKind(int slot) const { return slots_.at(slot).kind; }

private:
    struct Slot {
        engine::Ref<TriggerEmitter> emitter;
        // The pieces lying on the slot: it is empty only when none is left, so a piece passing
        // over an occupied slot does not free it.
        std::set<engine::Collider2D*> inside;
        int kind = kNone;
    };

    static engine::Task<bool> Help(engine::Ref<Level146> self);
    void Enter(Slot& slot, engine::Collider2D* other);
    void Stay(Slot& slot, engine::Collider2D* other);
    void Exit(Slot& slot, engine::Collider2D* other);
    void Refill();
    engine::GameObject* CopyOf(int item, Slot& slot);

    std::array<Slot, 3> slots_;
};

}  // namespace game
