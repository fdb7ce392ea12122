/*
 * Ties the prize clip to the chest game. One clip event draws the prize and dresses the icons, a
 * later one stops the animator and pays; when the payout reports back, the chest's
 * OnRewardGivenEvent switches the animator on again and resets the icons.
 */
#include "game/meta/minigames/KickTheChestRewardAnim.h"

#include "engine/animation/Animator.h"
#include "game/meta/minigames/KickTheChest.h"

namespace game {

void KickTheChestRewardAnim::Describe(engine::TypeBuilder<KickTheChestRewardAnim>& t) {
    t.Field("rewardObjects", &KickTheChestRewardAnim::rewardObjects)
        .Field("miniGamesRewards", &KickTheChestRewardAnim::miniGamesRewards)
        .Field("kickTheChest", &KickTheChestRewardAnim::kickTheChest)
        .Method("SetReward", &KickTheChestRewardAnim::SetReward)
        .Method("AnimEndEvent", &KickTheChestRewardAnim::AnimEndEvent);
}
ENGINE_REGISTER_COMPONENT(KickTheChestRewardAnim);

void KickTheChestRewardAnim::Start() {
    engine::Ref<KickTheChestRewardAnim> self(this);
    if (kickTheChest) kickTheChest->OnRewardGivenEvent.AddListener([self] {
        if (self) self->OnRewardGiven();
    });
}

void KickTheChestRewardAnim::SetReward() {
    if (!kickTheChest) return;
    // The draw must come first, because the icons read the chest's reward field when they are
    // dressed.
    kickTheChest->SelectRandomReward();
    for (auto& o : rewardObjects)
        if (o) o->SetReward();
}

void KickTheChestRewardAnim::AnimEndEvent() {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->setEnabled(false);
    if (!kickTheChest || !miniGamesRewards) return;
    // The callback holds the chest itself, so it can report the payout even if this component is
    // gone.
    engine::Ref<KickTheChest> chest = kickTheChest;
    miniGamesRewards->GiveReward(chest->reward, [chest] {
        if (chest) chest->OnRewardGivenEvent.Invoke();
    });
}

void KickTheChestRewardAnim::OnRewardGiven() {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->setEnabled(true);
    for (auto& o : rewardObjects)
        if (o) o->ResetState();
}

}  // namespace game
