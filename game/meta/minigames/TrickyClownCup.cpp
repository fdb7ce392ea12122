/*
 * Handles one cup from hiding its prize to paying it out. Start records where the shadow belongs
 * and how high the row hangs, BindShadow attaches the shadow for the shuffle and puts it back, and
 * OpenCup lifts the cup and asks the rewards panel to pay. The panel's callback raises
 * OnRewardGivenEvent, which leads to OnRewardGiven and unlocks the clown's buttons.
 */
#include "game/meta/minigames/TrickyClownCup.h"

#include "engine/tween/TransformTweens.h"
#include "game/meta/minigames/TrickyClown.h"

namespace game {

void TrickyClownCup::Describe(engine::TypeBuilder<TrickyClownCup>& t) {
    t.Field("trickyClown", &TrickyClownCup::trickyClown)
        .Field("shadow", &TrickyClownCup::shadow)
        .Field("reward", &TrickyClownCup::reward)
        .Field("prizeLabel", &TrickyClownCup::prizeLabel);
}
ENGINE_REGISTER_COMPONENT(TrickyClownCup);

void TrickyClownCup::Start() {
    engine::Ref<TrickyClownCup> self(this);
    OnRewardGivenEvent.AddListener([self] {
        if (self) self->OnRewardGiven();
    });
    if (engine::GameObject* s = shadow.tryGet()) {
        tempParent = s->transform()->parent();
        tempSiblingIdx = s->transform()->GetSiblingIndex();
    }
    // The row's height must be read before the clown lowers the row to 0, because OpenCup uses it
    // as the distance to rise. A row hanging at 300 lifts a cup at local height 0 to 300.
    if (engine::Transform* row = transform()->parent()) initialPosition = row->localPosition().y;
    if (engine::Text* label = prizeLabel.tryGet()) label->setText(MiniGamesRewards::TagOf(reward));
}

void TrickyClownCup::OpenCup(bool open) {
    if (!open) {
        engine::DOLocalMoveY(transform(), 0, 0.5f);
        return;
    }
    ShowLabel(true);
    engine::Ref<TrickyClownCup> self(this);
    engine::DOLocalMoveY(transform(), transform()->localPosition().y + initialPosition, 0.5f)
        .SetEase(engine::Ease::OutBack, 3)
        .OnComplete([self] {
            // Paying waits for the lift to end, and the cup, clown or panel may be gone by then,
            // so each is checked again.
            if (!self || !self->trickyClown) return;
            MiniGamesRewards* panel = self->trickyClown->miniGamesRewards.tryGet();
            if (!panel) return;
            engine::GameObject* s = self->shadow.tryGet();
            // The prize appears at the shadow, which has been unbound by now and does not rise
            // with the cup; without a shadow the cup's own position serves.
            engine::Vector3 at = s ? s->transform()->position() : self->transform()->position();
            panel->GiveReward(self->reward, at, [self] {
                if (self) self->OnRewardGivenEvent.Invoke();
            });
        });
}

void TrickyClownCup::BindShadow(bool bind) {
    // From the shuffle on the label stays hidden until its cup is lifted: it travels with the
    // cup and, under the cup put down, it would peek out and give the prize away.
    if (bind) ShowLabel(false);
    engine::GameObject* s = shadow.tryGet();
    if (!s) return;
    if (bind) {
        s->transform()->SetParent(transform(), true);
        s->transform()->SetAsFirstSibling();
    } else {
        s->transform()->SetParent(tempParent.tryGet(), true);
        // The index counts among the children of the current parent, so it is set after the move
        // back.
        s->transform()->SetSiblingIndex(tempSiblingIdx);
    }
}

void TrickyClownCup::ShowLabel(bool shown) {
    if (engine::Text* label = prizeLabel.tryGet()) label->gameObject()->SetActive(shown);
}

void TrickyClownCup::OnRewardGiven() {
    TrickyClown* clown = trickyClown.tryGet();
    if (!clown) return;
    clown->Enable_Disalbe_PickButtons(true);
    clown->Enable_Disable_SkipButton(true);
    clown->EnableContinueButton();
}

}  // namespace game
