#pragma once
// Level 218: a bottle must be filled at a pool that a statue guards. Dipped while the statue
// sees, its laser strikes the friends away (lost); with the hat dragged over the statue's eyes
// the bottle fills, hops home and the level is won.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level218 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<TriggerEmitter> zwembad, statue;
    engine::Ref<DraggableItem> fles, hat;
    engine::Ref<engine::GameObject> hatOnStatue, laser, liora, kenzo, vesna;
    engine::Sprite volFles, angryEyes, lioraFaceHappy, vesnaFaceReliefed;
    engine::Ref<engine::Image> statueEyes, lioraFace, vesnaFace, kenzoFace, kenzoFaceHappy;
    engine::AudioClip lioraThinking, yildirim, disappear2, pickUp, release, belirme;
    engine::Ref<engine::RectTransform> bounceRef;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level218>& t);

    bool eyesClosed() const { return eyesClosed_; }
    // Where the help carries the hat: the middle of the statue's collider in the world.
    engine::Vector3 HatTarget() const;

private:
    void StatueReached(engine::Collider2D* other);
    static engine::Task<> PoolReached(engine::Ref<Level218> self, engine::Ref<engine::Collider2D> other);
    static engine::Task<> LaserShoot(engine::Ref<Level218> self);
    static engine::Task<bool> Help(engine::Ref<Level218> self);

    bool eyesClosed_ = false;
    engine::Vector3 bounceHeight_{};
    CanvasPlace firstBottlePos_;
};

}  // namespace game
