/*
 * Watches the size of a pinched branch each frame, turns it into a draggable one when it is big
 * enough, and plays a blow when it touches Liora. Update owns the change from pinching to dragging
 * through two one-way flags, while the trigger set up in Start leads to Strike and the win. The
 * help only moves and scales the branch, so it passes through the same Update and trigger as the
 * player.
 */
#include "game/levels/Level172/Level172.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// Just under the pinch limit of 1, so a branch that stops a hair short of it, at 0.995 say, still
// counts as full.
constexpr float kFullSize = 0.99f;
// A little above the smallest pinch size of 0.4: a branch resting at 0.4 stays silent, and one
// that grows to 0.46 sounds.
constexpr float kAppearSize = 0.45f;

}  // namespace

void Level172::Describe(engine::TypeBuilder<Level172>& t) {
    t.Base<LevelBase>()
        .Field("lioraNoNo", &Level172::lioraNoNo)
        .Field("appear", &Level172::appear)
        .Field("crash", &Level172::crash)
        .Field("branch", &Level172::branch)
        .Field("branchDI", &Level172::branchDI)
        .Field("liora", &Level172::liora)
        .Field("lioraBranch", &Level172::lioraBranch)
        .Field("lioraHand", &Level172::lioraHand)
        .Field("draculas", &Level172::draculas);
}
ENGINE_REGISTER_COMPONENT(Level172);

void Level172::Start() {
    levels::Sfx(lioraNoNo);
    branch->scaleMin = 0.4f;
    branch->scaleMax = 1;
    engine::Ref<Level172> self(this);
    liora->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "branch")) engine::Forget(Strike(self), "Level172 strike");
    });
}

// Once at full size the branch is dragged, no longer pinched.
void Level172::Update() {
    engine::Transform* t = branch->transform();
    if (!branchDone_ && t->localScale().x > kFullSize) {
        branchDone_ = true;
        // Set before the second test, which reads the scale afresh: a branch that leaps from 0.4
        // to 0.995 in one frame is locked and sounds in that same frame.
        t->setLocalScale({1, 1, 1});
        branchDI->setEnabled(true);
        branch->setEnabled(false);
    }
    if (!appearPlayed_ && t->localScale().x > kAppearSize) {
        appearPlayed_ = true;
        levels::Sfx(appear);
    }
}

engine::Task<> Level172::Strike(engine::Ref<Level172> self) {
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(self->branch->gameObject(), self->lioraBranch);
    // The arm is the hand's parent, so turning it carries the hand along; the hand's own turn
    // comes on top of that in the second stroke.
    engine::Transform* arm = self->lioraHand->transform()->parent();
    engine::DOLocalRotate(arm, {0, 0, 150}, 0.3f);
    co_await engine::Delay(300);
    if (!self) co_return;
    engine::DOLocalRotate(arm, {0, 0, 40}, 0.3f);
    engine::DOLocalRotate(self->lioraHand->transform(), {0, 0, 50}, 0.3f);
    // The back stroke takes 300 ms, so the crash comes 100 ms after it ends and 700 ms after the
    // touch.
    co_await engine::Delay(400);
    if (!self) co_return;
    levels::Sfx(self->crash);
    ExtensionMethods::ReplaceWith(self->draculas[0], self->draculas[1]);
    // Relative to where he stands: from y 150 he rises to 1150.
    engine::DOMoveY(self->draculas[1]->transform(), 1000, 2).SetRelative().SetEase(engine::Ease::InSine);
    self->Win(2, nullptr);
}

engine::Task<bool> Level172::GetHelp() { return Help(this); }

engine::Task<bool> Level172::Help(engine::Ref<Level172> self) {
    engine::DOScale(self->branch->transform(), engine::Vector3{1, 1, 1}, 1);
    // Growing past 0.99 on the way makes Update unlock the branch, just as a pinch would.
    co_await engine::Delay(1000);
    if (!self) co_return true;
    engine::DOMove(self->branch->transform(), self->liora->transform()->position(), 1);
    // Covers the one-second move and the 700 ms of Strike, with 1.3 s to spare.
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
