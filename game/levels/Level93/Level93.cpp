/*
 * Turns a contact between the balcony and its mark into one timed scene, the coroutine Catch,
 * which moves both figures, swaps them for a joint picture and wins. The help awaits the same
 * coroutine after moving the balcony, so both paths end alike.
 */
#include "game/levels/Level93/Level93.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level93::Describe(engine::TypeBuilder<Level93>& t) {
    t.Base<LevelBase>()
        .Field("manScream", &Level93::manScream)
        .Field("balcony", &Level93::balcony)
        .Field("man", &Level93::man)
        .Field("powerman", &Level93::powerman)
        .Field("refPos", &Level93::refPos)
        .Field("powermanWithMan", &Level93::powermanWithMan);
}
ENGINE_REGISTER_COMPONENT(Level93);

// Every entry into the mark plays the catch again; the base ends the level once.
void Level93::Start() {
    engine::Ref<Level93> self(this);
    balcony->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // Contacts with other colliders are ignored by name. The listener cannot await, so the
        // coroutine is started detached.
        if (self && levels::Named(other, "balconyTrig")) engine::Forget(Catch(self), "Level93 catch");
    });
}

engine::Task<> Level93::Catch(engine::Ref<Level93> self) {
    if (self->man->childCount() > 0) self->man->GetChild(0)->gameObject()->SetActive(true);
    levels::Sfx(self->manScream);
    // Both tweens start together and last 1 s, so the two figures meet at refPos when the delay
    // below ends.
    engine::DOMove(self->man, self->refPos->position(), 1);
    engine::DOMove(self->powerman, self->refPos->position(), 1);
    co_await engine::Delay(1000);
    // Hidden separately, because the swap below replaces only the hero, with an object that stands
    // for both.
    self->man->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(self->powerman->gameObject()), self->powermanWithMan);
    AudioManager::PlaySnap();
    self->Win(1, nullptr);
}

engine::Task<bool> Level93::GetHelp() { return Help(this); }

engine::Task<bool> Level93::Help(engine::Ref<Level93> self) {
    engine::DOMoveX(self->balcony->transform(), 200, 1).SetRelative();
    co_await engine::Delay(1000);
    // Awaited directly, so the help does not depend on the balcony's contact with the mark.
    co_await Catch(self);
    co_return true;
}

}  // namespace game
