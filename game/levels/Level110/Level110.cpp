/*
 * Pits a looping punch routine against a hero whose facing records where he stands. Swipes go
 * through MoveTo, which sets place and facing together; BulkAction alternates Punch and Stand and
 * asks CheckDone after each punch whether the level is decided. The flag done_ ends the loop, and
 * helpUsed_ lets the help overrule a loss that is already on its way.
 */
#include "game/levels/Level110/Level110.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level110::Describe(engine::TypeBuilder<Level110>& t) {
    t.Base<LevelBase>()
        .Field("punch", &Level110::punch)
        .Field("blip", &Level110::blip)
        .Field("hulkRoar", &Level110::hulkRoar)
        .Field("powerman", &Level110::powerman)
        .Field("powermanNextPos", &Level110::powermanNextPos)
        .Field("bulks", &Level110::bulks);
}
ENGINE_REGISTER_COMPONENT(Level110);

void Level110::Start() {
    // Taken before any swipe can move him, since this is the place option 0 brings him back to.
    startPos_ = CanvasPlace::Of(powerman->transform());
    engine::Ref<Level110> self(this);
    powerman->swipeOptions.at(1).onSwiped.AddListener([self] {
        if (self) self->MoveTo(self->powermanNextPos->position(), 1);
    });
    powerman->swipeOptions.at(0).onSwiped.AddListener([self] {
        if (self) self->MoveTo(self->startPos_.World(), -1);
    });
    engine::Forget(BulkAction(self), "Level110 giant");
}

void Level110::MoveTo(engine::Vector3 place, float facing) {
    powerman->transform()->setPosition(place);
    // The x scale is more than looks: CheckDone reads it as the hero's side, so it must be exactly
    // 1 or -1 and change along with the position.
    powerman->transform()->setLocalScale({facing, 1, 1});
    levels::Sfx(blip);
}

engine::Task<> Level110::Wait() {
    co_await engine::Delay(1500);
    while (engine::Time::timeScale() == 0) co_await engine::Delay(300);
}

void Level110::Punch(size_t pose) {
    ExtensionMethods::ReplaceWith(bulks.at(0), bulks.at(pose));
    if (engine::Transform* body = bulks.at(0)->transform()->parent())
        engine::DOShakePosition(body, 0.8f, 5, 10, 90, false, true);
    levels::Sfx(punch);
    levels::Sfx(hulkRoar);
}

void Level110::Stand(size_t pose) {
    ExtensionMethods::ReplaceWith(bulks.at(pose), bulks.at(0));
    engine::Transform* standing = bulks.at(0)->transform();
    const engine::Vector3 s = standing->localScale();
    // Mirrors the standing pose on each return, so that he faces the other way before the next
    // punch; two returns restore the first facing.
    standing->setLocalScale({-s.x, s.y, 0});
}

engine::Task<> Level110::BulkAction(engine::Ref<Level110> self) {
    // Unpaused, the punches fall at about 1.5, 4.5, 7.5 and 10.5 s, on sides -1, 1, -1, 1, so the
    // fourth dodge can win at 10.5 s at the earliest.
    while (!self->done_) {
        co_await Wait();
        self->Punch(1);
        if (self->CheckDone(-1)) co_return;
        co_await Wait();
        self->Stand(1);
        co_await Wait();
        self->Punch(2);
        if (self->CheckDone(1)) co_return;
        co_await Wait();
        self->Stand(2);
    }
}

bool Level110::CheckDone(int side) {
    if (powerman->transform()->localScale().x != static_cast<float>(side)) {
        // Dodges one to three return false and the loop goes on; the fourth raises cnt_ to 4 and
        // wins.
        if (++cnt_ < 4) return false;
        done_ = true;
        Win(1, nullptr);
        return true;
    }
    // A hit after the level was decided, as by the help, must not start a loss.
    if (done_) return false;
    done_ = true;
    engine::Ref<Level110> self(this);
    ExtensionMethods::WaitAndDo(self, 0.3f, [self] {
        if (!self) return;
        self->powerman->transform()->setEulerAngles({0, 0, 90});
        ExtensionMethods::WaitAndDo(self, 1, [self] {
            // The loss falls due 1.3 s after the hit, and help used in that time cancels it.
            if (self && !self->helpUsed_) self->Lose(1, nullptr);
        });
    });
    return true;
}

engine::Task<bool> Level110::GetHelp() {
    done_ = true;
    helpUsed_ = true;
    Win(1, nullptr);
    co_return true;
}

}  // namespace game
