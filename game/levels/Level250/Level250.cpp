/*
 * Waits for two things, all standing places filled and a ball in the hand, and then plays the
 * throw. OnStone and OnBall each set one flag and call CheckWin, which goes on when both are set,
 * in either order. The help only moves the objects and relies on the same two triggers.
 */
#include "game/levels/Level250/Level250.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level250::Describe(engine::TypeBuilder<Level250>& t) {
    t.Base<LevelBase>()
        .Field("pop", &Level250::pop)
        .Field("bowling", &Level250::bowling)
        .Field("_p1", &Level250::_p1)
        .Field("_p2", &Level250::_p2)
        .Field("_p3", &Level250::_p3)
        .Field("_rocks1", &Level250::_rocks1)
        .Field("_rocks2", &Level250::_rocks2)
        .Field("_ball", &Level250::_ball)
        .Field("_nut1", &Level250::_nut1)
        .Field("_nut2", &Level250::_nut2)
        .Field("_standingRocks", &Level250::_standingRocks)
        .Field("_formation", &Level250::_formation)
        .Field("_hand", &Level250::_hand)
        .Field("_dragableRocks", &Level250::_dragableRocks)
        .Field("_count", &Level250::_count)
        .Field("_stonePlaced", &Level250::_stonePlaced)
        .Field("_ballInHand", &Level250::_ballInHand);
}
ENGINE_REGISTER_COMPONENT(Level250);

void Level250::Start() {
    engine::Ref<Level250> self(this);
    _formation->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnStone(other);
    });
    _hand->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBall(other);
    });
}

// A stone beyond the standing places (the scene holding more) is left lying.
void Level250::OnStone(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1") || _count >= static_cast<int>(_standingRocks.size())) return;
    levels::Sfx(pop);
    other->gameObject()->SetActive(false);
    // The test below relies on ShowNextOf moving _count on, as nothing else here changes it. With
    // three places the third stone gives 3 and completes the row.
    levels::ShowNextOf(_standingRocks, _count);
    if (_count != static_cast<int>(_standingRocks.size())) return;
    _stonePlaced = true;
    CheckWin();
}

// The hand takes one ball: a second one would throw a second time.
void Level250::OnBall(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag2") || _ballInHand) return;
    _ballInHand = true;
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(other->gameObject()), _p2);
    CheckWin();
}

void Level250::CheckWin() {
    // Each handler sets its flag once, so this passes once and the throw is not repeated.
    if (!_stonePlaced || !_ballInHand) return;
    levels::Show(_p1, false);
    ExtensionMethods::ReplaceWith(_p2, _p3);
    ExtensionMethods::ReplaceWith(_rocks1, _rocks2);
    levels::Sfx(bowling);
    engine::Ref<Level250> self(this);
    // _nut1 gives way to _nut2 after 1 s, within the 4 s given to Win, so the change comes before
    // the win.
    ExtensionMethods::WaitAndDo(this, 1, [self] {
        if (self) ExtensionMethods::ReplaceWith(self->_nut1, self->_nut2);
    });
    Win(4, nullptr);
}

engine::Task<bool> Level250::GetHelp() {
    // Ball and stones set off together, which works because CheckWin takes them in any order.
    // Local positions are copied, so they match only under parents with the same space.
    engine::DOLocalMove(_ball->transform(), _hand->transform()->localPosition(), 0.5f);
    for (const auto& rock : _dragableRocks)
        if (rock) engine::DOLocalMove(rock->transform(), _formation->transform()->localPosition(), 0.5f);
    return engine::FromResult(true);
}

}  // namespace game
