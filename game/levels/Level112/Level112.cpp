/*
 * Casts copies of a hidden ball and judges each by its size when it lands. A tap goes through
 * CreateSpellball, which enforces the pause, to Cast, while the help calls Cast directly and so
 * skips the pause. The tween's completion calls Arrive, which wins or not and destroys the ball
 * either way. Meanwhile Update watches the latest ball, kept in spellball_instance, for the first
 * pinch.
 */
#include "game/levels/Level112/Level112.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/PinchableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level112::Describe(engine::TypeBuilder<Level112>& t) {
    t.Base<LevelBase>()
        .Field("spellSound", &Level112::spellSound)
        .Field("potionExplode", &Level112::potionExplode)
        .Field("oldmanLaugh", &Level112::oldmanLaugh)
        .Field("bulutAppear", &Level112::bulutAppear)
        .Field("spellball", &Level112::spellball)
        .Field("targetPos", &Level112::targetPos)
        .Field("bulks", &Level112::bulks)
        .Field("powermanFaces", &Level112::powermanFaces)
        .Field("powerman", &Level112::powerman);
}
ENGINE_REGISTER_COMPONENT(Level112);

void Level112::Start() {
    engine::Ref<Level112> self(this);
    powerman->onPress.AddListener([self] {
        if (self) self->CreateSpellball();
    });
}

// The first cast of the scene is never held back, however soon after the game's start it comes.
void Level112::CreateSpellball() {
    const double now = engine::Time::timeAsDouble();
    // After a cast at 10 s, a tap at 12 s is ignored and one at 13.3 s casts again. The pause
    // outlasts the 3 s flight, so a tapped ball has normally landed before the next tap can cast.
    if (castYet_ && now - lastBall < kCastPause) return;
    castYet_ = true;
    lastBall = now;
    levels::Sfx(spellSound);
    Cast();
}

// Each ball settles its own arrival, so a ball cast meanwhile (the help's) is left flying.
void Level112::Cast() {
    engine::Ref<engine::GameObject> ball(engine::Instantiate(spellball.get(), spellball->transform()->parent()));
    spellball_instance = ball;
    ball->SetActive(true);
    engine::Ref<Level112> self(this);
    engine::DOMove(ball->transform(), targetPos->position(), kFlightSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, ball] {
            if (self) self->Arrive(ball);
        });
}

void Level112::Arrive(const engine::Ref<engine::GameObject>& ball) {
    if (!ball) return;
    // The size at landing decides, and it must exceed the limit: a ball at exactly 2.5 merely
    // bursts.
    if (ball->transform()->localScale().x > kWinningScale) {
        ExtensionMethods::ReplaceWith(bulks.at(0), bulks.at(1));
        ExtensionMethods::ReplaceWith(powermanFaces.at(0), powermanFaces.at(1));
        ExtensionMethods::Play(oldmanLaugh, 0.5f);
        Win(1.5f, nullptr);
    }
    levels::Sfx(potionExplode);
    engine::Destroy(ball.get());
}

void Level112::Update() {
    if (bulutAppearPlayed || !spellball_instance) return;
    auto* pinch = spellball_instance->GetComponent<PinchableItem>();
    if (pinch && pinch->IsPressing()) {
        // Never reset, so the sound marks the first pinch of the level, not the first pinch of
        // each ball.
        bulutAppearPlayed = true;
        levels::Sfx(bulutAppear);
    }
}

engine::Task<bool> Level112::GetHelp() { return Help(this); }

// Answers false while its ball still flies; the ball's arrival wins half a second later.
engine::Task<bool> Level112::Help(engine::Ref<Level112> self) {
    levels::Sfx(self->spellSound);
    self->Cast();
    // Held separately because a tap during the wait can put another ball into spellball_instance.
    engine::Ref<engine::GameObject> ball = self->spellball_instance;
    co_await engine::Delay(500);
    if (!self) co_return false;
    levels::Sfx(self->bulutAppear);
    // Scale 3 is above kWinningScale, so Arrive will count this ball as a win.
    if (ball) ball->transform()->setLocalScale({3, 3, 0});
    co_await engine::Delay(2000);
    co_return false;
}

}  // namespace game
