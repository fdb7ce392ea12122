/*
 * Settles fights between blue slimes and two fighters on contact, keeping a health counter for
 * each side and hiding heart objects to match. A contact goes through BlueOf, which finds the
 * slime's counter and hearts, then Fight, which updates both sides, then a check for the end of
 * the level. Damage carries over, so the order of the fights decides the outcome. Help plays one
 * winning order by moving slimes onto the fighters.
 */
#include "game/levels/Level209/Level209.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level209::Describe(engine::TypeBuilder<Level209>& t) {
    t.Base<LevelBase>()
        .Field("monster", &Level209::monster)
        .Field("sword", &Level209::sword)
        .Field("yemekYeme", &Level209::yemekYeme)
        .Field("redSlime", &Level209::redSlime)
        .Field("redSlimeHearts", &Level209::redSlimeHearts)
        .Field("kenzo", &Level209::kenzo)
        .Field("kenzoHearts", &Level209::kenzoHearts)
        .Field("slime1Hearts", &Level209::slime1Hearts)
        .Field("slime2Hearts", &Level209::slime2Hearts)
        .Field("slime3Hearts", &Level209::slime3Hearts)
        .Field("blueSlimes", &Level209::blueSlimes)
        .Field("healthRed", &Level209::healthRed)
        .Field("healthKenzo", &Level209::healthKenzo)
        .Field("health1", &Level209::health1)
        .Field("health2", &Level209::health2)
        .Field("health3", &Level209::health3);
}
ENGINE_REGISTER_COMPONENT(Level209);

void Level209::Start() {
    engine::Ref<Level209> self(this);
    levels::Sfx(monster);
    ExtensionMethods::Play(monster, monster.length());
    redSlime->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->AtRedSlime(other);
    });
    kenzo->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->AtKenzo(other);
    });
}

// The three arrays run in parallel, so their order must match. blue receives pointers to the
// members, which lets Fight write straight into health1 to health3; it is left untouched when the
// answer is false.
bool Level209::BlueOf(const engine::Collider2D* other, Blue& blue) {
    int* healths[] = {&health1, &health2, &health3};
    Hearts* hearts[] = {&slime1Hearts, &slime2Hearts, &slime3Hearts};
    const char* names[] = {"slime1", "slime2", "slime3"};
    for (int k = 0; k < 3; ++k)
        if (levels::Named(other, names[k])) {
            blue = {other->gameObject(), healths[k], hearts[k]};
            return true;
        }
    return false;
}

// With 5 hearts and health 2, hearts 2, 3 and 4 are hidden. None is ever shown again, which is
// enough because health only falls.
void Level209::Follow(Hearts& hearts, int health) {
    for (size_t i = 0; i < hearts.size(); ++i)
        if (static_cast<int>(i) >= health) levels::Show(hearts[i], false);
}

void Level209::Hop(engine::Transform* t) { engine::DOJump(t, t->position(), 20, 1, 0.5f); }

bool Level209::Fight(Blue& blue, engine::GameObject* fighter, int& health, Hearts& hearts) {
    // Strictly less, so on a tie the blue slime goes and the fighter is left at 0. Red at 2
    // against slime1's 2 ends that way, and AtRedSlime then hides it.
    if (health < *blue.health) {
        fighter->SetActive(false);
        *blue.health -= health;
        Follow(*blue.hearts, *blue.health);
        Hop(blue.slime->transform());
        return true;
    }
    blue.slime->SetActive(false);
    health -= *blue.health;
    Follow(hearts, health);
    return false;
}

// Kenzo is not looked at, as he may still be standing when the level is won.
bool Level209::AllGone() const {
    for (const auto& s : blueSlimes)
        if (levels::Shown(s)) return false;
    return !levels::Shown(redSlime);
}

void Level209::AtRedSlime(engine::Collider2D* other) {
    Blue blue{};
    if (!BlueOf(other, blue)) return;
    if (!Fight(blue, redSlime->gameObject(), healthRed, redSlimeHearts)) {
        if (healthRed < 1) levels::Hide(redSlime);
        else Hop(redSlime->transform());
    }
    levels::Sfx(yemekYeme);
    if (AllGone()) Win(1.5f, nullptr);
}

void Level209::AtKenzo(engine::Collider2D* other) {
    Blue blue{};
    if (!BlueOf(other, blue)) return;
    if (Fight(blue, kenzo->gameObject(), healthKenzo, kenzoHearts)) {
        levels::Sfx(yemekYeme);
        Lose(1, nullptr);
        return;
    }
    if (AllGone()) Win(1.5f, nullptr);
    Hop(kenzo->transform());
    levels::Sfx(sword);
}

engine::Task<bool> Level209::GetHelp() { return Help(this); }

engine::Task<bool> Level209::Help(engine::Ref<Level209> self) {
    auto send = [self](size_t blue, const engine::Ref<TriggerEmitter>& to) {
        if (blue < self->blueSlimes.size() && self->blueSlimes[blue] && to)
            engine::DOMove(self->blueSlimes[blue]->transform(), to->transform()->position(), 1);
    };
    send(1, self->redSlime);
    co_await engine::Delay(1500);
    send(2, self->redSlime);
    co_await engine::Delay(1500);
    send(2, self->kenzo);
    co_await engine::Delay(1500);
    send(0, self->kenzo);
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
