/*
 * Handles three kinds of input that clear the way to the win: a swipe on the van, a hold on the
 * dirt and taps on the thieves. The hold is spread over callbacks and frames, with press and
 * release setting pressing_ and Update summing the time and fading the image. Each strike is a
 * coroutine of its own, so several shots can be in flight at once. The win is read from the
 * thieves' visibility and not from a counter.
 */
#include "game/levels/Level94/Level94.h"

#include "engine/time/Time.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Directions.h"

namespace game {
namespace {

const engine::Vector3 kVanDrive{-600, -450, 0};

}  // namespace

void Level94::Describe(engine::TypeBuilder<Level94>& t) {
    t.Base<LevelBase>()
        .Field("spell", &Level94::spell)
        .Field("crash", &Level94::crash)
        .Field("truckMoving", &Level94::truckMoving)
        .Field("van", &Level94::van)
        .Field("thiefs", &Level94::thiefs)
        .Field("thiefDeads", &Level94::thiefDeads)
        .Field("spellball", &Level94::spellball)
        .Field("dirth", &Level94::dirth)
        .Field("dirthImage", &Level94::dirthImage);
}
ENGINE_REGISTER_COMPONENT(Level94);

void Level94::Start() {
    // Looked up once and kept; each later use tests it, so dirt without a sound source still
    // works.
    dirthAS_ = engine::Ref<engine::AudioSource>(dirth->gameObject()->GetComponent<engine::AudioSource>());
    engine::Ref<Level94> self(this);
    for (size_t i = 0; i < thiefs.size(); ++i)
        thiefs[i]->onPress.AddListener([self, i] {
            if (self) engine::Forget(Strike(self, i, true), "Level94 strike");
        });
    van->onSwiped.AddListener([self] {
        if (!self) return;
        // Set here and not in DriveVanOff, as the mark that the player moved the van; the help
        // then leaves it where it is.
        self->vanMoved_ = true;
        self->DriveVanOff();
    });
    dirth->onPress.AddListener([self] {
        if (!self) return;
        self->pressing_ = true;
        // Each hold starts from zero, so short presses do not add up.
        self->passedpressingTime_ = 0;
        if (self->dirthAS_) self->dirthAS_->Play();
    });
    dirth->onRelease.AddListener([self] {
        if (!self) return;
        self->pressing_ = false;
        engine::DOFade(self->dirthImage, 1, 0.1f);
        self->passedpressingTime_ = 0;
        if (self->dirthAS_) self->dirthAS_->Stop();
    });
}

void Level94::DriveVanOff() {
    // An offset and not a place: a van at (100, 200, 0) ends at (-500, -250, 0).
    engine::DOMove(van->transform(), kVanDrive, 1).SetRelative();
    levels::Sfx(truckMoving);
}

void Level94::RubDirtAway() {
    dirth->gameObject()->SetActive(false);
    AudioManager::PlayHint();
}

void Level94::Update() {
    if (!pressing_) return;
    const float dt = engine::Time::deltaTime();
    passedpressingTime_ += dt;
    // The target opacity falls linearly with the time held: after 0.75 s it is 1 - 0.75 / 1.5 =
    // 0.5. Each fade lasts about one frame, so the image keeps up with the hold.
    engine::DOFade(dirthImage, static_cast<float>(1 - passedpressingTime_ / kRubSeconds), dt);
    if (passedpressingTime_ >= kRubSeconds) {
        // Ends the counting before the dirt is hidden, so that Update does not finish the same
        // hold again in the next frame.
        pressing_ = false;
        RubDirtAway();
    }
}

// A struck thief is hidden, so he cannot be tapped again; the ball copy stays, hidden.
engine::Task<> Level94::Strike(engine::Ref<Level94> self, size_t thief, bool check) {
    engine::GameObject* ball = engine::Instantiate(self->spellball.get(), self->spellball->transform()->parent());
    engine::Ref<engine::GameObject> shot(ball);
    const engine::Vector3 at = self->thiefs[thief]->transform()->position();
    // Target minus start gives the direction of flight, so the ball is turned before it is shown
    // and moved.
    levels::PointRight(*shot->transform(), at - shot->transform()->position());
    shot->SetActive(true);
    engine::DOMove(shot->transform(), at, 1);
    levels::Sfx(self->spell);
    co_await engine::Delay(1000);
    // thiefDeads is matched to thiefs by index and needs an entry for each. The swap must come
    // before Check, which counts a visible thief as still standing.
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(self->thiefs[thief]->gameObject()),
                                  self->thiefDeads.at(thief));
    levels::Sfx(self->crash);
    shot->SetActive(false);
    if (check) self->Check();
}

void Level94::Check() {
    for (const auto& thief : thiefs)
        if (levels::Shown(thief)) return;
    Win(1, nullptr);
}

engine::Task<bool> Level94::GetHelp() { return Help(this); }

engine::Task<bool> Level94::Help(engine::Ref<Level94> self) {
    if (!self->vanMoved_) {
        levels::Sfx(self->truckMoving);
        engine::DOMove(self->van->transform(), kVanDrive, 1).SetRelative();
        co_await engine::Delay(1000);
    }
    if (levels::Shown(self->dirth)) {
        if (self->dirthAS_) self->dirthAS_->Play();
        // The help rubs for a fixed 500 ms and does not go through pressing_, so the dirt does not
        // fade first.
        co_await engine::Delay(500);
        self->RubDirtAway();
    }
    for (size_t i = 0; i < self->thiefs.size(); ++i) {
        if (levels::Shown(self->thiefDeads.at(i))) continue;
        co_await engine::Delay(300);
        // Awaited, so the thieves fall one after another, and passed false, so that the win comes
        // once, after the loop.
        co_await Strike(self, i, false);
    }
    self->Win(1, nullptr);
    co_return true;
}

}  // namespace game
