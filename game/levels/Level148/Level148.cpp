/*
 * Turns a dragged picture into a pinchable house and ends the level when that house has grown
 * enough. Place, run by the picture's trigger, enables the pinching; Update watches only the
 * scale, whoever changes it. Help relies on that: it moves and scales the objects and leaves the
 * rest to the trigger and Update.
 */
#include "game/levels/Level148/Level148.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level148::Describe(engine::TypeBuilder<Level148>& t) {
    t.Base<LevelBase>()
        .Field("oksuruk", &Level148::oksuruk)
        .Field("pickup", &Level148::pickup)
        .Field("bulutAppear", &Level148::bulutAppear)
        .Field("parasutleAtlama", &Level148::parasutleAtlama)
        .Field("oldmanLaugh", &Level148::oldmanLaugh)
        .Field("homeImage", &Level148::homeImage)
        .Field("home", &Level148::home)
        .Field("realHome", &Level148::realHome)
        .Field("father", &Level148::father)
        .Field("fatherFaces", &Level148::fatherFaces);
}
ENGINE_REGISTER_COMPONENT(Level148);

void Level148::Start() {
    engine::Ref<Level148> self(this);
    levels::Sfx(oksuruk);
    // Pinching stays off until Place turns it on. The upper limit of 1 lies above kFullSize, 0.95,
    // so the goal can be reached.
    home->setEnabled(false);
    home->scaleMin = 0.5f;
    home->scaleMax = 1;
    if (auto drag = levels::DragOf(homeImage))
        drag->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->pickup);
        });
    homeImage->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Place(other);
    });
    if (auto* button = home->gameObject()->GetComponent<ButtonExtended>())
        button->onPress.AddListener([self] {
            if (self) levels::Sfx(self->bulutAppear);
        });
}

// Contacts with other objects are ignored, so the picture stays in play until it meets the house's
// place.
void Level148::Place(engine::Collider2D* other) {
    if (!levels::Named(other, "home")) return;
    if (auto* picture = other->gameObject()->GetComponent<engine::Image>()) picture->setEnabled(true);
    levels::Hide(homeImage);
    home->setEnabled(true);
    AudioManager::PlaySnap();
}

void Level148::Update() {
    if (over || home->transform()->localScale().x <= kFullSize) return;
    over = true;
    ExtensionMethods::ReplaceWith(home->gameObject(), realHome->gameObject());
    ExtensionMethods::ReplaceWith(fatherFaces.at(0), fatherFaces.at(1));
    levels::Sfx(parasutleAtlama);
    levels::Sfx(oldmanLaugh);
    // Both tweens are linear and last 3 seconds, so size and distance change in step: starting
    // from scale 1, he is at 0.75 halfway.
    engine::DOMove(father, realHome->position(), 3).SetEase(engine::Ease::Linear);
    engine::DOScale(father, 0.5f, 3).SetEase(engine::Ease::Linear);
    Win(1.5f, nullptr);
}

engine::Task<bool> Level148::GetHelp() { return Help(this); }

engine::Task<bool> Level148::Help(engine::Ref<Level148> self) {
    levels::Sfx(self->pickup);
    co_await engine::DOMove(self->homeImage->transform(), self->home->transform()->position(), 1);
    co_await engine::Delay(500);
    levels::Sfx(self->bulutAppear);
    // Growing to 1 passes 0.95 shortly before the tween ends, and Update then starts the ending.
    co_await engine::DOScale(self->home->transform(), 1, 1);
    co_await engine::Delay(1500);
    co_return true;
}

}  // namespace game
