/*
 * Runs a stop-and-go walk against a turning watcher. OnTap starts or kills the walk tween, while
 * Update measures the time walked, flips the watcher and checks whether he sees the walk. The walk
 * ends in Arrive, which leads to the win, or in Spotted, which leads to the loss. Both set
 * _isDone, which switches Update off, and GetHelp uses the same flag to let the last walk run
 * unwatched.
 */
#include "game/levels/Level253/Level253.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kTurnSeconds = 3;
constexpr float kPirateScale = 0.6f;

}  // namespace

void Level253::Describe(engine::TypeBuilder<Level253>& t) {
    t.Base<LevelBase>()
        .Field("pirateLaugh2", &Level253::pirateLaugh2)
        .Field("swish", &Level253::swish)
        .Field("swish2", &Level253::swish2)
        .Field("tiptoe", &Level253::tiptoe)
        .Field("dizzy", &Level253::dizzy)
        .Field("_bush", &Level253::_bush)
        .Field("_pirate", &Level253::_pirate)
        .Field("_target", &Level253::_target)
        .Field("_people", &Level253::_people)
        .Field("_f1", &Level253::_f1)
        .Field("_f2", &Level253::_f2)
        .Field("_toucher", &Level253::_toucher)
        .Field("_arm1", &Level253::_arm1)
        .Field("_arm2", &Level253::_arm2)
        .Field("_isWalking", &Level253::_isWalking)
        .Field("_isDone", &Level253::_isDone)
        .Field("_timer", &Level253::_timer)
        .Field("_passedTime", &Level253::_passedTime)
        .Field("_rotateTimer", &Level253::_rotateTimer)
        .Field("_startDir", &Level253::_startDir);
}
ENGINE_REGISTER_COMPONENT(Level253);

void Level253::Start() {
    engine::Ref<Level253> self(this);
    levels::Sfx(pirateLaugh2);
    _toucher->onPress.AddListener([self] {
        if (self) self->OnTap();
    });
}

// The pirate's watch: he turns every 3 s, and a bush walking while he faces it is spotted.
void Level253::Update() {
    if (_isDone) return;
    const float dt = engine::Time::deltaTime();
    if (_isWalking) _passedTime += dt;
    _rotateTimer += dt;
    // The timer restarts from zero and drops any overshoot, so a turn comes at the first frame at
    // or after 3 s.
    if (_rotateTimer >= kTurnSeconds) {
        _rotateTimer = 0;
        _startDir = -_startDir;
        levels::Sfx(_startDir == 1 ? swish : swish2);
        engine::DOScaleX(_pirate->transform(), static_cast<float>(_startDir) * kPirateScale, 0.01f);
    }
    // Tested after the turn, so the new direction counts in the same frame: walking on as he turns
    // back is caught at once. _startDir begins at 1, so he faces the bush for 0 to 3 s, looks away
    // for 3 to 6 s, and so on.
    if (_startDir == 1 && _isWalking) Spotted();
}

void Level253::OnTap() {
    if (_isWalking) {
        _walk.Kill();
        _isWalking = false;
        return;
    }
    _isWalking = true;
    levels::Sfx(tiptoe);
    // Only the unwalked time is left, which with linear easing keeps the pace equal after each
    // stop. After 3 s of walking the rest takes 7 - 3 = 4 s. Using only the turned-away spells,
    // the 7 s split into 3 + 3 + 1, so the earliest arrival is about 16 s into the level.
    WalkTo(_timer - _passedTime);
}

void Level253::WalkTo(float seconds) {
    engine::Ref<Level253> self(this);
    _walk = engine::DOLocalMove(_bush->transform(), _target->transform()->localPosition(), seconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self] {
                    if (self) self->Arrive();
                });
}

// Caught walking: the bush stops, and no longer counts as walking, while the people jump up.
void Level253::Spotted() {
    _walk.Kill();
    _isWalking = false;
    _isDone = true;
    engine::Ref<Level253> self(this);
    engine::DOLocalMoveY(_people->transform(), 60, 1).OnComplete([self] {
        if (!self) return;
        engine::Log::Info("Level253: fail");
        self->Lose(nullptr);
    });
}

// The steps are nested so that each waits for the one before: 1 s for the people to rise, 1.5 s
// after the arm swap, and 1 s for the pirate to tip over. The win thus comes 3.5 s after the
// arrival.
void Level253::Arrive() {
    _isWalking = false;
    _isDone = true;
    engine::Ref<Level253> self(this);
    engine::DOLocalMoveY(_people->transform(), 90, 1).OnComplete([self] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(self->_arm1, self->_arm2);
        ExtensionMethods::WaitAndDo(self.get(), 1.5f, [self] {
            if (!self) return;
            ExtensionMethods::ReplaceWith(self->_f1, self->_f2);
            levels::Sfx(self->dizzy);
            engine::DOLocalRotate(self->_pirate->transform(), {0, 0, -60}, 1).OnComplete([self] {
                if (self) self->Win(nullptr);
            });
        });
    });
}

// The pirate turns away for good and the bush walks the rest in 2 s; a walk the player had
// started is stopped first, so that only this one reaches the pirate.
engine::Task<bool> Level253::GetHelp() {
    _toucher->interactable = false;
    // With Update switched off, neither a turn nor Spotted can interrupt the walk, whatever
    // _startDir still holds.
    _isDone = true;
    _walk.Kill();
    _isWalking = false;
    engine::DOScaleX(_pirate->transform(), -kPirateScale, 0.01f);
    WalkTo(2);
    return engine::FromResult(true);
}

}  // namespace game
