/*
 * Plays a sound while xray is near either of two spells and wins once both have been found, in
 * either order. Update measures the distances every frame and keeps the finds in done1_ and
 * done2_. Snore, started by Start, plays the opening sounds and fetches the audio source that
 * Update drives.
 */
#include "game/levels/Level90/Level90.h"

#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Distance.h"

namespace game {
namespace {

// At a distance of 80 the sound plays but the spell is not yet found; at 40 both hold.
constexpr float kHearing = 100;
constexpr float kFinding = 50;

}  // namespace

void Level90::Describe(engine::TypeBuilder<Level90>& t) {
    t.Base<LevelBase>()
        .Field("horlama", &Level90::horlama)
        .Field("lokiLaugh", &Level90::lokiLaugh)
        .Field("xray", &Level90::xray)
        .Field("blueSpell", &Level90::blueSpell)
        .Field("purpleSpell", &Level90::purpleSpell);
}
ENGINE_REGISTER_COMPONENT(Level90);

void Level90::Start() { engine::Forget(Snore(this), "Level90 start"); }

engine::Task<> Level90::Snore(engine::Ref<Level90> self) {
    levels::Sfx(self->horlama);
    levels::Sfx(self->lokiLaugh);
    self->xrayAS_ = engine::Ref<engine::AudioSource>(self->xray->gameObject()->GetComponent<engine::AudioSource>());
    // The clip length in seconds becomes milliseconds, 2.5 s giving 2500, so each snore starts as
    // the one before it ends.
    const int snoreMs = static_cast<int>(self->horlama.length() * 1000);
    co_await engine::Delay(snoreMs);
    levels::Sfx(self->horlama);
    co_await engine::Delay(snoreMs);
    levels::Sfx(self->horlama);
    co_await engine::Delay(snoreMs);
}

// The tests run on during the help and after the win: the sound keeps following the viewer.
void Level90::Update() {
    const bool near = levels::Closer(*xray, *blueSpell, kHearing) || levels::Closer(*xray, *purpleSpell, kHearing);
    // Without an audio source on xray the finds still count, only silently. Play is called just
    // when nothing is playing, so the clip is not started afresh every frame.
    if (xrayAS_) {
        if (!near)
            xrayAS_->Stop();
        else if (!xrayAS_->isPlaying())
            xrayAS_->Play();
    }
    if (!done1_ && levels::Closer(*xray, *blueSpell, kFinding)) {
        done1_ = true;
        if (done2_) Win(1, nullptr);
    }
    // Whichever find comes second asks for the win; with both in the same frame, this branch does.
    if (!done2_ && levels::Closer(*xray, *purpleSpell, kFinding)) {
        done2_ = true;
        if (done1_) Win(1, nullptr);
    }
}

engine::Task<bool> Level90::GetHelp() { return Help(this); }

engine::Task<bool> Level90::Help(engine::Ref<Level90> self) {
    self->xray->SetAsLastSibling();
    engine::DOMove(self->xray, self->blueSpell->position(), 1);
    // The move takes 1 s, which leaves xray resting on the blue spell for half a second.
    co_await engine::Delay(1500);
    engine::DOMove(self->xray, self->purpleSpell->position(), 1);
    self->Win(1.5f, nullptr);
    co_return true;
}

}  // namespace game
