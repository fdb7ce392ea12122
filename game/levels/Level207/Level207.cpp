/*
 * Moves two figures over a grid as a mirrored pair and drops one of them through a hole. The four
 * indices are the state: Step changes them and Place derives both positions from them. Check runs
 * after each accepted swipe and again when the crack breaks, because either can be the last
 * condition to be met. Help walks with the same Step but calls Drop itself.
 */
#include "game/levels/Level207/Level207.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level207::Describe(engine::TypeBuilder<Level207>& t) {
    t.Base<LevelBase>()
        .Field("monster", &Level207::monster)
        .Field("hammerAudio", &Level207::hammerAudio)
        .Field("disappearBlip", &Level207::disappearBlip)
        .Field("crack", &Level207::crack)
        .Field("hole", &Level207::hole)
        .Field("si", &Level207::si)
        .Field("lioraPosesX", &Level207::lioraPosesX)
        .Field("lioraPosesY", &Level207::lioraPosesY)
        .Field("slimePosesX", &Level207::slimePosesX)
        .Field("liora", &Level207::liora)
        .Field("slime", &Level207::slime)
        .Field("hammer", &Level207::hammer)
        .Field("lioraIndexX", &Level207::lioraIndexX)
        .Field("lioraIndexY", &Level207::lioraIndexY)
        .Field("slimeIndexX", &Level207::slimeIndexX)
        .Field("slimeIndexY", &Level207::slimeIndexY);
}
ENGINE_REGISTER_COMPONENT(Level207);

void Level207::Start() {
    engine::Ref<Level207> self(this);
    levels::Sfx(monster);
    crack->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "hammer")) engine::Forget(BreakCrack(self), "Level207 crack");
    });
    // The rows are in the order of the swipe options, each a column change followed by a row
    // change.
    const int moves[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (size_t i = 0; i < si->swipeOptions.size() && i < 4; ++i) {
        const int dx = moves[i][0], dy = moves[i][1];
        si->swipeOptions[i].onSwiped.AddListener([self, dx, dy] {
            if (!self || self->over) return;
            self->Step(dx, dy);
            AudioManager::PlaySnap();
            self->Check();
        });
    }
}

void Level207::Step(int dx, int dy) {
    const int x = lioraIndexX + dx, y = lioraIndexY + dy;
    // Testing Liora's cell is enough for both figures. From the default start her column is 2 and
    // the slime's 0, and opposite moves keep their sum at 2: one step left gives 1 and 1, the next
    // 0 and 2. Their rows start equal and change together.
    if (x < 0 || x > kLast || y < 0 || y > kLast) return;
    lioraIndexX = x;
    lioraIndexY = y;
    slimeIndexX -= dx;
    slimeIndexY += dy;
    Place();
}

void Level207::Place() {
    liora->setPosition({lioraPosesX[lioraIndexX]->position().x, lioraPosesY[lioraIndexY]->position().y, 0});
    // Both figures share the row positions, while the slime has columns of its own.
    slime->setPosition({slimePosesX[slimeIndexX]->position().x, lioraPosesY[slimeIndexY]->position().y, 0});
}

engine::Task<> Level207::BreakCrack(engine::Ref<Level207> self) {
    levels::StopDragHere(self->hammer.get());
    // Turned off before the wait, so a further contact during the jump does not start a second
    // break.
    self->crack->setEnabled(false);
    engine::Transform* h = self->hammer->transform();
    engine::DOJump(h, h->position(), 50, 1, 0.5f);
    co_await engine::Delay(500);
    self->hammer->ResetPosition();
    ExtensionMethods::ReplaceWith(levels::ObjectOf(self->crack), levels::ObjectOf(self->hole));
    levels::Sfx(self->hammerAudio);
    // The slime may already be standing on the right cell, in which case no further swipe is
    // needed.
    self->Check();
}

void Level207::Check() {
    if (over || !levels::Shown(hole) || slimeIndexX != kLast || slimeIndexY != kLast) return;
    Drop();
}

void Level207::Drop() {
    // Set first, so that no later swipe or Check can start a second drop.
    over = true;
    if (hole->transform()->childCount() > 0) slime->SetParent(hole->transform()->GetChild(0), true);
    engine::DOMoveY(slime, -500, 1).SetRelative();
    levels::Sfx(disappearBlip);
    Win(1.5f, nullptr);
}

engine::Task<bool> Level207::GetHelp() { return Help(this); }

engine::Task<bool> Level207::Help(engine::Ref<Level207> self) {
    // This shuts out swipes and makes the Check at the end of BreakCrack return, so the slime
    // falls only at the Drop below.
    self->over = true;
    engine::DOMove(self->hammer->transform(), self->crack->transform()->position(), 1);
    co_await engine::Delay(1300);
    levels::Hide(self->hammer);
    // The hammer arrives within 1 s and BreakCrack needs 0.5 s more, so the hole is open before
    // the walk starts at 1.6 s.
    co_await engine::Delay(300);
    while (self->slimeIndexX < kLast) {
        // Liora's step left is the slime's step right: from column 0 it takes two.
        self->Step(-1, 0);
        AudioManager::PlaySnap();
        co_await engine::Delay(500);
    }
    while (self->lioraIndexY < kLast) {
        self->Step(0, 1);
        AudioManager::PlaySnap();
        co_await engine::Delay(500);
    }
    self->Drop();
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
