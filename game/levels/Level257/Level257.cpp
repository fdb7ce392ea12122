/*
 * Runs two independent tasks against one deadline. Start plays the rain, sets the sway going and
 * connects the two trigger emitters to OnRope and OnBucket. An accepted contact hides the dragged
 * object, swaps a character for its second picture and calls CheckWin, which counts the finished
 * tasks in steps. Update keeps the deadline until OnRope sets _isTied. Help only moves the rope
 * and the bucket, so it relies on the same contacts to finish each task.
 */
#include "game/levels/Level257/Level257.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kSecondsToTie = 5;

}  // namespace

void Level257::Describe(engine::TypeBuilder<Level257>& t) {
    t.Base<LevelBase>()
        .Field("rain", &Level257::rain)
        .Field("boing", &Level257::boing)
        .Field("disgust", &Level257::disgust)
        .Field("pop", &Level257::pop)
        .Field("_liora1", &Level257::_liora1)
        .Field("_liora2", &Level257::_liora2)
        .Field("_dorvin1", &Level257::_dorvin1)
        .Field("_dorvin2", &Level257::_dorvin2)
        .Field("_rope", &Level257::_rope)
        .Field("_bucket", &Level257::_bucket)
        .Field("_man", &Level257::_man)
        .Field("_girl", &Level257::_girl)
        .Field("_swayElement", &Level257::_swayElement)
        .Field("steps", &Level257::steps)
        .Field("_isTied", &Level257::_isTied)
        .Field("_timer", &Level257::_timer)
        .Field("swingAngle", &Level257::swingAngle)
        .Field("swingDistance", &Level257::swingDistance)
        .Field("swingDuration", &Level257::swingDuration);
}
ENGINE_REGISTER_COMPONENT(Level257);

void Level257::Start() {
    if (auto* audio = AudioManager::instance()) audio->Play(rain, true, true);
    // Read before StartSwing, which builds its target from it: with the default swingDistance of
    // 20 the element moves between _initialX and _initialX + 20.
    _initialX = _swayElement->anchoredPosition().x;
    StartSwing();
    engine::Ref<Level257> self(this);
    _girl->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBucket(other);
    });
    _man->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnRope(other);
    });
}

// Both tweens share one duration and ease, so tilt and shift stay in step. They loop without end;
// at the default swingDuration of 1 a full there-and-back takes 2 s.
void Level257::StartSwing() {
    engine::DOLocalRotate(_swayElement.get(), {0, 0, swingAngle}, swingDuration)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
    engine::DOAnchorPosX(_swayElement.get(), _initialX + swingDistance, swingDuration)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
}

// The wind takes an untied Dorvin every time 5 s have passed.
void Level257::Update() {
    if (_isTied) return;
    _timer += engine::Time::deltaTime();
    if (_timer <= kSecondsToTie) return;
    _timer = 0;
    FlyAway();
}

void Level257::FlyAway() {
    levels::Sfx(boing);
    engine::DOAnchorPos(_dorvin1.get(), {300, 150}, 1.5f).SetRelative().SetEase(engine::Ease::OutCubic);
    // FastBeyond360 keeps the full turn; a rotation by the shortest way would treat 360 degrees as
    // no turn at all.
    engine::DOLocalRotate(_dorvin1.get(), {0, 0, 360}, 1.5f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutCubic);
    Lose(nullptr);
}

void Level257::OnRope(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1")) return;
    levels::Show(engine::Ref<engine::GameObject>(other->gameObject()), false);
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(_dorvin1->gameObject()), _dorvin2);
    levels::Sfx(pop);
    // Ends the countdown in Update. The bucket has no such effect, so the rope alone decides
    // whether the deadline still runs.
    _isTied = true;
    CheckWin();
}

void Level257::OnBucket(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag2")) return;
    levels::Show(engine::Ref<engine::GameObject>(other->gameObject()), false);
    ExtensionMethods::ReplaceWith(_liora1, _liora2);
    levels::Sfx(disgust);
    CheckWin();
}

void Level257::CheckWin() {
    // The old value is tested: the first task finds 0 and returns, the second finds 1 and wins, in
    // either order. A later call finds 2 or more and cannot win again.
    if (steps++ != 1) return;
    ExtensionMethods::Stop(rain);
    Win(nullptr);
}

engine::Task<bool> Level257::GetHelp() { return Help(this); }

engine::Task<bool> Level257::Help(engine::Ref<Level257> self) {
    ExtensionMethods::Stop(self->rain);
    // The target is a local position, so the rope and Dorvin need parents that share one local
    // space.
    engine::DOLocalMove(self->_rope->transform(), self->_dorvin1->localPosition(), 1);
    co_await engine::Delay(1000);
    // The level may be gone after the wait, so self is tested before it is used again.
    if (!self) co_return false;
    engine::DOLocalMove(self->_bucket->transform(), self->_liora1->transform()->localPosition(), 1);
    co_return true;
}

}  // namespace game
