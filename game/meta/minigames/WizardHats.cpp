/*
 * Lets the player open up to three hats, with a prize drawn for each at the moment it is opened.
 * Opening wires the buttons and pops them in; a pick goes through RunRewardedPlay to OpenHat,
 * which draws the prize, raises the hat and locks the buttons. Vanish then plays the hat's exit
 * while the panel pays, and AfterPrize unlocks the buttons or ends the round. pickedReward counts
 * the opened hats and selects the prize table.
 */
#include "game/meta/minigames/WizardHats.h"

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/meta/minigames/MiniGameButtons.h"

namespace game {

using R = MiniGamesRewards::Rewards;

void WizardHats::Describe(engine::TypeBuilder<WizardHats>& t) {
    t.Base<MiniGameCore>()
        .Field("hats", &WizardHats::hats)
        .Field("shadows", &WizardHats::shadows)
        .Field("pickButtons", &WizardHats::pickButtons)
        .Field("continueButton", &WizardHats::continueButton)
        .Field("rewards", &WizardHats::rewards)
        .Field("hatFloatPoint", &WizardHats::hatFloatPoint)
        .Field("puff", &WizardHats::puff)
        .Field("miniGamesRewards", &WizardHats::miniGamesRewards)
        .Field("SFX_MagicHat_Disappear", &WizardHats::SFX_MagicHat_Disappear);
}
ENGINE_REGISTER_COMPONENT(WizardHats);

// Repeated entries act as weights under a uniform draw. The second table has 10 entries: Coin50
// 30%, Coin25 20%, Gem50 50%. The last has 20: Coin75 50%, Coin50 25%, Coin100 15%, Gem100 10%. No
// table is empty, which OpenHat relies on when it indexes the result.
std::vector<R> WizardHats::PrizeTable(int picked) {
    auto repeat = [](std::vector<R>& list, R prize, int n) { list.insert(list.end(), n, prize); };
    std::vector<R> list;
    if (picked <= 0) {
        list = {R::Coin25, R::Gem25};
    } else if (picked == 1) {
        repeat(list, R::Coin50, 3);
        repeat(list, R::Coin25, 2);
        repeat(list, R::Gem50, 5);
    } else {
        repeat(list, R::Coin75, 10);
        repeat(list, R::Coin50, 5);
        repeat(list, R::Coin100, 3);
        repeat(list, R::Gem100, 2);
    }
    return list;
}

void WizardHats::Start() { StartCoroutine(Opening()); }

engine::Routine WizardHats::Opening() {
    PrepareSkipButton();
    engine::Ref<WizardHats> self(this);
    for (auto* b : {skipButton.tryGet(), continueButton.tryGet()})
        if (b) b->onClick.AddListener([self] {
            if (self) self->RaiseNextScene();
        });
    for (size_t i = 0; i < pickButtons.size(); ++i)
        if (engine::Button* b = pickButtons[i].tryGet()) b->onClick.AddListener([self, i] {
            if (self) self->PickButtonAction(static_cast<int>(i));
        });
    // Without a first button there is no scale to copy, so the entrance is left out; the click
    // handlers above are already attached.
    if (pickButtons.empty() || !pickButtons[0]) co_return;
    float target = pickButtons[0]->transform()->localScale().x;
    // Buttons enter in random order, 0.25 s apart: three of them at about 0.25, 0.5 and 0.75 s,
    // and skip follows at 1 s.
    for (int i : MiniGameButtons::ShuffledOrder(pickButtons.size())) {
        co_await engine::WaitForSeconds(0.25f);
        MiniGameButtons::PopIn(pickButtons[i].tryGet(), target);
    }
    co_await engine::WaitForSeconds(0.25f);
    if (engine::Button* skip = skipButton.tryGet())
        engine::DOScale(skip->transform(), target, 0.5f).SetEase(engine::Ease::OutBack);
}

void WizardHats::PickButtonAction(int buttonIdx) {
    ButtonSound.Invoke();
    engine::Ref<WizardHats> self(this);
    RunRewardedPlay([self, buttonIdx] { self->OpenHat(buttonIdx); });
}

void WizardHats::SetPickButtonsInteractable(bool on) {
    for (auto& b : pickButtons)
        if (b) b->interactable = on;
}

void WizardHats::OpenHat(int i) {
    // A fourth opening is refused here, since pickedReward is 3 once three hats are open.
    if (i < 0 || i >= static_cast<int>(hats.size()) || pickedReward > 2) return;
    auto table = PrizeTable(pickedReward);
    R prize = table[engine::Random::Range(0, static_cast<int>(table.size()))];
    // The picture is set before the hat starts to rise, so the right prize is already in place
    // when it is uncovered.
    if (i < static_cast<int>(rewards.size()) && rewards[i]) rewards[i]->SetReward(prize);
    engine::Ref<WizardHats> self(this);
    if (engine::Transform* hat = hats[i].tryGet()) {
        float height = hatFloatPoint ? hatFloatPoint->position().y : hat->position().y;
        engine::DOMoveY(hat, height, 0.5f).SetEase(engine::Ease::OutBack, 3).OnComplete([self, i] {
            if (self) self->Vanish(i);
        });
    }
    if (i < static_cast<int>(pickButtons.size()) && pickButtons[i])
        engine::DOScale(pickButtons[i]->transform(), 0.0f, 0.5f).SetEase(engine::Ease::InBack, 5);
    SetPickButtonsInteractable(false);
    // The count goes up after the draw, which needs the number of hats opened before this one, and
    // before pay, because AfterPrize compares the new value.
    ++pickedReward;
    if (skipButton) skipButton->interactable = false;
    auto pay = [self, prize] {
        if (!self) return;
        if (MiniGamesRewards* panel = self->miniGamesRewards.tryGet())
            panel->GiveReward(prize, [self] {
                if (self) self->AfterPrize();
            });
    };
    // Payment waits for the shadow to fade; a hat without a shadow pays at once, so this step
    // comes last, after the locks and the count are set.
    if (i < static_cast<int>(shadows.size()) && shadows[i]) engine::DOFade(shadows[i], 0, 0.5f).OnComplete(pay);
    else pay();
}

// Expects an index that OpenHat has already checked against hats.
void WizardHats::Vanish(int i) {
    PlayAudioClip.Invoke(SFX_MagicHat_Disappear);
    engine::Transform* hat = hats[i].tryGet();
    if (!hat) return;
    engine::DOScale(hat, 2.0f, 0.5f).SetEase(engine::Ease::OutBack);
    if (auto* image = hat->gameObject()->GetComponent<engine::Image>()) engine::DOFade(image, 0, 0.5f);
    engine::Transform* cloud = puff.tryGet();
    if (!cloud) return;
    if (auto* image = cloud->gameObject()->GetComponent<engine::Image>()) {
        // One puff serves all the hats, so its colour, scale and position are reset each time; the
        // last use left it faded out and enlarged.
        image->setColor(engine::Color::white());
        engine::DOFade(image, 0, 1);
    }
    cloud->setLocalScale(engine::Vector3(0, 0, 0));
    cloud->setPosition(hat->position());
    engine::DOScale(cloud, 5.0f, 0.5f).SetEase(engine::Ease::OutBack);
}

void WizardHats::AfterPrize() {
    if (skipButton) skipButton->interactable = true;
    SetPickButtonsInteractable(true);
    // After the first and second hats the round goes on with skip available. After the third,
    // pickedReward is 3, so skip is locked again and shrinks while continue grows in.
    if (pickedReward <= 2) return;
    if (skipButton) {
        skipButton->interactable = false;
        engine::DOScale(skipButton->transform(), 0.0f, 0.5f).SetEase(engine::Ease::InBack, 3);
    }
    if (continueButton) engine::DOScale(continueButton->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack, 3);
}

}  // namespace game
