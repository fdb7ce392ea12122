/*
 * Uses one door as both a button and a draggable item, and switches between the two roles as the
 * level advances. A knock turns the button off and the drag on; `Update` watches the drag height,
 * and `Opening` then decides from the door's height whether the man falls or the door closes for
 * another try. `GetHelp` raises the door with a tween and ends in the same `Opening`.
 */
#include "game/families/tricky/LevelTricky2.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky2::Describe(engine::TypeBuilder<LevelTricky2>& t) {
    t.Base<LevelBase>()
        .Field("doorSound", &LevelTricky2::doorSound)
        .Field("doorOpenSound", &LevelTricky2::doorOpenSound)
        .Field("doorCloseSound", &LevelTricky2::doorCloseSound)
        .Field("fallSound", &LevelTricky2::fallSound)
        .Field("door", &LevelTricky2::door)
        .Field("doorDI", &LevelTricky2::doorDI)
        .Field("doorOpen", &LevelTricky2::doorOpen)
        .Field("doorRefPos", &LevelTricky2::doorRefPos)
        .Field("mans", &LevelTricky2::mans);
}
ENGINE_REGISTER_COMPONENT(LevelTricky2);

float LevelTricky2::DoorY() const { return door->transform()->position().y; }

void LevelTricky2::Start() {
    // Taken once, so the lock height stays fixed: a door that starts at 200 locks once it is above
    // 250.
    doorStartPosY = DoorY();
    engine::Ref<LevelTricky2> self(this);
    door->onPress.AddListener([self] {
        if (self) self->Knock();
    });
}

void LevelTricky2::ShakeDoor() {
    engine::DOShakeAnchorPos(door->gameObject()->rectTransform(), 0.2f, 10, 4, 90, false, true).SetLoops(2);
}

void LevelTricky2::Knock() {
    Sfx(doorSound);
    // The button stays off until `Opening` closes the door, so a second knock cannot start another
    // timer meanwhile.
    door->setEnabled(false);
    doorDI->setEnabled(true);
    ShakeDoor();
    engine::Ref<LevelTricky2> self(this);
    ExtensionMethods::WaitAndDo(self, 3, [self] { self->Opening(false); });
}

void LevelTricky2::Update() {
    if (!doorDI->enabled() || !doorDI->dragging) return;
    if (DoorY() <= doorStartPosY + LockRise) return;
    door->setEnabled(false);
    doorDI->Disable();
    // Ends 50 above the mark, which satisfies the height test in `Opening`: with the mark at 400
    // the door rests at 450.
    engine::DOMoveY(door->transform(), doorRefPos->position().y + LockRise, 0.5f);
}

void LevelTricky2::Opening(bool byHelp) {
    levels::Show(doorOpen, true);
    Sfx(doorOpenSound);
    levels::Show(mans.at(0), true);
    engine::Ref<LevelTricky2> self(this);
    if (!done && DoorY() > doorRefPos->position().y) {
        done = true;
        ExtensionMethods::WaitAndDo(self, 0.5f, [self] {
            ExtensionMethods::ReplaceWith(self->mans.at(0), self->mans.at(1));
            Sfx(self->fallSound);
            self->Win(1, nullptr);
        });
        // Leaves before the closing timer is set, so a won level keeps its door open.
        return;
    }
    ExtensionMethods::WaitAndDo(self, 2, [self, byHelp] {
        levels::Show(self->mans.at(0), false);
        levels::Show(self->doorOpen, false);
        Sfx(self->doorCloseSound);
        self->door->setEnabled(true);
        // After a knock the drag goes off again and needs a new knock; after help it is left as it
        // was.
        if (!byHelp) self->doorDI->setEnabled(false);
    });
}

engine::Task<bool> LevelTricky2::GetHelp() { return Help(this); }

engine::Task<bool> LevelTricky2::Help(engine::Ref<LevelTricky2> self) {
    if (self->done) co_return false;
    Sfx(self->doorSound);
    self->ShakeDoor();
    // Starts after 1 s and lasts 1 s, so the door is up at 2 s, one second before `Opening`
    // measures it.
    engine::DOMoveY(self->door->transform(), 300, 1).SetRelative().SetDelay(1);
    ExtensionMethods::WaitAndDo(self, 3, [self] { self->Opening(true); });
    // Covers the 3 s before `Opening` and the 2 s it may wait before closing.
    co_await engine::Delay(5000);
    co_return true;
}

}  // namespace game
