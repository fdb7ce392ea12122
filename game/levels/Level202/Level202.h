#pragma once
// Level 202: Liora, Vesna and Kenzo each carry a spot that another of them snaps onto. The
// tower Liora on Kenzo and Vesna on Liora fills the door in, and the level is won 1.5 s later.
// No loss.
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level202 : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kSnapLockMs = 1000;
    static constexpr int kVesnaCheckMs = 500;
    static constexpr int kLioraCheckMs = 800;

    engine::AudioClip kapakAcilirken;
    engine::Ref<TriggerEmitter> lioraTE;
    engine::Ref<DraggableItem> lioraDI;
    engine::Ref<TriggerEmitter> vesnaTE;
    engine::Ref<DraggableItem> vesnaDI;
    engine::Ref<TriggerEmitter> kenzoTE;
    engine::Ref<DraggableItem> kenzoDI;
    engine::Ref<engine::Image> door;
    // Vesna stands on Liora's spot; Liora stands on Kenzo's.
    bool lioraVesna = false;
    bool kenzoLiora = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level202>& t);

private:
    // What stands in one spot. A pair flag follows whether its character is among them, so a
    // character's own collider or a third one in the spot cannot clear it.
    struct Spot {
        std::set<const engine::GameObject*> inside;
        bool Holds(const char* name) const;
    };

    void WireSpot(const engine::Ref<TriggerEmitter>& spot, const char* first, const engine::Ref<DraggableItem>& firstDI,
                  const char* second, const engine::Ref<DraggableItem>& secondDI);
    void WireStay(const engine::Ref<TriggerEmitter>& spot, Spot& inside, const char* partner, bool Level202::*flag,
                  int checkMs, const bool Level202::*other);
    void OpenDoor();
    static engine::Task<> Snap(engine::Ref<Level202> self, engine::Ref<DraggableItem> who, engine::Ref<TriggerEmitter> spot);
    static engine::Task<> CheckLater(engine::Ref<Level202> self, int ms, const bool Level202::*other);
    static engine::Task<bool> Help(engine::Ref<Level202> self);

    Spot onLiora_, onKenzo_;
};

}  // namespace game
