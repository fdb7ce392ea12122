/*
 * Ties several rects to one dragged end and lets a figure walk between two places by tap. Start
 * records offsets from the left end; Update applies them each frame, stretches the sofa and checks
 * for the win. Two flags tell Cross where the figure stands, and while he walks both are false, so
 * Update leaves him to the tween. Crossings flip the mood pictures, whereas WinTogether sets them
 * to fixed values and raises `over`, after which Cross starts no new walk.
 */
#include "game/levels/Level232/Level232.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level232::Describe(engine::TypeBuilder<Level232>& t) {
    t.Base<LevelBase>()
        .Field("leftSofa", &Level232::leftSofa)
        .Field("leftSofaRect", &Level232::leftSofaRect)
        .Field("sofa", &Level232::sofa)
        .Field("dorvinRect", &Level232::dorvinRect)
        .Field("rightSofaRect", &Level232::rightSofaRect)
        .Field("madame", &Level232::madame)
        .Field("snapPoint", &Level232::snapPoint)
        .Field("dorvinHead", &Level232::dorvinHead)
        .Field("dorvinLeftArm", &Level232::dorvinLeftArm)
        .Field("dorvinRightArm", &Level232::dorvinRightArm)
        .Field("dorvinLeftStrArm", &Level232::dorvinLeftStrArm)
        .Field("dorvinRightStrArm", &Level232::dorvinRightStrArm)
        .Field("dorvinSnapPos", &Level232::dorvinSnapPos)
        .Field("dorvin", &Level232::dorvin)
        .Field("madameAngry", &Level232::madameAngry)
        .Field("madameHappy", &Level232::madameHappy)
        .Field("lioraAngry", &Level232::lioraAngry)
        .Field("lioraHappy", &Level232::lioraHappy);
}
ENGINE_REGISTER_COMPONENT(Level232);

void Level232::Start() {
    engine::Ref<Level232> self(this);
    dorvinFirstPos = dorvinRect->anchoredPosition();
    // With Madame at (-250, 40) and the left end at (-300, 0) the difference is (50, 40); dragging
    // the end to (-100, 0) carries her to (-50, 40).
    madamePosDifference = madame->anchoredPosition() - leftSofaRect->anchoredPosition();
    dorvinPosDif = dorvinSnapPos->anchoredPosition() - leftSofaRect->anchoredPosition();
    dorvin->onPress.AddListener([self] {
        if (self) engine::Forget(Cross(self), "Level232 crossing");
    });
}

void Level232::Update() {
    const engine::Vector2 left = leftSofaRect->anchoredPosition();
    sofa->setAnchoredPosition(left);
    // The width is the gap between the two ends: left at -300 and right at 200 give 500, and a
    // left end dragged to -400 gives 600. The height is kept.
    sofa->setSizeDelta({rightSofaRect->anchoredPosition().x - left.x, sofa->sizeDelta().y});
    madame->setAnchoredPosition(left + madamePosDifference);
    // Off during a walk, when it would overwrite the position set by the tween.
    if (isDorvinWithMama) dorvinRect->setAnchoredPosition(left + dorvinPosDif);
    // Tests for "at or past", as a drag can jump over the exact point between two frames. `over`
    // keeps the win from being repeated on the next frame.
    if (madame->position().x >= snapPoint->position().x && !over) WinTogether();
}

void Level232::WinTogether() {
    // Stops a move of the sofa's end that is still running, such as the one Help starts.
    engine::Tweens::Kill(leftSofa->transform());
    over = true;
    Arms(true, true);
    levels::Show(lioraHappy, true);
    levels::Show(madameHappy, true);
    levels::Show(lioraAngry, false);
    levels::Show(madameAngry, false);
    dorvinHead->setLocalScale({-1, 1, 1});
    leftSofa->Disable();
    Win(1, nullptr);
}

// Each arm has two objects, and its flag shows one and hides the other, so the pair is switched
// together.
void Level232::Arms(bool rightOut, bool leftOut) {
    levels::Show(dorvinRightStrArm, rightOut);
    levels::Show(dorvinRightArm, !rightOut);
    levels::Show(dorvinLeftStrArm, leftOut);
    levels::Show(dorvinLeftArm, !leftOut);
}

// Madame's pictures: the two are always switched together with Liora's.
void Level232::ChangeLioraFace() {
    levels::Show(madameAngry, !levels::Shown(madameAngry));
    levels::Show(madameHappy, !levels::Shown(madameHappy));
}

// Both pictures flip, so a pair has to start with one shown and one hidden; two crossings bring
// back the first state.
void Level232::ChangeMadameFace() {
    levels::Show(lioraAngry, !levels::Shown(lioraAngry));
    levels::Show(lioraHappy, !levels::Shown(lioraHappy));
}

// Once both are happy Dorvin stays where he stands with both arms out: a tap then does
// nothing, and a walk under way when the win came leaves the moods and arms as the win set them.
engine::Task<> Level232::Cross(engine::Ref<Level232> self) {
    if (self->over) co_return;
    if (self->isDorvinWithLiora) {
        // Off until the walk ends, so that a tap meanwhile does not start a second tween on
        // dorvinRect.
        self->dorvin->setEnabled(false);
        self->isDorvinWithLiora = false;
        self->Arms(true, false);
        self->dorvinHead->setLocalScale({-1, 1, 1});
        co_await engine::DOAnchorPos(self->dorvinRect, self->dorvinSnapPos->anchoredPosition(), 1);
        if (!self) co_return;
        if (!self->over) {
            self->ChangeLioraFace();
            self->ChangeMadameFace();
        }
        // From the next Update on he is held at his offset from the left end, even if the sofa was
        // dragged during his walk.
        self->isDorvinWithMama = true;
        self->dorvin->setEnabled(true);
    } else if (self->isDorvinWithMama) {
        self->dorvin->setEnabled(false);
        self->isDorvinWithMama = false;
        self->Arms(false, true);
        self->dorvinHead->setLocalScale({1, 1, 1});
        // This goal is the fixed place read in Start and does not move with the sofa.
        co_await engine::DOAnchorPos(self->dorvinRect, self->dorvinFirstPos, 1);
        if (!self) co_return;
        if (!self->over) {
            self->ChangeLioraFace();
            self->ChangeMadameFace();
        }
        self->isDorvinWithLiora = true;
        self->dorvin->setEnabled(true);
    }
}

engine::Task<bool> Level232::GetHelp() { return Help(this); }

engine::Task<bool> Level232::Help(engine::Ref<Level232> self) {
    // Moves the left end alone: Update carries Madame along and calls WinTogether once she is far
    // enough.
    co_await engine::DOMove(self->leftSofa->transform(), self->snapPoint->position(), 1);
    co_return true;
}

}  // namespace game
