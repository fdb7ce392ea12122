#pragma once
// Level 203: each of the three characters dragged into a hole is seated there and pulls that
// hole's lever. The third lever lacks its handle: the loose handle fitted onto its socket first
// lets the third hole take someone. All three seated, the faces change, they drop through and
// the level is won 1.5 s later. No loss.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level203 : public LevelBase, public IHelpableLevel {
public:
    using Pair = std::vector<engine::Ref<engine::GameObject>>;

    engine::AudioClip shiftKolu, pickup, fall, lioraHelp;
    // Each carries a picture; its first child is the seat a character is attached to. A hole
    // is filled once its emitter is off.
    std::vector<engine::Ref<TriggerEmitter>> holes;
    engine::Ref<TriggerEmitter> handle3;
    // Each lever: [0] at rest, [1] pulled; the third lever's [0] is hidden until its handle fits.
    Pair handles1, handles2, handles3;
    Pair lioraFaces, kenzoFaces, vesnaFaces;
    std::vector<engine::Ref<engine::Transform>> guys;
    engine::Ref<DraggableItem> handle;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level203>& t);

private:
    void FitHandle(engine::Collider2D* other);
    void Seat(size_t hole, engine::Collider2D* other);
    const Pair& LeverOf(size_t hole) const;
    bool AllFilled() const;
    static engine::Task<> CheckSuccess(engine::Ref<Level203> self);
    static engine::Task<bool> Help(engine::Ref<Level203> self);
};

}  // namespace game
