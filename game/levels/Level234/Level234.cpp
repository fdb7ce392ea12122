/*
 * Turns presses on the chess pieces into a win or a loss while the drops loop on their own. Start
 * hooks each piece to Take, which shrinks chessmen and ends the level through Lose or WinTheGame.
 * Help raises the same presses, so helped and tapped pieces follow one path. The endless drop
 * sequences are tied to their transforms, and WinTheGame stops them by that tie.
 */
#include "game/levels/Level234/Level234.h"

#include <algorithm>
#include <string>

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// A case-sensitive substring search: "white_king" counts, "King" does not, and a null piece is no
// king.
bool IsKing(const engine::Ref<ButtonExtended>& piece) {
    return piece && piece->gameObject()->name().find("king") != std::string::npos;
}

}  // namespace

void Level234::Describe(engine::TypeBuilder<Level234>& t) {
    t.Base<LevelBase>()
        .Field("chessmen", &Level234::chessmen)
        .Field("dropLevel", &Level234::dropLevel)
        .Field("dropLevel2", &Level234::dropLevel2)
        .Field("lioraStanding", &Level234::lioraStanding)
        .Field("zizurStanding", &Level234::zizurStanding)
        .Field("lioraArm", &Level234::lioraArm)
        .Field("zizurArm", &Level234::zizurArm)
        .Field("lioraSitting", &Level234::lioraSitting)
        .Field("zizurStting", &Level234::zizurStting)
        .Field("lioraPoi", &Level234::lioraPoi)
        .Field("zizurPoi", &Level234::zizurPoi)
        .Field("dorvinRelaex", &Level234::dorvinRelaex)
        .Field("dorvinWorried", &Level234::dorvinWorried)
        .Field("drops", &Level234::drops);
}
ENGINE_REGISTER_COMPONENT(Level234);

void Level234::Start() {
    engine::Ref<Level234> self(this);
    for (const auto& piece : chessmen)
        if (piece)
            piece->onPress.AddListener([self, piece] {
                // Take gets the listener's own copy of the Ref, so the erase there cannot shift
                // it, as it would an element of chessmen.
                if (self) self->Take(piece);
            });
    for (const auto& drop : drops)
        if (drop) DropAnim(drop->transform(), drop->transform()->localPosition());
}

// Falls to the first level, on to the second where it vanishes, and climbs back hidden to its
// rest place; the two random times are drawn once, so each drop keeps its own rhythm.
void Level234::DropAnim(engine::Ref<engine::Transform> tr, engine::Vector3 firstPos) {
    engine::Ref<engine::GameObject> drop(tr->gameObject());
    const float fall = engine::Random::Range(1.0f, 3.0f);
    const float rise = engine::Random::Range(0.5f, 3.0f);
    engine::Sequence s = engine::Tweens::Sequence();
    s.Append(engine::DOLocalMoveY(tr, dropLevel->transform()->localPosition().y, fall).OnStart([drop] {
        levels::Show(drop, true);
    }));
    s.Append(engine::DOLocalMoveY(tr, dropLevel2->transform()->localPosition().y, 0.5f).OnComplete([drop] {
        levels::Show(drop, false);
    }));
    s.Append(engine::DOLocalMoveY(tr, firstPos.y, rise).OnComplete([drop] { levels::Show(drop, true); }));
    // The target is what Tweens::Kill in WinTheGame finds this endless sequence by.
    s.SetLoops(-1, engine::LoopType::Restart).SetTarget(tr.get());
}

void Level234::Take(const engine::Ref<ButtonExtended>& piece) {
    if (over) return;
    levels::Hide(piece);
    chessmen.erase(std::remove(chessmen.begin(), chessmen.end(), piece), chessmen.end());
    // The king test comes before the count: with three pieces left, taking a king leaves two but
    // still loses.
    if (IsKing(piece)) {
        Lose(1, nullptr);
        return;
    }
    if (chessmen.size() == 2) WinTheGame();
}

void Level234::WinTheGame() {
    over = true;
    levels::Show(lioraSitting, false);
    levels::Show(zizurStting, false);
    levels::Show(lioraStanding, true);
    levels::Show(zizurStanding, true);
    levels::Show(dorvinWorried, false);
    levels::Show(dorvinRelaex, true);
    engine::DOMoveX(lioraStanding->transform(), lioraPoi->transform()->position().x, 1);
    engine::DOMoveX(zizurStanding->transform(), zizurPoi->transform()->position().x, 1);
    engine::DOLocalRotate(lioraArm->transform(), {0, 0, 70}, 1);
    engine::DOLocalRotate(zizurArm->transform(), {0, 0, -71}, 1);
    for (const auto& drop : drops) {
        if (!drop) continue;
        // Killed before hiding, or a loop still running would show the drop again from its
        // callbacks.
        engine::Tweens::Kill(drop->transform());
        drop->SetActive(false);
    }
    Win(1, nullptr);
}

engine::Task<bool> Level234::GetHelp() { return Help(this); }

// Takes every piece but the kings, one a second; the press that leaves two wins.
engine::Task<bool> Level234::Help(engine::Ref<Level234> self) {
    // A second request while this one runs reports success and starts nothing.
    if (self->autoHelp) co_return true;
    self->autoHelp = true;
    for (const auto& piece : self->chessmen) levels::TakeTaps(piece, false);
    // Each press makes Take erase from chessmen, which would break a loop over that vector itself;
    // this copy lives in the coroutine's frame across the waits.
    const std::vector<engine::Ref<ButtonExtended>> snapshot = self->chessmen;
    for (const auto& piece : snapshot) {
        if (IsKing(piece)) continue;
        piece->onPress.Invoke();
        co_await engine::Delay(1000);
        // The level may be gone after the wait; self then tests false and must not be used.
        if (!self) co_return false;
    }
    self->autoHelp = false;
    co_return true;
}

}  // namespace game
