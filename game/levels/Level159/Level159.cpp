/*
 * Plays two scripted scenes, each started by one gesture. Dragging the ring to the cake runs
 * CutTheCake, which ends by enabling the swipe item; swiping that runs Propose, which wins. Both
 * swap numbered pictures for arms and faces, and Propose starts from the pictures CutTheCake
 * leaves behind, so their order matters. Help moves the ring to trigger the first scene, then
 * calls Propose itself.
 */
#include "game/levels/Level159/Level159.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using ExtensionMethods::ReplaceWith;

void Level159::Describe(engine::TypeBuilder<Level159>& t) {
    t.Base<LevelBase>()
        .Field("appear", &Level159::appear)
        .Field("pickup", &Level159::pickup)
        .Field("disappearBlip", &Level159::disappearBlip)
        .Field("cutTheCake", &Level159::cutTheCake)
        .Field("lioraSasirma", &Level159::lioraSasirma)
        .Field("flipon", &Level159::flipon)
        .Field("note3", &Level159::note3)
        .Field("lioraGiggle", &Level159::lioraGiggle)
        .Field("ring", &Level159::ring)
        .Field("lioraArms", &Level159::lioraArms)
        .Field("lioraArmLs", &Level159::lioraArmLs)
        .Field("lioraHandWithKnife", &Level159::lioraHandWithKnife)
        .Field("knife", &Level159::knife)
        .Field("cakes", &Level159::cakes)
        .Field("lioraFaces", &Level159::lioraFaces)
        .Field("dorvin", &Level159::dorvin)
        .Field("dorvin2", &Level159::dorvin2)
        .Field("vesnaFaces", &Level159::vesnaFaces)
        .Field("fatherFaces", &Level159::fatherFaces)
        .Field("appearPlayed", &Level159::appearPlayed);
}
ENGINE_REGISTER_COMPONENT(Level159);

void Level159::Start() {
    engine::Ref<Level159> self(this);
    if (auto drag = levels::DragOf(ring))
        drag->DragStartedEvent.AddListener([self] {
            if (self) self->PickedUp();
        });
    ring->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "cake")) engine::Forget(self->CutTheCake(), "Level159 cake");
    });
    if (!dorvin->swipeOptions.empty())
        dorvin->swipeOptions.front().onSwiped.AddListener([self] {
            if (self) engine::Forget(self->Propose(), "Level159 proposal");
        });
}

void Level159::PickedUp() {
    // The first pick-up has its own sound and later ones use the ordinary one. Help calls this
    // too, so its move counts as a pick-up.
    levels::Sfx(appearPlayed ? pickup : appear);
    appearPlayed = true;
}

engine::Task<> Level159::CutTheCake() {
    levels::Sfx(disappearBlip);
    // Hidden before the first wait, so the ring does not stay over the cake while the scene plays.
    levels::Hide(ring);
    co_await engine::Delay(1000);
    // The loose knife goes as the arm picture changes, so the knife seems to pass into her hand.
    levels::Show(knife, false);
    ReplaceWith(lioraArms.at(0), lioraArms.at(1));
    engine::DOLocalRotate(lioraHandWithKnife, {0, 0, -20}, 1).SetEase(engine::Ease::Linear);
    co_await engine::Delay(1000);
    levels::Sfx(cutTheCake);
    ReplaceWith(cakes.at(0), cakes.at(1));
    ReplaceWith(lioraFaces.at(0), lioraFaces.at(1));
    ExtensionMethods::Play(lioraSasirma, 0.5f);
    co_await engine::Delay(1000);
    ReplaceWith(lioraArms.at(1), lioraArms.at(0));
    // Enabled last, because Propose swaps out arm 0 and face 1. Run before this scene had
    // finished, it would replace pictures that are not the ones showing.
    dorvin->setEnabled(true);
}

engine::Task<> Level159::Propose() {
    levels::Sfx(flipon);
    levels::Sfx(note3);
    ReplaceWith(dorvin->gameObject(), dorvin2);
    // These 0.8 s are what the laugh's delay below subtracts. With a 3 s tune, 2.2 s remain at
    // that point and the laugh starts exactly at its end, so the two values must change together.
    co_await engine::Delay(800);
    ReplaceWith(lioraArms.at(0), lioraArms.at(2));
    ReplaceWith(lioraArmLs.at(0), lioraArmLs.at(1));
    ReplaceWith(lioraFaces.at(1), lioraFaces.at(2));
    ReplaceWith(vesnaFaces.at(0), vesnaFaces.at(1));
    ReplaceWith(fatherFaces.at(0), fatherFaces.at(1));
    // She laughs as the tune ends.
    ExtensionMethods::Play(lioraGiggle, note3.length() - 0.8f);
    Win(1.5f, nullptr);
}

engine::Task<bool> Level159::GetHelp() { return Help(); }

engine::Task<bool> Level159::Help() {
    PickedUp();
    engine::DOMove(ring->transform(), cakes.at(0)->transform()->position(), 1);
    // One second for the ring to reach the cake plus the three 1 s waits in CutTheCake, so the
    // pictures are ready for Propose.
    co_await engine::Delay(4000);
    co_await Propose();
    co_await engine::Delay(1500);
    co_return true;
}

}  // namespace game
