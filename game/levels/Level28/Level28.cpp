/*
 * Leads Liora over four rows of paired tiles and out through an exit. The field count is the state
 * that ties it together: 0 to 3 is the row whose tiles answer next, -1 means a walk is under way
 * or has failed, and 4 means she is leaving. Opening shows the left arrow and subscribes the
 * buttons; a tapped tile then runs Step, which walks her there and settles the outcome. Help uses
 * the same walking, panning and exit routines, and every routine that waits tests self afterwards.
 */
#include "game/levels/Level28/Level28.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Show;

constexpr float kPanSeconds = 1;
constexpr float kWalkSeconds = 1;

}  // namespace

void Level28::Describe(engine::TypeBuilder<Level28>& t) {
    t.Base<LevelBase>()
        .Field("disappear2", &Level28::disappear2)
        .Field("crash", &Level28::crash)
        .Field("fall", &Level28::fall)
        .Field("count", &Level28::count)
        .Field("text1", &Level28::text1)
        .Field("button00", &Level28::button00)
        .Field("button01", &Level28::button01)
        .Field("button10", &Level28::button10)
        .Field("button11", &Level28::button11)
        .Field("button20", &Level28::button20)
        .Field("button21", &Level28::button21)
        .Field("button30", &Level28::button30)
        .Field("button31", &Level28::button31)
        .Field("liora", &Level28::liora)
        .Field("arrowRight", &Level28::arrowRight)
        .Field("arrowLeft", &Level28::arrowLeft)
        .Field("scene", &Level28::scene)
        .Field("rock", &Level28::rock)
        .Field("lioraTarget", &Level28::lioraTarget)
        .Field("isOnRight", &Level28::isOnRight);
}
ENGINE_REGISTER_COMPONENT(Level28);

void Level28::Start() { engine::Forget(Opening(this), "Level28 opening"); }

void Level28::Update() {
    // The press is looked at only while the text is showing, so later taps have nothing to hide.
    if (text1 && text1->gameObject()->activeSelf() && levels::FirstPointerPressedThisFrame())
        text1->gameObject()->SetActive(false);
}

engine::Task<> Level28::Opening(engine::Ref<Level28> self) {
    co_await self->text1->Play();
    if (!self) co_return;
    Show(self->arrowLeft, true);
    self->Subscribe();
}

void Level28::Subscribe() {
    engine::Ref<Level28> self(this);
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(PanLeft(self, true, true), "Level28 pan");
    });
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(PanRight(self, true), "Level28 pan");
    });
    // The first tile of the pair is right in rows 0 to 2, but in row 3 it is the second, button31,
    // that leads to the exit.
    const struct {
        engine::Ref<ButtonExtended> tile;
        int row;
        Tile kind;
    } tiles[] = {
        {button00, 0, Tile::Safe}, {button01, 0, Tile::Wrong}, {button10, 1, Tile::Safe}, {button11, 1, Tile::Wrong},
        {button20, 2, Tile::Safe}, {button21, 2, Tile::Wrong}, {button30, 3, Tile::Wrong}, {button31, 3, Tile::Last},
    };
    for (const auto& t : tiles) {
        // The fields are captured by value because the table is a local that dies when Subscribe
        // returns.
        t.tile->onPress.AddListener([self, tile = t.tile, row = t.row, kind = t.kind] {
            // With count at 1 only button10 and button11 respond; at -1 or 4 no tile does.
            if (self && self->count == row) engine::Forget(Step(self, row, tile, kind), "Level28 tile");
        });
    }
}

engine::Task<> Level28::PanLeft(engine::Ref<Level28> self, bool sounds, bool showArrow) {
    if (sounds) {
        AudioManager::PlayMove();
        AudioManager::PlayButton();
    }
    // Changed before the pan starts, so the flag names the screen being moved to, and Help called
    // in mid-pan won't start the same pan again.
    self->isOnRight = false;
    // The pressed arrow goes at once and the opposite one appears only after the pan, so the
    // arrows can't start two pans at a time.
    Show(self->arrowLeft, false);
    co_await engine::DOAnchorPosX(self->scene, kLeftScreenX, kPanSeconds).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    if (showArrow) Show(self->arrowRight, true);
}

engine::Task<> Level28::PanRight(engine::Ref<Level28> self, bool sounds) {
    if (sounds) {
        AudioManager::PlayMove();
        AudioManager::PlayButton();
    }
    self->isOnRight = true;
    Show(self->arrowRight, false);
    co_await engine::DOAnchorPosX(self->scene, kRightScreenX, kPanSeconds).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    Show(self->arrowLeft, true);
}

// The tile steps 1 and 2: count -1, then the walk onto the tile.
engine::Task<> Level28::WalkTo(engine::Ref<Level28> self, engine::Ref<ButtonExtended> tile) {
    // Must come before the wait: otherwise a second tap in the row would start another walk during
    // the same second.
    self->count = -1;
    AudioManager::PlayMove();
    LioraAnim::Walk();
    co_await engine::DOMove(self->liora, tile->transform()->position(), kWalkSeconds).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
}

engine::Task<> Level28::Step(engine::Ref<Level28> self, int row, engine::Ref<ButtonExtended> tile, Tile kind) {
    co_await WalkTo(self, tile);
    // WalkTo also returns normally when the level has gone, so the caller has to test again.
    if (!self) co_return;
    switch (kind) {
        case Tile::Safe:
            // Opens the next row: a right tile in row 1 sets count to 2.
            self->count = row + 1;
            break;
        case Tile::Wrong:
            // Here count stays at -1, so no tile answers after the fall and Help refuses as well.
            levels::Sfx(self->fall);
            ExtensionMethods::Play(self->crash, 0.9f);
            levels::Show(self->rock, true);
            self->Lose(1.5f, nullptr);
            break;
        case Tile::Last:
            co_await LeaveThroughExit(self);
            break;
    }
}

engine::Task<> Level28::LeaveThroughExit(engine::Ref<Level28> self) {
    // Matches no row and lies outside the range Help accepts, so neither a tap nor help can
    // interrupt the exit.
    self->count = 4;
    co_await ExtensionMethods::WaitAsync(self.get(), 1);
    if (!self) co_return;
    levels::Sfx(self->disappear2);
    LioraAnim::Walk();
    co_await engine::DOMove(self->liora, self->lioraTarget->position(), kWalkSeconds).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    LioraAnim::Idle();
    self->liora->gameObject()->SetActive(false);
    self->Win(nullptr);
}

engine::Task<bool> Level28::GetHelp() { return Help(this); }

// Does not wait for the opening. The row is taken before any pan, so that a tap during the
// pan cannot start a second walk.
engine::Task<bool> Level28::Help(engine::Ref<Level28> self) {
    const int row = self->count;
    // Refuses during a walk, after a fall (both -1) and on the way out (4).
    if (row < 0 || row > 3) co_return false;
    self->count = -1;
    // Brings the row's screen into view first: row 0 is on the right, the others on the left.
    // After a pan for row 1 the right arrow comes back; for rows 2 and 3 it stays hidden.
    if (row == 0) {
        if (!self->isOnRight) co_await PanRight(self, false);
    } else if (self->isOnRight) {
        co_await PanLeft(self, false, row == 1);
    }
    if (!self) co_return false;
    // The right tile for each row, indexed by count; it must agree with the table in Subscribe.
    static constexpr engine::Ref<ButtonExtended> Level28::*safe[] = {&Level28::button00, &Level28::button10,
                                                                       &Level28::button20, &Level28::button31};
    co_await WalkTo(self, self.get()->*safe[row]);
    if (!self) co_return false;
    // Settles the walk as Step would for a right tile. Help at row 2 walks to button20 and leaves
    // count at 3; at row 3 it goes on through the exit and wins.
    if (row < 3) self->count = row + 1;
    else co_await LeaveThroughExit(self);
    co_return true;
}

}  // namespace game
