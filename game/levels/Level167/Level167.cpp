/*
 * Measures how long the lighter stays inside the smoke detector and turns that time into puffs of
 * smoke and finally the alarm. Entering stamps startTime, staying calls Held to compare the clock
 * with it, and leaving clears the puff flags. The candle only swaps its picture and has no part in
 * winning. Help reaches the same ending through Puff and SoundTheAlarm.
 */
#include "game/levels/Level167/Level167.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using ExtensionMethods::ReplaceWith;

void Level167::Describe(engine::TypeBuilder<Level167>& t) {
    t.Base<LevelBase>()
        .Field("horlama", &Level167::horlama)
        .Field("openDrawer", &Level167::openDrawer)
        .Field("lighterSound", &Level167::lighterSound)
        .Field("smokeAlarm", &Level167::smokeAlarm)
        .Field("bedside", &Level167::bedside)
        .Field("lighter", &Level167::lighter)
        .Field("candleOn", &Level167::candleOn)
        .Field("smokeDetector", &Level167::smokeDetector)
        .Field("lioras", &Level167::lioras)
        .Field("dorvins", &Level167::dorvins)
        .Field("smokeDetector2", &Level167::smokeDetector2)
        .Field("smoke", &Level167::smoke);
}
ENGINE_REGISTER_COMPONENT(Level167);

void Level167::Start() {
    levels::SfxInARow(horlama, 3);
    // Taken before a puff has moved the smoke, because Puff returns to this place each time.
    smokeSp = CanvasPlace::Of(smoke.get());
    engine::Ref<Level167> self(this);
    bedside->onPress.AddListener([self] {
        if (!self) return;
        levels::Show(self->lighter, true);
        levels::Sfx(self->openDrawer);
    });
    lighter->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (!self || !levels::Named(other, "candleOff")) return;
        ReplaceWith(other->gameObject(), self->candleOn);
        levels::Sfx(self->lighterSound);
    });
    smokeDetector->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        // Only entering sets the clock, so a lighter taken out and brought back is timed from
        // zero.
        if (self && levels::Named(other, "lighter")) self->startTime = engine::Time::time();
    });
    // Out before the alarm: the next hold counts from the start again.
    smokeDetector->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
        if (!self || self->over || !levels::Named(other, "lighter")) return;
        self->smoke1 = false;
        self->smoke2 = false;
    });
    smokeDetector->OnTriggerStay2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Held(other);
    });
}

void Level167::Puff() {
    // Put back first because the rise is relative: without this the third puff would begin 500
    // units too high, after two rises of 250.
    smoke->setPosition(smokeSp.World());
    engine::DOMoveY(smoke, 250, 0.5f).SetRelative().SetEase(engine::Ease::InSine);
}

void Level167::Held(engine::Collider2D* other) {
    if (over || !levels::Named(other, "lighter")) return;
    const float held = engine::Time::time() - startTime;
    // Tested from the longest time down, since a hold of 3.2 s passes all three limits. At 1.4 s
    // only the last test holds and gives the first puff; at 2.3 s the middle one gives the second.
    // The flags keep a puff from restarting on the next call.
    if (held > kAlarm) {
        over = true;
        Puff();
        SoundTheAlarm();
    } else if (!smoke2 && held > kSecondPuff) {
        smoke2 = true;
        Puff();
    } else if (!smoke1 && held > kFirstPuff) {
        smoke1 = true;
        smoke->gameObject()->SetActive(true);
        Puff();
    }
}

void Level167::SoundTheAlarm() {
    ReplaceWith(lioras.at(0), lioras.at(1));
    ReplaceWith(dorvins.at(0), dorvins.at(1));
    ReplaceWith(smokeDetector->gameObject(), smokeDetector2);
    levels::Sfx(smokeAlarm);
    Win(2, nullptr);
}

engine::Task<bool> Level167::GetHelp() { return Help(); }

// Keeps time with its own delays: the lighter takes 1 s to reach the detector, the first puff
// comes 2 s after it sets off, and the next two follow a second apart, the last together with the
// alarm.
engine::Task<bool> Level167::Help() {
    levels::Show(lighter, true);
    lighter->transform()->SetAsLastSibling();
    levels::Sfx(openDrawer);
    co_await engine::Delay(300);
    engine::DOMove(lighter->transform(), smokeDetector->transform()->position(), 1);
    co_await engine::Delay(2000);
    smoke->gameObject()->SetActive(true);
    Puff();
    co_await engine::Delay(1000);
    Puff();
    co_await engine::Delay(1000);
    Puff();
    SoundTheAlarm();
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
