/*
 * Turns sword contacts into cuts and counts the pieces fed to the red slime. The big slime gives
 * way to two halves and each half to two pieces, which are the only objects Bite accepts. The
 * halves' triggers stay off from Start until FirstCut has waited out its delay. Help moves the
 * sword and then the pieces by tween, leaving cuts and bites to the same triggers.
 */
#include "game/levels/Level206/Level206.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level206::Describe(engine::TypeBuilder<Level206>& t) {
    t.Base<LevelBase>()
        .Field("monster", &Level206::monster)
        .Field("belirme", &Level206::belirme)
        .Field("yemekYeme", &Level206::yemekYeme)
        .Field("slime", &Level206::slime)
        .Field("slime1_1", &Level206::slime1_1)
        .Field("slime1_2", &Level206::slime1_2)
        .Field("slime1_1_children", &Level206::slime1_1_children)
        .Field("slime1_2_children", &Level206::slime1_2_children)
        .Field("slimeRed", &Level206::slimeRed)
        .Field("slimeRed2", &Level206::slimeRed2)
        .Field("sword", &Level206::sword)
        .Field("cnt", &Level206::cnt);
}
ENGINE_REGISTER_COMPONENT(Level206);

void Level206::Start() {
    engine::Ref<Level206> self(this);
    levels::Sfx(monster);
    slime1_1->setEnabled(false);
    slime1_2->setEnabled(false);
    slime->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "sword")) engine::Forget(FirstCut(self), "Level206 cut");
    });
    slime1_1->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "sword")) self->CutHalf(self->slime1_1, self->slime1_1_children);
    });
    slime1_2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "sword")) self->CutHalf(self->slime1_2, self->slime1_2_children);
    });
    slimeRed->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Bite(other);
    });
}

void Level206::Hop(engine::Transform* t) {
    if (t) engine::DOJump(t, t->position(), 20, 1, 0.5f);
}

engine::Task<> Level206::FirstCut(engine::Ref<Level206> self) {
    // The drag ends and the sword goes back before the halves appear, so the stroke that cut the
    // big slime does not carry on through them.
    levels::StopDragHere(self->sword.get());
    self->sword->ResetPosition();
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->slime), levels::ObjectOf(self->slime1_1));
    levels::Show(self->slime1_2, true);
    levels::Sfx(self->belirme);
    Hop(self->slime1_1->transform());
    Hop(self->slime1_2->transform());
    // The halves' hop takes 0.5 s, so they have landed by the time the sword and their triggers
    // are turned on.
    co_await engine::Delay(kHalvesImmuneMs);
    self->sword->setEnabled(true);
    self->slime1_1->setEnabled(true);
    self->slime1_2->setEnabled(true);
}

void Level206::CutHalf(const engine::Ref<TriggerEmitter>& half, const std::vector<engine::Ref<DraggableItem>>& pieces) {
    // A half with fewer than two pieces stays uncut, as both elements are used below.
    if (pieces.size() < 2) return;
    ExtensionMethods::ReplaceWith(levels::ObjectOf(half), levels::ObjectOf(pieces[0]));
    levels::Show(pieces[1], true);
    levels::Sfx(belirme);
    Hop(pieces[0]->transform());
    Hop(pieces[1]->transform());
}

// Compares the objects themselves, not their names. Pieces already eaten are skipped by the null
// test, and the loop goes over pointers to the two lists, so neither is copied.
bool Level206::IsSmallSlime(const engine::GameObject* o) const {
    for (const auto* pieces : {&slime1_1_children, &slime1_2_children})
        for (const auto& piece : *pieces)
            if (piece && piece->gameObject() == o) return true;
    return false;
}

void Level206::Bite(engine::Collider2D* other) {
    if (over || !other || !IsSmallSlime(other->gameObject())) return;
    Hop(slimeRed->transform());
    levels::Sfx(belirme);
    // The piece's entry in its list is left in place; IsSmallSlime and Help test each entry before
    // using it.
    engine::Destroy(other->gameObject());
    levels::Sfx(yemekYeme);
    // With kMeal at 4, the first three bites return here with cnt at 1, 2 and 3, and the fourth
    // goes on to the win.
    if (++cnt < kMeal) return;
    over = true;
    ExtensionMethods::ReplaceWith(levels::ObjectOf(slimeRed), slimeRed2);
    Win(1.5f, nullptr);
}

engine::Task<bool> Level206::GetHelp() { return Help(this); }

// A small slime already eaten is gone: its move is skipped.
engine::Task<bool> Level206::Help(engine::Ref<Level206> self) {
    auto moveTo = [self](engine::Transform* item, const engine::Ref<TriggerEmitter>& to) {
        if (item && to) engine::DOMove(item, to->transform()->position(), 1);
    };
    moveTo(self->sword->transform(), self->slime);
    // The sword takes up to 1 s to reach the slime and the halves then ignore it for another 1 s,
    // so the next stroke starts after 2 s.
    co_await engine::Delay(2000);
    moveTo(self->sword->transform(), self->slime1_1);
    co_await engine::Delay(1000);
    moveTo(self->sword->transform(), self->slime1_2);
    co_await engine::Delay(1500);
    // One list of all the pieces, those of the first half before those of the second, built once
    // the cuts have had their time.
    std::vector<engine::Ref<DraggableItem>> pieces = self->slime1_1_children;
    pieces.insert(pieces.end(), self->slime1_2_children.begin(), self->slime1_2_children.end());
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i]) moveTo(pieces[i]->transform(), self->slimeRed);
        // The wait after the last piece is longer: 1 s for its move and 1.5 s until the win make
        // 2.5 s, within these 3 s.
        co_await engine::Delay(i + 1 < pieces.size() ? 1000 : 3000);
    }
    co_return true;
}

}  // namespace game
