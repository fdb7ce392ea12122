/*
 * Turns swipes into timed rubs: a swipe switches the swipe area off, plays both hands' movement,
 * and a second later shows smoke, tests for the fire and raises _count. PerformStepAsync is that
 * single step for the player and for Help alike, so _count and fireLit_ carry over between them.
 * While helpRunning_ is set, a rub that ends leaves the swipe area off.
 */
#include "game/levels/Level244/Level244.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// To `first`, then to `second`, half a second each.
void RubBetween(engine::Transform* hand, const engine::Ref<engine::GameObject>& first,
                const engine::Ref<engine::GameObject>& second) {
    engine::Ref<engine::Transform> h(hand);
    // The markers' local positions are used as the hand's own, so hand and markers need the same
    // parent space. The hand ends at `second`, whatever place it started from.
    const engine::Vector3 back = second->transform()->localPosition();
    engine::DOLocalMove(hand, first->transform()->localPosition(), 0.5f).OnComplete([h, back] {
        if (h) engine::DOLocalMove(h, back, 0.5f);
    });
}

}  // namespace

void Level244::Describe(engine::TypeBuilder<Level244>& t) {
    t.Base<LevelBase>()
        .Field("rub", &Level244::rub)
        .Field("setFire", &Level244::setFire)
        .Field("maleHappy", &Level244::maleHappy)
        .Field("_hand", &Level244::_hand)
        .Field("_rightHand", &Level244::_rightHand)
        .Field("_leftHand", &Level244::_leftHand)
        .Field("_rt1", &Level244::_rt1)
        .Field("_rt2", &Level244::_rt2)
        .Field("_lt1", &Level244::_lt1)
        .Field("_lt2", &Level244::_lt2)
        .Field("_fire", &Level244::_fire)
        .Field("_rHand2", &Level244::_rHand2)
        .Field("_lHand2", &Level244::_lHand2)
        .Field("_face1", &Level244::_face1)
        .Field("_face2", &Level244::_face2)
        .Field("_smoke", &Level244::_smoke)
        .Field("_count", &Level244::_count);
}
ENGINE_REGISTER_COMPONENT(Level244);

void Level244::Start() {
    engine::Ref<Level244> self(this);
    if (_hand->swipeOptions.empty()) return;
    _hand->swipeOptions.front().onSwiped.AddListener([self] {
        if (self) engine::Forget(OnSwipe(self), "Level244 rub");
    });
}

engine::Task<> Level244::OnSwipe(engine::Ref<Level244> self) {
    self->_hand->setEnabled(false);
    co_await PerformStepAsync(self, true);
}

void Level244::MoveHands() {
    levels::Sfx(rub);
    RubBetween(_rightHand->transform(), _rt2, _rt1);
    RubBetween(_leftHand->transform(), _lt1, _lt2);
}

engine::Task<> Level244::PerformStepAsync(engine::Ref<Level244> self, bool handBack) {
    self->MoveHands();
    // As long as the two half-second moves of RubBetween together, so smoke and fire come when the
    // hands have finished.
    co_await engine::Delay(1000);
    if (!self) co_return;
    // _count is also a described field and keeps growing, so the index is checked; rubs beyond the
    // last puff show no new smoke.
    if (self->_count >= 0 && self->_count < static_cast<int>(self->_smoke.size()))
        levels::Show(self->_smoke[static_cast<size_t>(self->_count)], true);
    // The third rub or any later one lights the fire, once.
    if (self->_count >= kRubsToFire - 1 && !self->fireLit_) self->LightTheFire();
    // Raised after the tests, which see 0, 1 and 2 in the first three rubs when _count starts at
    // 0; 2 is kRubsToFire - 1.
    ++self->_count;
    if (handBack && !self->helpRunning_) self->_hand->setEnabled(true);
}

void Level244::LightTheFire() {
    fireLit_ = true;
    levels::Sfx(setFire);
    levels::Show(_fire, true);
    ExtensionMethods::ReplaceWith(_face1, _face2);
    levels::Sfx(maleHappy);
    ExtensionMethods::ReplaceWith(_rightHand, _rHand2);
    ExtensionMethods::ReplaceWith(_leftHand, _lHand2);
    Win(0.5f, nullptr);
}

engine::Task<bool> Level244::GetHelp() { return Help(this); }

// Three rubs in a row with the swipe area off throughout, so that no swipe adds a rub of its
// own (not even when a rub the player started ends meanwhile); it is switched on again at
// the end.
engine::Task<bool> Level244::Help(engine::Ref<Level244> self) {
    self->helpRunning_ = true;
    self->_hand->setEnabled(false);
    // The number of rubs does not depend on earlier ones: after two by the player, the first here
    // lights the fire and the other two are still played.
    for (int i = 0; i < kRubsToFire; ++i) {
        co_await PerformStepAsync(self, false);
        if (!self) co_return false;
    }
    self->helpRunning_ = false;
    self->_hand->setEnabled(true);
    co_return true;
}

}  // namespace game
