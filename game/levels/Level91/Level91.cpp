/*
 * Ties the wand's button and its trigger to two handlers that share the gems' visibility as state:
 * the button moves which gem is shown, and a contact reads it to decide whether a spell may be
 * taken. No index of the current gem is stored. The help moves the same wand by tween and ends the
 * level itself.
 */
#include "game/levels/Level91/Level91.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// Indices into gems, which therefore needs at least six entries; at() throws on a shorter list.
constexpr size_t kBlueGem = 4;
constexpr size_t kPurpleGem = 5;

}  // namespace

void Level91::Describe(engine::TypeBuilder<Level91>& t) {
    t.Base<LevelBase>()
        .Field("yildiz", &Level91::yildiz)
        .Field("blip", &Level91::blip)
        .Field("wandBtn", &Level91::wandBtn)
        .Field("wand", &Level91::wand)
        .Field("gems", &Level91::gems)
        .Field("blueSpell", &Level91::blueSpell)
        .Field("purpleSpell", &Level91::purpleSpell);
}
ENGINE_REGISTER_COMPONENT(Level91);

void Level91::Start() {
    engine::Ref<Level91> self(this);
    wandBtn->onPress.AddListener([self] {
        if (self) self->NextGem();
    });
    wand->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Touch(other);
    });
}

void Level91::NextGem() {
    levels::Sfx(yildiz);
    for (size_t i = 0; i < gems.size(); ++i) {
        if (!levels::Shown(gems[i])) continue;
        gems[i]->SetActive(false);
        // The modulo wraps round: with six gems, index 5 leads to (5 + 1) % 6 = 0.
        gems[(i + 1) % gems.size()]->SetActive(true);
        // Going on would find the gem just shown and move past it as well.
        return;
    }
}

void Level91::Touch(engine::Collider2D* other) {
    const bool blue = levels::Named(other, "blueSpell");
    if (!blue && !levels::Named(other, "purpleSpell")) return;
    if (!levels::Shown(gems.at(blue ? kBlueGem : kPurpleGem))) return;
    (blue ? done1_ : done2_) = true;
    other->gameObject()->SetActive(false);
    levels::Sfx(blip);
    // This spell's flag was just set, so only the other one is left to test: a blue contact wins
    // when done2_ already holds.
    if (blue ? done2_ : done1_) Win(1, nullptr);
}

void Level91::ShowOnlyGem(size_t index) {
    for (const auto& gem : gems) levels::Show(gem, false);
    levels::Show(gems.at(index), true);
}

// The wand's own contacts may take the spells on the way, as for a drag.
engine::Task<bool> Level91::Help(engine::Ref<Level91> self) {
    // Set before the wand moves, because a contact on the way is judged by the gem then shown.
    self->ShowOnlyGem(kBlueGem);
    levels::Sfx(self->yildiz);
    engine::DOMove(self->wand->transform(), self->blueSpell->position(), 1);
    co_await engine::Delay(1000);
    self->blueSpell->gameObject()->SetActive(false);
    levels::Sfx(self->blip);

    self->ShowOnlyGem(kPurpleGem);
    engine::DOMove(self->wand->transform(), self->purpleSpell->position(), 1);
    co_await engine::Delay(1000);
    self->purpleSpell->gameObject()->SetActive(false);
    levels::Sfx(self->blip);
    self->Win(1, nullptr);
    co_return true;
}

engine::Task<bool> Level91::GetHelp() { return Help(this); }

}  // namespace game
