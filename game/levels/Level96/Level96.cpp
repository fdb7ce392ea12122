/*
 * Plays a puzzle of two steps whose order is kept by the TV's glow: Unplug hides it, and the swipe
 * listener does nothing while it shows. The help calls the same two methods in that order, with a
 * pause between them.
 */
#include "game/levels/Level96/Level96.h"

#include "engine/audio/AudioSource.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// Negating x flips the object: an x scale of 1 becomes -1, and a second call would turn it back.
void Mirror(engine::Transform& t) {
    const engine::Vector3 s = t.localScale();
    t.setLocalScale({-s.x, s.y, 0});
}

}  // namespace

void Level96::Describe(engine::TypeBuilder<Level96>& t) {
    t.Base<LevelBase>()
        .Field("tvOff", &Level96::tvOff)
        .Field("unplugTV", &Level96::unplugTV)
        .Field("blip", &Level96::blip)
        .Field("cable", &Level96::cable)
        .Field("cableUnplugged", &Level96::cableUnplugged)
        .Field("tvLight", &Level96::tvLight)
        .Field("man", &Level96::man)
        .Field("head1", &Level96::head1)
        .Field("head2", &Level96::head2)
        .Field("vuraHead", &Level96::vuraHead)
        .Field("vura", &Level96::vura)
        .Field("vura1", &Level96::vura1)
        .Field("liora", &Level96::liora)
        .Field("liora1", &Level96::liora1);
}
ENGINE_REGISTER_COMPONENT(Level96);

void Level96::Start() {
    engine::Ref<Level96> self(this);
    cable->onPress.AddListener([self] {
        if (self) self->Unplug();
    });
    vuraHead->onSwiped.AddListener([self] {
        // done_ lets only the first valid swipe through; a swipe made too early leaves it false,
        // so the player can try again after unplugging.
        if (!self || self->done_ || levels::Shown(self->tvLight)) return;
        self->done_ = true;
        self->SwapLooks();
    });
}

void Level96::Unplug() {
    // Without this guard, the help would mirror the man and both heads back after the player's own
    // tap.
    if (unplugged_) return;
    unplugged_ = true;
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(cable->gameObject()), cableUnplugged);
    levels::Sfx(unplugTV);
    ExtensionMethods::Play(tvOff, 0.3f);
    levels::Show(tvLight, false);
    Mirror(*man);
    Mirror(*head1);
    Mirror(*head2);
    // The TV's sound sits on the level's own object; a level without a source just skips this.
    if (auto* tvSound = gameObject()->GetComponent<engine::AudioSource>()) tvSound->Stop();
}

void Level96::SwapLooks() {
    ExtensionMethods::ReplaceWith(vura, vura1);
    ExtensionMethods::ReplaceWith(liora, liora1);
    levels::Sfx(blip);
    Win(1, nullptr);
}

engine::Task<bool> Level96::GetHelp() { return Help(this); }

engine::Task<bool> Level96::Help(engine::Ref<Level96> self) {
    self->Unplug();
    co_await engine::Delay(1000);
    self->SwapLooks();
    co_return true;
}

}  // namespace game
