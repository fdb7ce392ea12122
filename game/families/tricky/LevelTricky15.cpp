/*
 * Polls the three draggable items once a frame and runs the matching drag check while one of them
 * is held. A check that finds its item close enough to its mark ends the drag, snaps the item to
 * the mark and starts the next step. `daggerDone` keeps the bottle from filling before the cut,
 * and the filled bottle comes into play through `Fill`. `GetHelp` replaces the drags with tweens
 * but goes through the same `Fill` and `Drink`, so a change to either affects both paths.
 */
#include "game/families/tricky/LevelTricky15.h"

#include "engine/tween/TransformTweens.h"
#include "game/families/tricky/TrickyRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

namespace {

// Also asks for an active, enabled item, so a handler that disables its item is not entered again
// on later frames.
bool Dragged(const engine::Ref<DraggableItemV2>& item) { return item->isActiveAndEnabled() && item->dragging; }

engine::Vector3 At(const engine::Ref<engine::Transform>& t) { return t->position(); }
engine::Vector3 At(const engine::Ref<DraggableItemV2>& item) { return item->transform()->position(); }

}  // namespace

void LevelTricky15::Describe(engine::TypeBuilder<LevelTricky15>& t) {
    t.Base<LevelBase>()
        .Field("electric", &LevelTricky15::electric)
        .Field("sword", &LevelTricky15::sword)
        .Field("belirme", &LevelTricky15::belirme)
        .Field("kanIcme", &LevelTricky15::kanIcme)
        .Field("disappear2", &LevelTricky15::disappear2)
        .Field("dracLaugh", &LevelTricky15::dracLaugh)
        .Field("scar", &LevelTricky15::scar)
        .Field("blood", &LevelTricky15::blood)
        .Field("dagger", &LevelTricky15::dagger)
        .Field("bottle", &LevelTricky15::bottle)
        .Field("bottleBlood", &LevelTricky15::bottleBlood)
        .Field("dracula", &LevelTricky15::dracula)
        .Field("dracula2", &LevelTricky15::dracula2)
        .Field("borricks", &LevelTricky15::borricks)
        .Method("DaggerBeginDrag", &LevelTricky15::DaggerBeginDrag)
        .Method("DaggerDrag", &LevelTricky15::DaggerDrag)
        .Method("BottleDrag", &LevelTricky15::BottleDrag)
        .Method("BloodBottleDrag", &LevelTricky15::BloodBottleDrag);
}
ENGINE_REGISTER_COMPONENT(LevelTricky15);

void LevelTricky15::Start() { engine::Forget(Crackle(this), "LevelTricky15 crackle"); }

// Static, with the reference as a parameter: the coroutine keeps its own copy and can test after
// the wait whether the level still exists.
engine::Task<> LevelTricky15::Crackle(engine::Ref<LevelTricky15> self) {
    Sfx(self->electric);
    // The clip length is in seconds and the delay in milliseconds: a 1.5 s clip waits 1500 ms, so
    // the second crackle starts as the first ends.
    co_await engine::Delay(static_cast<int>(self->electric.length() * 1000));
    if (self) Sfx(self->electric);
}

void LevelTricky15::LateUpdate() {
    // The toolkit has no drag-step event: a drag step is a frame of the drag, once the item moved.
    if (Dragged(dagger)) DaggerDrag();
    if (Dragged(bottle)) BottleDrag();
    if (Dragged(bottleBlood)) BloodBottleDrag();
}

void LevelTricky15::DaggerBeginDrag() {}

void LevelTricky15::DaggerDrag() {
    if (daggerDone || !tricky::Within(At(dagger), At(scar), CutDistance)) return;
    Sfx(sword);
    // Stops the cut from repeating on later drag frames and lets `BottleDrag` through.
    daggerDone = true;
    dagger->dragging = false;
    dagger->transform()->setPosition(At(scar));
    scar->gameObject()->SetActive(true);
}

void LevelTricky15::Bob(const engine::Ref<DraggableItemV2>& item, float rise, float seconds, int plays) {
    // The rise is relative and each play reverses the last, so an even count brings the item back
    // to its starting height. With 4 plays of 0.2 s it goes up and down twice in 0.8 s.
    engine::DOMoveY(item->transform(), rise, seconds).SetRelative().SetLoops(plays, engine::LoopType::Yoyo);
}

void LevelTricky15::Fill(float bobSeconds, std::function<void()> then) {
    Bob(bottle, 15, 0.2f, 4);
    Sfx(belirme);
    engine::Ref<LevelTricky15> self(this);
    // One second outlasts the 0.8 s bob, so the empty bottle is at rest when it is swapped.
    ExtensionMethods::WaitAndDo(self, 1, [self, bobSeconds, then] {
        ExtensionMethods::ReplaceWith(self->bottle->gameObject(), self->bottleBlood->gameObject());
        self->bottleBlood->transform()->setPosition(At(self->blood));
        self->blood->gameObject()->SetActive(false);
        // Two plays, up 20 and back down, so `then` runs after twice `bobSeconds`: 1 s for 0.5,
        // 1.2 s for 0.6.
        engine::DOMoveY(self->bottleBlood->transform(), 20, bobSeconds)
            .SetRelative()
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([self, then] {
                // `BottleDrag` passes an empty function, and calling an empty `std::function`
                // throws, so it is tested along with the level.
                if (self && then) then();
            });
    });
}

void LevelTricky15::BottleDrag() {
    if (!daggerDone || !tricky::Within(At(bottle), At(blood), FillDistance)) return;
    bottle->dragging = false;
    // With the item disabled, `LateUpdate` stops calling this method, so `Fill` starts once for
    // the drag.
    bottle->setEnabled(false);
    bottle->transform()->setPosition(At(blood));
    Fill(0.5f, {});
}

void LevelTricky15::BloodBottleDrag() {
    if (!tricky::Within(At(bottleBlood), At(dracula), DrinkDistance)) return;
    Sfx(kanIcme);
    bottleBlood->dragging = false;
    bottleBlood->setEnabled(false);
    bottleBlood->transform()->setPosition(At(dracula));
    engine::Ref<LevelTricky15> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self] { self->Drink(); });
}

// Common ending of the player's drag and of `GetHelp`; it expects the filled bottle to be at
// Dracula already, because the empty one is put back at that spot before its reset.
void LevelTricky15::Drink() {
    ExtensionMethods::ReplaceWith(bottleBlood->gameObject(), bottle->gameObject());
    bottle->transform()->setPosition(At(bottleBlood));
    ExtensionMethods::ReplaceWith(dracula->parent()->gameObject(), dracula2);
    bottle->ResetPosition();
    ExtensionMethods::Play(dracLaugh, 0.5f);
    engine::Ref<LevelTricky15> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self] {
        ExtensionMethods::ReplaceWith(self->borricks.at(0), self->borricks.at(1));
        engine::DOMoveX(self->borricks.at(1)->transform(), 300, 1.5f).SetRelative();
        Sfx(self->disappear2);
        self->Win(1.5f, nullptr);
    });
}

// Returns a finished task at once while the chain still runs. The dagger takes 1 s, the bottle 1
// s, the fill 1 s plus a 1.2 s bob, and the last move 1 s, so `Drink` comes about 5.2 s after the
// call.
engine::Task<bool> LevelTricky15::GetHelp() {
    engine::Ref<LevelTricky15> self(this);
    engine::DOMove(dagger->transform(), At(scar), 1).OnComplete([self] {
        if (!self) return;
        Sfx(self->sword);
        self->scar->gameObject()->SetActive(true);
        engine::DOMove(self->bottle->transform(), At(self->blood), 1).OnComplete([self] {
            if (!self) return;
            self->Fill(0.6f, [self] {
                // The level needs no test here, since `Fill` checks it just before calling this
                // function.
                engine::DOMove(self->bottleBlood->transform(), At(self->dracula), 1).OnComplete([self] {
                    if (!self) return;
                    Sfx(self->kanIcme);
                    self->Drink();
                });
            });
        });
    });
    return engine::FromResult(true);
}

}  // namespace game
