/*
 * Seats the family by matching three lists on one index: chair i accepts only member i and then
 * shows seated picture i. Each contact goes to ChairTouched, which also checks for the win, so the
 * help only has to move the members.
 */
#include "game/levels/Level192/Level192.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level192::Describe(engine::TypeBuilder<Level192>& t) {
    t.Base<LevelBase>()
        .Field("draculasFamily", &Level192::draculasFamily)
        .Field("chairs", &Level192::chairs)
        .Field("guys", &Level192::guys)
        .Field("chairGuys", &Level192::chairGuys);
}
ENGINE_REGISTER_COMPONENT(Level192);

void Level192::Start() {
    levels::Sfx(draculasFamily);
    engine::Ref<Level192> self(this);
    for (size_t i = 0; i < chairs.size(); ++i)
        chairs[i]->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
            if (self) self->ChairTouched(i, other);
        });
}

void Level192::ChairTouched(size_t i, engine::Collider2D* other) {
    // Identity, not name: the members may share a look.
    if (!other || i >= guys.size() || !guys[i] || other->gameObject() != guys[i]->gameObject()) return;
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(guys[i]->gameObject()), chairGuys.at(i));
    AudioManager::PlaySnap();
    // Looks at the seated pictures instead of counting, so the order of seating does not matter:
    // with 0 and 2 seated, the win still waits for 1.
    if (std::all_of(chairGuys.begin(), chairGuys.end(), [](const auto& g) { return levels::Shown(g); }))
        Win(1, nullptr);
}

engine::Task<bool> Level192::GetHelp() { return Help(this); }

engine::Task<bool> Level192::Help(engine::Ref<Level192> self) {
    for (size_t i = 0; i < self->chairs.size(); ++i) {
        engine::DOMove(self->guys.at(i), self->chairs[i]->transform()->position(), 1);
        // Shorter than the one-second move, so the next member sets off 200 ms before this one
        // arrives. The wait after the loop lets the last one sit down.
        co_await engine::Delay(800);
        if (!self) co_return true;
    }
    co_await engine::Delay(1500);
    co_return true;
}

}  // namespace game
