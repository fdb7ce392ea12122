/*
 * Trigger contacts light things and Update puts them out again. RockAt makes the fire, TorchAt
 * lights the torch at it, and Find, polled from Update, spends that flame on one hidden place.
 * Four finds therefore take four lightings, with a return to the fire between them. What is shown
 * on screen doubles as state: torchFire tells whether the torch burns, and the help reads fire and
 * torchFire to skip steps already played.
 */
#include "game/levels/Level138/Level138.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Distance.h"

namespace game {

void Level138::Describe(engine::TypeBuilder<Level138>& t) {
    t.Base<LevelBase>()
        .Field("flipon", &Level138::flipon)
        .Field("tasVurma", &Level138::tasVurma)
        .Field("belirme", &Level138::belirme)
        .Field("move", &Level138::move)
        .Field("torch", &Level138::torch)
        .Field("monster1", &Level138::monster1)
        .Field("monster2", &Level138::monster2)
        .Field("monster3", &Level138::monster3)
        .Field("exit", &Level138::exit)
        .Field("nonMaskParent", &Level138::nonMaskParent)
        .Field("chars", &Level138::chars)
        .Field("rock", &Level138::rock)
        .Field("fire", &Level138::fire)
        .Field("flintStone", &Level138::flintStone)
        .Field("mask", &Level138::mask)
        .Field("torchFire", &Level138::torchFire)
        .Field("cavePoses", &Level138::cavePoses);
}
ENGINE_REGISTER_COMPONENT(Level138);

void Level138::Start() {
    engine::Ref<Level138> self(this);
    rock->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->RockAt(other);
    });
    torch->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->TorchAt(other);
    });
}

void Level138::RockAt(engine::Collider2D* other) {
    if (!other || other->gameObject() != flintStone.tryGet()) return;
    ExtensionMethods::ReplaceWith(levels::ObjectOf(rock), fire);
    levels::Show(flintStone, false);
    levels::Sfx(tasVurma);
}

void Level138::TorchAt(engine::Collider2D* other) {
    // A burning torch passing over the fire again must not replay the hop and the sound.
    if (levels::Shown(torchFire)) return;
    if (!other || other->gameObject() != fire.tryGet()) return;
    levels::Show(mask, true);
    levels::Show(torchFire, true);
    engine::Transform* t = torch->transform();
    // The jump ends where it starts, so the torch hops 50 units up in place.
    engine::DOJump(t, t->position(), 50, 1, 0.4f);
    levels::Sfx(belirme);
}

void Level138::Update() {
    // The chain stops at the first find, so one flame counts for one place even where two are in
    // reach; monster1 is tried first and the exit last.
    Find(d1, monster1, true) || Find(d2, monster2, true) || Find(d3, monster3, true) || Find(d4, exit, false);
    if (!over && d1 && d2 && d3 && d4) LeaveThroughTheExit();
}

bool Level138::Find(bool& found, const engine::Ref<engine::Transform>& place, bool keepInSight) {
    if (found || !levels::Shown(torchFire) || !levels::Closer(*torch->transform(), *place, kFindDistance)) return false;
    // Without the new parent the monster would vanish together with the mask hidden below.
    if (keepInSight) place->SetParent(nonMaskParent.get());
    levels::Show(mask, false);
    levels::Show(torchFire, false);
    levels::Sfx(flipon);
    found = true;
    return true;
}

void Level138::LeaveThroughTheExit() {
    // Set first, because Update tests it and would otherwise start the walk again in the next
    // frame.
    over = true;
    for (const auto& c : chars) {
        // The callback holds the walker itself rather than the level, so it does not depend on the
        // level still being there.
        engine::Ref<engine::GameObject> walker(c->gameObject());
        engine::DOMove(c, exit->position(), 1).OnComplete([walker] {
            if (walker) walker->SetActive(false);
        });
    }
    levels::Sfx(move);
    Win(2, nullptr);
}

engine::Task<bool> Level138::GetHelp() { return Help(this); }

engine::Task<bool> Level138::Help(engine::Ref<Level138> self) {
    engine::Transform* t = self->torch->transform();
    t->SetAsLastSibling();
    if (!levels::Shown(self->fire)) {
        engine::DOMove(self->rock->transform(), self->fire->transform()->position(), 1);
        co_await engine::Delay(1100);
        if (!self) co_return true;
    }
    if (!levels::Shown(self->torchFire)) {
        engine::DOMove(t, self->fire->transform()->position(), 1);
        co_await engine::Delay(1300);
        if (!self) co_return true;
    }
    // Places already found are visited too, but Find ignores them and the torch stays lit. One
    // round takes 1600 + 1300 ms, so the four take 11.6 seconds; each wait is a little longer than
    // its move, which gives the triggers and Update time to react.
    for (int place : {0, 2, 1, 3}) {
        engine::DOMove(t, self->cavePoses.at(place)->position(), 1.5f).SetEase(engine::Ease::OutCubic);
        co_await engine::Delay(1600);
        if (!self) co_return true;
        engine::DOMove(t, self->fire->transform()->position(), 1);
        co_await engine::Delay(1300);
        if (!self) co_return true;
    }
    co_await engine::Delay(1700);
    co_return true;
}

}  // namespace game
