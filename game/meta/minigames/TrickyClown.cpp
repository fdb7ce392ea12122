/*
 * Runs a cup-shuffling round as a chain of coroutines: Opening lowers the cups and hands the arms
 * to the body animation, Gamble swaps cups in pairs, and ShowPickButtons lets the player choose. A
 * pick goes through RunRewardedPlay to OpenCupAt, which locks the buttons and lifts the cup; the
 * cup calls back into the Enable methods once its prize has been given. The order of cups ties a
 * button's index to the cup now at that place, and pickedButtonCount decides whether skip or
 * continue is offered.
 */
#include "game/meta/minigames/TrickyClown.h"

#include <algorithm>
#include <utility>

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/meta/minigames/MiniGameButtons.h"

namespace game {

void TrickyClown::Describe(engine::TypeBuilder<TrickyClown>& t) {
    t.Base<MiniGameCore>()
        .Field("miniGamesRewards", &TrickyClown::miniGamesRewards)
        .Field("rightHand", &TrickyClown::rightHand)
        .Field("leftHand", &TrickyClown::leftHand)
        .Field("rightHandPin", &TrickyClown::rightHandPin)
        .Field("leftHandPin", &TrickyClown::leftHandPin)
        .Field("openHandRight", &TrickyClown::openHandRight)
        .Field("openHandLeft", &TrickyClown::openHandLeft)
        .Field("cups", &TrickyClown::cups)
        .Field("bodyAnimator", &TrickyClown::bodyAnimator)
        .Field("moveCount", &TrickyClown::moveCount)
        .Field("pickButtons", &TrickyClown::pickButtons)
        .Field("continueButton", &TrickyClown::continueButton)
        .Field("draggingSounds", &TrickyClown::draggingSounds)
        .Field("SFX_TrickyClown_Open", &TrickyClown::SFX_TrickyClown_Open)
        .Method("Continue", &TrickyClown::Continue);
}
ENGINE_REGISTER_COMPONENT(TrickyClown);

void TrickyClown::Start() { StartCoroutine(Opening()); }

// While the body animator is enabled, the hands are set onto their pins each frame. Opening
// enables the animator after it has reparented the hands.
void TrickyClown::Update() {
    engine::Animator* body = bodyAnimator.tryGet();
    if (!body || !body->enabled()) return;
    if (rightHand && rightHandPin) rightHand->transform()->setPosition(rightHandPin->transform()->position());
    if (leftHand && leftHandPin) leftHand->transform()->setPosition(leftHandPin->transform()->position());
}

engine::Routine TrickyClown::Opening() {
    PrepareSkipButton();
    engine::Ref<TrickyClown> self(this);
    for (auto* b : {skipButton.tryGet(), continueButton.tryGet()})
        if (b) b->onClick.AddListener([self] {
            if (self) self->RaiseNextScene();
        });
    // Three seconds are shared out among the moves: moveCount 6 gives 0.5 s a swap. The max keeps
    // a count of zero or less from dividing by zero or going negative.
    moveDuration = 3.0f / static_cast<float>(std::max(1, moveCount));
    co_await engine::WaitForSeconds(1);
    if (!cups.empty() && cups[0]) {
        engine::Transform* row = cups[0]->transform()->parent();
        if (row) co_await engine::DOLocalMoveY(row, 0, 0.25f).SetEase(engine::Ease::Linear);
    }
    // Shadows are bound after the row has come down and before the first swap, so that they travel
    // with the cups.
    for (auto& cup : cups)
        if (cup) cup->BindShadow(true);
    co_await engine::WaitForSeconds(1);
    if (engine::Animator* body = bodyAnimator.tryGet()) {
        for (auto* hand : {rightHand.tryGet(), leftHand.tryGet()})
            if (hand) {
                hand->transform()->SetParent(body->transform(), true);
                hand->transform()->SetAsLastSibling();
            }
        body->setEnabled(true);
    }
    StartCoroutine(Gamble());
}

engine::Routine TrickyClown::Gamble() {
    int places = static_cast<int>(std::min<size_t>(cups.size(), 3));
    if (places < 3) co_return;
    for (int k = 0; k < 3; ++k) initialPositions[k] = cups[k]->transform()->position();
    float start = engine::Time::time();
    int x = engine::Random::Range(0, 3);
    // Adding 1 or 2 modulo 3 gives a place that differs from x: for x = 2 it is 0 or 1.
    int y = (x + engine::Random::Range(1, 3)) % 3;
    swaps_ = 0;
    bool first = true;
    // No swap starts later than one move before the three-second mark. At 0.5 s a move, swaps
    // start at about 0, 0.5, 1, 1.5 and 2 s, which makes five.
    while (engine::Time::time() - start < 3 - moveDuration) {
        if (!first) {
            // The places 0, 1 and 2 add up to 3, so this is the one left out of the last swap.
            // Moving it next means the same pair is never swapped twice running: after 0 and 2,
            // place 1 moves with 2 or 0.
            int rested = 3 - x - y;
            x = rested;
            y = (rested + engine::Random::Range(1, 3)) % 3;
        }
        first = false;
        ChangeCups(x, y);
        ++swaps_;
        co_await engine::WaitForSeconds(moveDuration);
    }
    for (auto* hand : {rightHand.tryGet(), leftHand.tryGet()})
        if (hand) hand->SetActive(false);
    for (auto* open : {openHandRight.tryGet(), openHandLeft.tryGet()})
        if (open) open->SetActive(true);
    for (auto& cup : cups)
        if (cup) cup->BindShadow(false);
    engine::Ref<TrickyClown> self(this);
    // The pick handlers are attached after the shuffle has ended, when the order of cups is final.
    // Each one captures a place, not a cup.
    for (size_t k = 0; k < pickButtons.size(); ++k)
        if (engine::Button* b = pickButtons[k].tryGet()) b->onClick.AddListener([self, k] {
            if (self) self->PickButtonAction(static_cast<int>(k));
        });
    StartCoroutine(ShowPickButtons());
}

engine::Routine TrickyClown::ShowPickButtons() {
    if (pickButtons.empty() || !pickButtons[0]) co_return;
    float target = pickButtons[0]->transform()->localScale().x;
    for (int k : MiniGameButtons::ShuffledOrder(pickButtons.size())) MiniGameButtons::PopIn(pickButtons[k].tryGet(), target);
    co_await engine::WaitForSeconds(0.25f);
    if (engine::Button* skip = skipButton.tryGet()) {
        // The scale is zeroed before the button is activated, so it does not flash at full size
        // before growing.
        skip->transform()->setLocalScale(engine::Vector3(0, 0, 0));
        skip->gameObject()->SetActive(true);
        engine::DOScale(skip->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
}

// Swaps the cups at places x and y, which must be different valid indices. If either cup is
// missing, neither moves and the order stays as it was.
void TrickyClown::ChangeCups(int x, int y) {
    if (!draggingSounds.empty())
        PlayAudioClip.Invoke(draggingSounds[engine::Random::Range(0, static_cast<int>(draggingSounds.size()))]);
    TrickyClownCup* a = cups[x].tryGet();
    TrickyClownCup* b = cups[y].tryGet();
    if (!a || !b) return;
    // A wait can end slightly before the previous move has finished, so old tweens are stopped
    // before new ones drive the same transforms. The targets are the stored places, not current
    // positions, so a cut-off move leaves no drift.
    engine::Tweens::Kill(a->transform());
    engine::Tweens::Kill(b->transform());
    engine::DOMove(a->transform(), initialPositions[y], moveDuration).SetEase(engine::Ease::Linear);
    engine::DOMove(b->transform(), initialPositions[x], moveDuration).SetEase(engine::Ease::Linear);
    // The places change owner as the cups set off: a swap that cuts this one short moves each
    // cup on from where the table already says it is headed, so a pick always opens the cup
    // that ends up at the picked place.
    std::swap(cups[x], cups[y]);
}

void TrickyClown::PickButtonAction(int buttonIdx) {
    engine::Ref<TrickyClown> self(this);
    RunRewardedPlay([self, buttonIdx] { self->OpenCupAt(buttonIdx); });
}

void TrickyClown::OpenCupAt(int place) {
    if (place < 0 || place >= static_cast<int>(cups.size()) || !cups[place]) return;
    Enable_Disalbe_PickButtons(false);
    // This must run before the count goes up: on the third pick the count is still 2 here, so the
    // skip button is hidden. When the prize has been given the count is 3, and the call that would
    // bring skip back returns early.
    Enable_Disable_SkipButton(false);
    PlayAudioClip.Invoke(SFX_TrickyClown_Open);
    cups[place]->OpenCup(true);
    if (place < static_cast<int>(pickButtons.size()) && pickButtons[place])
        engine::DOScale(pickButtons[place]->transform(), 0.0f, 0.5f).SetEase(engine::Ease::InBack, 5);
    ++pickedButtonCount;
}

void TrickyClown::Enable_Disalbe_PickButtons(bool state) {
    for (auto& b : pickButtons)
        if (b) b->interactable = state;
}

void TrickyClown::Enable_Disable_SkipButton(bool state) {
    if (pickedButtonCount > 2 || !skipButton) return;
    engine::DOScale(skipButton->transform(), state ? 1.0f : 0.0f, 0.35f).SetEase(state ? engine::Ease::OutBack : engine::Ease::InBack, 5);
}

// Continue appears after the third prize; OnRewardGiven calls this after each one, and the first
// two calls do nothing.
void TrickyClown::EnableContinueButton() {
    if (pickedButtonCount <= 2 || !continueButton) return;
    continueButton->gameObject()->SetActive(true);
    engine::DOScale(continueButton->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
}

}  // namespace game
