/*
 * Holds the scene references and run state shared by the level's coroutines and trigger handlers.
 * The private flags move forward through those handlers and are open to other code only as
 * read-only queries.
 */
#pragma once
// Level 221: a bat flies in and snatches the bottle. Kenzo's crossbow shot makes it drop the
// bottle: Liora, dragged under it, catches it (won); on the floor it breaks (lost).
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/levels/Level221/Level221Bat.h"

namespace game {

class Level221 : public LevelBase, public IHelpableLevel {
public:
    // These are layer numbers compared for equality, not bit masks: 8 means layer 8 itself. A
    // contact on a layer that a handler does not test for is ignored.
    static constexpr int kFloorLayer = 2;
    static constexpr int kArrowLayer = 4;
    static constexpr int kCatcherLayer = 8;

    engine::Ref<TriggerEmitter> bottle, batBody, grabbedBottle;
    engine::Ref<Level221Bat> bat;
    engine::Ref<DraggableItem> liora;
    engine::Ref<ButtonExtended> kenzo;
    engine::Ref<engine::GameObject> kenzosCrossbow, kenzosNormalArm, arrow, batFace, brokenBottle;
    engine::Sprite batSadFace;
    engine::AudioClip arrowSound, okVurmaSesi, parasut, camKirilmasi, release, yesSound;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level221>& t);

    bool introPlayed() const { return introPlayed_; }
    bool batShot() const { return batShot_; }

private:
    // The coroutines are static and take a reference, so they can find out after a wait that the
    // level is gone, which a bare this could not tell them.
    static engine::Task<> Opening(engine::Ref<Level221> self);
    void KenzoArmCrossbow();
    void Grab(engine::Collider2D* other);
    void Hit(engine::Collider2D* other);
    void BottleReached(engine::Collider2D* other);
    static engine::Task<bool> KenzoShoot(engine::Ref<Level221> self);
    static engine::Task<bool> Help(engine::Ref<Level221> self);

    // False from a shot until its pause is over; unlike the two flags below it goes back and
    // forth.
    bool canShoot_ = true;
    // Set by the first arrow that hits and never cleared.
    bool batShot_ = false;
    // Set once the bat has finished flying in; Help waits for it.
    bool introPlayed_ = false;
};

}  // namespace game
