/*
 * Progress hangs on the hole's trigger: Start passes the name of whatever enters to Contact, which
 * first lets the shovel dig and from then on counts drops. Contact hands a counted drop either to
 * DropBack, which readies it for another trip, or to Pool, which plays the ending. holeDone,
 * dropCnt and over decide what a contact may do, so one that comes out of turn changes nothing.
 * Help moves the same objects onto the hole and lets those contacts do the work.
 */
#include "game/levels/Level211/Level211.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level211::Describe(engine::TypeBuilder<Level211>& t) {
    t.Base<LevelBase>()
        .Field("lioraNoNo", &Level211::lioraNoNo)
        .Field("digSound", &Level211::digSound)
        .Field("pickup", &Level211::pickup)
        .Field("suDamlama", &Level211::suDamlama)
        .Field("fall", &Level211::fall)
        .Field("hole", &Level211::hole)
        .Field("water", &Level211::water)
        .Field("kenzo", &Level211::kenzo)
        .Field("mask", &Level211::mask)
        .Field("showel", &Level211::showel)
        .Field("drop", &Level211::drop)
        .Field("lioraFaces", &Level211::lioraFaces)
        .Field("holeDone", &Level211::holeDone)
        .Field("dropCnt", &Level211::dropCnt);
}
ENGINE_REGISTER_COMPONENT(Level211);

void Level211::Start() {
    engine::Ref<Level211> self(this);
    levels::Sfx(lioraNoNo);
    drop->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->pickup);
    });
    hole->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other) engine::Forget(Contact(self, other->gameObject()->name()), "Level211 hole");
    });
}

engine::Task<> Level211::Contact(engine::Ref<Level211> self, std::string other) {
    if (!self->holeDone && other == "showel") {
        self->holeDone = true;
        if (auto* picture = self->hole->gameObject()->GetComponent<engine::Image>()) picture->setColor({1, 1, 1, 1});
        levels::Sfx(self->digSound);
    }
    // The shovel also gets here after digging and stops because of its name. A drop that arrives
    // before the digging is not counted.
    if (self->over || !self->holeDone || other != "drop") co_return;
    ++self->dropCnt;
    levels::Hide(self->drop);
    // The target comes from the count, not from the current scale: the third drop aims at 3 * 0.2
    // = 0.6 and the fifth at 1.0, even if an earlier tween is still running.
    engine::DOScale(self->water, self->dropCnt * kScalePerDrop, 0.6f);
    levels::Sfx(self->suDamlama);
    if (self->dropCnt == kDrops) {
        auto pool = Pool(self);
        co_await pool;
    } else {
        auto back = DropBack(self);
        co_await back;
    }
}

engine::Task<> Level211::Pool(engine::Ref<Level211> self) {
    // Set before the first wait, so Contact turns away whatever enters during the ending.
    self->over = true;
    co_await engine::Delay(1000);
    engine::DOMove(self->kenzo, self->water->position(), 1);
    engine::DOScale(self->kenzo, 0.7f, 1);
    levels::Sfx(self->fall);
    co_await engine::Delay(1000);
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(self->kenzo->gameObject()), self->mask);
    levels::SwapPair(self->lioraFaces);
    AudioManager::PlaySnap();
    self->Win(1, nullptr);
}

// The drop goes home hidden (whatever carried it there stops) and shows again a second later.
engine::Task<> Level211::DropBack(engine::Ref<Level211> self) {
    self->drop->dragging = false;
    // A move still running, such as the one Help starts, would pull the drop away from home again
    // after the reset.
    engine::Tweens::Kill(self->drop->transform());
    self->drop->ResetPosition();
    co_await engine::Delay(1000);
    levels::Show(self->drop, true);
}

engine::Task<bool> Level211::GetHelp() { return Help(this); }

engine::Task<bool> Level211::Help(engine::Ref<Level211> self) {
    engine::DOMove(self->showel->transform(), self->hole->transform()->position(), 1);
    co_await engine::Delay(2000);
    self->showel->ResetPosition();
    for (int i = 0; i < kDrops; ++i) {
        engine::DOMove(self->drop->transform(), self->hole->transform()->position(), 1);
        levels::Sfx(self->pickup);
        // 2100 ms cover the 1 s move and the 1 s DropBack keeps the drop hidden; the last 4000 ms
        // cover the move, the 2 s of Pool and the 1 s given to Win.
        co_await engine::Delay(i + 1 < kDrops ? 2100 : 4000);
    }
    co_return true;
}

}  // namespace game
