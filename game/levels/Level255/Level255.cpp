/*
 * Plays a chain of timed picture swaps that two triggers set going. OnFish swaps _liora1 for
 * _liora2, and OnRock, reacting to the second tag, starts the chain React, Trick, Dizzy, in which
 * each step schedules the next and the last one wins. No counters or flags are kept: progress lies
 * in which objects are shown. Help moves the fish and then _liora2, and leaves the triggers to
 * start the rest.
 */
#include "game/levels/Level255/Level255.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kReactAfter = 1;
// Each delay counts from the step before, not from the whistle. React comes at 1 s, Trick at 1 +
// 3.5 = 4.5 s and Dizzy at 4.5 + 0.75 = 5.25 s, so changing one shifts all that follow it.
constexpr float kTrickAfter = 3.5f;
constexpr float kDizzyAfter = 0.75f;

}  // namespace

void Level255::Describe(engine::TypeBuilder<Level255>& t) {
    t.Base<LevelBase>()
        .Field("ocean", &Level255::ocean)
        .Field("pop", &Level255::pop)
        .Field("whistle", &Level255::whistle)
        .Field("pirateLaugh", &Level255::pirateLaugh)
        .Field("dizzy", &Level255::dizzy)
        .Field("_people1", &Level255::_people1)
        .Field("_people2", &Level255::_people2)
        .Field("_liora1", &Level255::_liora1)
        .Field("_liora2", &Level255::_liora2)
        .Field("_liora3", &Level255::_liora3)
        .Field("_liora4", &Level255::_liora4)
        .Field("_liora5", &Level255::_liora5)
        .Field("_pirate1", &Level255::_pirate1)
        .Field("_pirate2", &Level255::_pirate2)
        .Field("_ep1", &Level255::_ep1)
        .Field("_ep2", &Level255::_ep2)
        .Field("_lp1", &Level255::_lp1)
        .Field("_dp1", &Level255::_dp1)
        .Field("_lp2", &Level255::_lp2)
        .Field("_dp2", &Level255::_dp2)
        .Field("_lioraTrigger", &Level255::_lioraTrigger)
        .Field("_rock", &Level255::_rock)
        .Field("_fish", &Level255::_fish)
        .Field("_t1", &Level255::_t1)
        .Field("_t2", &Level255::_t2);
}
ENGINE_REGISTER_COMPONENT(Level255);

void Level255::Start() {
    if (auto* audio = AudioManager::instance()) audio->Play(ocean, true, true);
    engine::Ref<Level255> self(this);
    _lioraTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnFish(other);
    });
    _rock->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnRock(other);
    });
}

void Level255::OnFish(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1")) return;
    levels::Sfx(pop);
    levels::Show(engine::Ref<engine::GameObject>(other->gameObject()), false);
    // _liora2 is the figure that Help later moves to the rock, so this swap has to come before
    // that move.
    ExtensionMethods::ReplaceWith(_liora1, _liora2);
}

// Liora arriving is replaced by her figure on the rock, so she cannot set the chain off twice.
void Level255::OnRock(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag2")) return;
    levels::Sfx(whistle);
    ExtensionMethods::ReplaceWith(_liora2, _liora3);
    levels::Show(_ep1, true);
    levels::Show(_ep2, true);
    engine::Ref<Level255> self(this);
    // The delayed call holds a Ref and tests it, because the level may be gone by the time the
    // wait is over. The later steps do the same.
    ExtensionMethods::WaitAndDo(this, kReactAfter, [self] {
        if (self) self->React();
    });
}

void Level255::React() {
    ExtensionMethods::ReplaceWith(_people1, _people2);
    ExtensionMethods::ReplaceWith(_pirate1, _pirate2);
    levels::Sfx(pirateLaugh);
    engine::Ref<Level255> self(this);
    ExtensionMethods::WaitAndDo(this, kTrickAfter, [self] {
        if (self) self->Trick();
    });
}

void Level255::Trick() {
    ExtensionMethods::ReplaceWith(_liora4, _liora5);
    engine::Ref<Level255> self(this);
    ExtensionMethods::WaitAndDo(this, kDizzyAfter, [self] {
        if (self) self->Dizzy();
    });
}

void Level255::Dizzy() {
    levels::Sfx(dizzy);
    ExtensionMethods::ReplaceWith(_lp1, _dp1);
    ExtensionMethods::ReplaceWith(_lp2, _dp2);
    // In an unaided run this is where the ocean sound ends; Help has already stopped it at its
    // start.
    ExtensionMethods::Stop(ocean);
    Win(1, nullptr);
}

engine::Task<bool> Level255::GetHelp() { return Help(this); }

// The true result means that the moves were started, not that the level is won: the chain from
// OnRock still has its 5.25 s to run.
engine::Task<bool> Level255::Help(engine::Ref<Level255> self) {
    ExtensionMethods::Stop(self->ocean);
    engine::DOLocalMove(self->_fish->transform(), self->_t1->transform()->localPosition(), 1);
    // As long as the fish's move, so that OnFish can bring in _liora2 before it is sent to the
    // rock.
    co_await engine::Delay(1000);
    if (!self) co_return false;
    engine::DOLocalMove(self->_liora2->transform(), self->_t2->transform()->localPosition(), 0.5f);
    co_return true;
}

}  // namespace game
