/*
 * Chains three steps, each opening the way for the next: the closed box shows the open one, a
 * press on that lights the lamp and switches on the spider's contacts, and the spider's contact
 * with the projector starts the closing scene, which wins. The help does the steps still undone
 * and then moves the spider into the projector, leaving the win to that same contact.
 */
#include "game/levels/Level107/Level107.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level107::Describe(engine::TypeBuilder<Level107>& t) {
    t.Base<LevelBase>()
        .Field("turnOnSpotlight", &Level107::turnOnSpotlight)
        .Field("appear", &Level107::appear)
        .Field("dolapAcma", &Level107::dolapAcma)
        .Field("box", &Level107::box)
        .Field("boxOpen", &Level107::boxOpen)
        .Field("lightt", &Level107::lightt)
        .Field("spiderSign", &Level107::spiderSign)
        .Field("spider", &Level107::spider)
        .Field("projector", &Level107::projector)
        .Field("spiderman", &Level107::spiderman)
        .Field("spidermanLastPos", &Level107::spidermanLastPos)
        .Field("powermanFaces", &Level107::powermanFaces);
}
ENGINE_REGISTER_COMPONENT(Level107);

void Level107::Start() {
    // Keeps the spider's contacts from counting before the light is on; LightOn and the help
    // switch them on.
    spider->setEnabled(false);
    engine::Ref<Level107> self(this);
    box->onPress.AddListener([self] {
        if (self) self->OpenBox();
    });
    boxOpen->onPress.AddListener([self] {
        if (self) self->LightOn();
    });
    spider->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "projector")) engine::Forget(Project(self), "Level107 projector");
    });
}

void Level107::OpenBox() {
    levels::Show(boxOpen, true);
    levels::Sfx(dolapAcma);
}

void Level107::LightOn() {
    levels::Show(lightt, true);
    spider->setEnabled(true);
    levels::Sfx(turnOnSpotlight);
}

engine::Task<> Level107::Project(engine::Ref<Level107> self) {
    AudioManager::PlaySnap();
    // Dragging ends first, so the player cannot pull the spider away from the place it is snapped
    // to below.
    if (auto drag = levels::DragOf(self->spider)) drag->setEnabled(false);
    engine::Transform* toy = self->spider->transform();
    toy->setEulerAngles({0, 0, -55});
    toy->setPosition(self->projector->position());
    levels::Show(self->spiderSign, true);
    co_await engine::Delay(1500);
    self->spiderman->gameObject()->SetActive(true);
    levels::Sfx(self->appear);
    engine::DOJump(self->spiderman, self->spidermanLastPos->position(), 400, 1, 1);
    // Covers the 1 s jump and leaves half a second on the landing before the face changes.
    co_await engine::Delay(1500);
    ExtensionMethods::ReplaceWith(self->powermanFaces.at(0), self->powermanFaces.at(1));
    self->Win(1, nullptr);
}

engine::Task<bool> Level107::GetHelp() { return Help(this); }

engine::Task<bool> Level107::Help(engine::Ref<Level107> self) {
    // The tests let the help take over at any stage: a box or light the player has already dealt
    // with is not replayed.
    if (!levels::Shown(self->boxOpen)) self->OpenBox();
    if (!levels::Shown(self->lightt)) {
        co_await engine::Delay(500);
        levels::Show(self->lightt, true);
        levels::Sfx(self->turnOnSpotlight);
    }
    // Must come before the glide, because the contact at its end is what starts the scene. It
    // stands outside the test above and changes nothing if the player has lit the lamp.
    self->spider->setEnabled(true);
    co_await engine::Delay(500);
    levels::Sfx(self->appear);
    // The glide ends at the very point Project snaps the spider to, so the two agree if the
    // contact comes before the tween is over.
    engine::DOMove(self->spider->transform(), self->projector->position(), 1);
    // Spans the rest of the scene: up to 1 s of glide, then the two waits of 1.5 s in Project.
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game
