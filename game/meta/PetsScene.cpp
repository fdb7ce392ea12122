/*
 * Runs the pets screen as two panels shown in turn, an overview and a costume panel, both redrawn
 * from the player data. Start wires the buttons; opening the costume panel sets the pet and
 * costume on show, paging changes the costume, and UpdateUpgradePanel gives the single action
 * button the handler that fits: select, watch an ad or buy. Each of these saves its change before
 * the panels are redrawn. Callbacks hold a Ref to the screen and test it first, since an ad or the
 * tutorial may finish after the screen is gone.
 */
#include "game/meta/PetsScene.h"

#include <algorithm>

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/DataManager.h"
#include "game/core/SceneNavigator.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/meta/PetUnlocks.h"
#include "game/services/MyAdManager.h"
#include "game/services/NetworkPopup.h"
#include "game/services/UiAnalytics.h"

namespace game {

void PetData::Describe(engine::TypeBuilder<PetData>& t) {
    t.Field("pet", &PetData::pet)
        .Field("lockedIcon", &PetData::lockedIcon)
        .Field("unlockedIcon", &PetData::unlockedIcon)
        .Field("upgradeButton", &PetData::upgradeButton)
        .Field("sprites", &PetData::sprites);
}

void UpgradePanelData::Describe(engine::TypeBuilder<UpgradePanelData>& t) {
    t.Field("artwork", &UpgradePanelData::artwork)
        .Field("arrowLeft", &UpgradePanelData::arrowLeft)
        .Field("arrowRight", &UpgradePanelData::arrowRight)
        .Field("button", &UpgradePanelData::button)
        .Field("adIcon", &UpgradePanelData::adIcon)
        .Field("buttonText", &UpgradePanelData::buttonText)
        .Field("bottomText", &UpgradePanelData::bottomText)
        .Field("closeButton", &UpgradePanelData::closeButton);
}

// GoHome is registered by name because nothing here connects it to a button; the other handlers
// are attached in code by Start, BindPet and UpdateUpgradePanel.
void PetsScene::Describe(engine::TypeBuilder<PetsScene>& t) {
    t.Field("gemAnim", &PetsScene::gemAnim)
        .Field("PopupRewardedGem", &PetsScene::PopupRewardedGem)
        .Field("upgradeAudio", &PetsScene::upgradeAudio)
        .Field("arrowAudio", &PetsScene::arrowAudio)
        .Field("buyAudio", &PetsScene::buyAudio)
        .Field("selectAudio", &PetsScene::selectAudio)
        .Field("petPrices", &PetsScene::petPrices)
        .Field("NormalScene", &PetsScene::NormalScene)
        .Field("UpgradeScene", &PetsScene::UpgradeScene)
        .Field("upgradePanelData", &PetsScene::upgradePanelData)
        .Field("petDatas", &PetsScene::petDatas)
        .Field("tutorial", &PetsScene::tutorial)
        .Field("unlockBubble", &PetsScene::unlockBubble)
        .Field("unlockBubbleText", &PetsScene::unlockBubbleText)
        .Field("catBubbleTarget", &PetsScene::catBubbleTarget)
        .Field("dogBubbleTarget", &PetsScene::dogBubbleTarget)
        .Field("birdBubbleTarget", &PetsScene::birdBubbleTarget)
        .Field("frogBubbleTarget", &PetsScene::frogBubbleTarget)
        .Field("unlockBubbleYOffset", &PetsScene::unlockBubbleYOffset)
        .Field("unlockBubbleFloatDistance", &PetsScene::unlockBubbleFloatDistance)
        .Field("unlockBubbleDuration", &PetsScene::unlockBubbleDuration)
        .Method("GoHome", &PetsScene::GoHome);
}
ENGINE_REGISTER_COMPONENT(PetsScene);

namespace {

// A pet without an entry owns nothing, not even costume 0.
bool Owns(PlayerData::PetType pet, int costume) {
    const auto* owned = DataManager::playerData().unlockedPets.Find(pet);
    return owned && owned->Contains(costume);
}

// Returns -1 when no choice is stored, which keeps that case apart from costume 0, the pet itself.
int Selected(PlayerData::PetType pet) {
    const int32_t* selected = DataManager::playerData().selectedPets.Find(pet);
    return selected ? *selected : -1;
}

}  // namespace

void PetsScene::GoHome() {
    AudioManager::PlayButton();
    SceneNavigator::Get().OpenScene("Home");
}

// --- start ---

void PetsScene::Start() {
    if (engine::RectTransform* bubble = unlockBubble.tryGet()) bubble->gameObject()->SetActive(false);
    PlayerData& player = DataManager::playerData();
    // On later visits a waiting gift is granted at once and takes the place of the rewarded-gem
    // popup, which opens only when an ad is ready.
    if (player.flags.Contains(std::string(TutorialFlag))) {
        if (giveGems) GrantGems();
        else if (MyAdManager::IsRewardedAdReady())
            if (game::PopupRewardedGem* popup = PopupRewardedGem.tryGet()) popup->Open();
    } else {
        // Saved before the tutorial opens, so leaving halfway through does not bring it up again
        // next time.
        player.flags.Add(std::string(TutorialFlag));
        DataManager::SavePlayerData();
        tutorial->Show();
        engine::Ref<PetsScene> self(this);
        // On the first visit the gift waits for the tutorial to close. Until then giveGems stays
        // set, so if the player leaves earlier, the next visit in the same run grants it through
        // the branch above.
        if (giveGems) tutorial->onClosed.AddListener([self] {
                if (self) self->GrantGems();
            });
    }
    UpdateNormalPanel();
    for (const PetData& data : petDatas) BindPet(data);
    UpgradePanelData& panel = upgradePanelData;
    engine::Ref<PetsScene> self(this);
    panel.arrowLeft->onClick.AddListener([self] {
        if (self) self->Page(-1);
    });
    panel.arrowRight->onClick.AddListener([self] {
        if (self) self->Page(1);
    });
    panel.closeButton->onPress.AddListener([self] {
        if (!self) return;
        ExtensionMethods::Play(self->arrowAudio, false);
        // The overview is refreshed while still hidden, so it appears with its current pictures.
        self->UpdateNormalPanel();
        self->UpgradeScene->SetActive(false);
        self->NormalScene->SetActive(true);
    });
}

// The gift is saved with the grant, so that leaving the game at once keeps it.
void PetsScene::GrantGems() {
    // The flag is tested and cleared before anything is paid, so a second call adds nothing. A
    // player with 30 gems ends at 80.
    if (!giveGems) return;
    giveGems = false;
    if (CoinAnimator* anim = gemAnim.tryGet()) anim->AnimateCoin({});
    PlayerData& player = DataManager::playerData();
    player.SetGems(player.Gems() + GiftGems);
    DataManager::SavePlayerData();
}

void PetsScene::BindPet(const PetData& data) {
    // The pet is copied for the callbacks, which then do not depend on the PetData entry staying
    // where it is.
    PetType pet = data.pet;
    engine::Ref<PetsScene> self(this);
    data.upgradeButton->onClick.AddListener([self, pet] {
        if (self) self->OpenUpgradePanel(pet);
    });
    // The bubble appears at the pet's own target if the scene has one, otherwise at the locked
    // icon.
    engine::Ref<engine::RectTransform> anchor = GetBubbleTarget(pet);
    if (!anchor) anchor = engine::Ref<engine::RectTransform>(data.lockedIcon->rectTransform());
    engine::Button* button = data.lockedIcon->GetComponent<engine::Button>();
    if (!button) {
        button = data.lockedIcon->AddComponent<engine::Button>();
        // A button added here has no transition, so the icon does not change its look when
        // pressed.
        button->transition = engine::Selectable::Transition::None;
    }
    ExtensionMethods::SetListener(button->onClick, [self, pet, anchor] {
        if (self) self->ShowUnlockBubble(pet, anchor);
    });
}

// --- overview ---

const PetData* PetsScene::DataOf(PetType pet) const {
    // The first entry for the pet wins. The pointer leads into petDatas and holds as long as that
    // vector is not changed.
    for (const PetData& data : petDatas)
        if (data.pet == pet) return &data;
    return nullptr;
}

void PetsScene::UpdateNormalPanel() {
    for (const PetData& data : petDatas) {
        bool unlocked = PetUnlocks::IsUnlocked(data.pet);
        data.lockedIcon->SetActive(!unlocked);
        data.unlockedIcon->gameObject()->SetActive(unlocked);
        if (!unlocked) continue;
        // An unlocked pet with no stored choice gets costume 0, saved right away; later refreshes
        // find it and do not save again.
        if (Selected(data.pet) == -1) {
            DataManager::playerData().selectedPets[data.pet] = 0;
            DataManager::SavePlayerData();
        }
        int selected = Selected(data.pet);
        // A stored costume the scene has no picture for shows the pet itself.
        if (selected < 0 || selected >= static_cast<int>(data.sprites.size())) selected = 0;
        // Without any pictures the icon keeps the image it already has.
        if (!data.sprites.empty()) ExtensionMethods::SetSpriteNativeSize(data.unlockedIcon, data.sprites[static_cast<size_t>(selected)]);
    }
}

// --- costume panel ---

void PetsScene::OpenUpgradePanel(PetType pet) {
    ExtensionMethods::Play(upgradeAudio, false);
    selectedPetToUpgrade = pet;
    // Selected gives -1 when nothing is stored, and the panel then opens on costume 0.
    selectedPetIndexToUpgade = std::max(0, Selected(pet));
    UpdateUpgradePanel();
    NormalScene->SetActive(false);
    UpgradeScene->SetActive(true);
}

void PetsScene::Page(int step) {
    ExtensionMethods::Play(arrowAudio, false);
    const PetData* data = DataOf(selectedPetToUpgrade);
    int count = data ? static_cast<int>(data->sprites.size()) : 0;
    // Leaving here also avoids a remainder by zero below.
    if (count == 0) return;
    // Adding count before the remainder keeps a step left from going negative. With seven
    // pictures, left from 0 gives 6 and right from 6 gives 0.
    selectedPetIndexToUpgade = (selectedPetIndexToUpgade + step + count) % count;
    UpdateUpgradePanel();
}

// The sprite's pivot is passed on unchanged, with no conversion from pixels.
engine::Vector2 PetsScene::PivotNormalized(const engine::Sprite& sprite) { return sprite.pivot; }

void PetsScene::UpdateUpgradePanel() {
    const PetData* data = DataOf(selectedPetToUpgrade);
    if (!data || data->sprites.empty()) return;
    // A stored costume number beyond the last picture is drawn as the last one; the member itself
    // is left as it was.
    int k = std::clamp(selectedPetIndexToUpgade, 0, static_cast<int>(data->sprites.size()) - 1);
    UpgradePanelData& panel = upgradePanelData;
    const engine::Sprite& sprite = data->sprites[static_cast<size_t>(k)];
    ExtensionMethods::SetSpriteNativeSize(panel.artwork, sprite);
    // The pivot differs from sprite to sprite, so it is set anew with each picture.
    panel.artwork->rectTransform()->setPivot(PivotNormalized(sprite));
    // Hidden for every case first; the ad branch is the one that shows it again.
    panel.adIcon->SetActive(false);
    engine::Ref<PetsScene> self(this);
    // Rebinds the button on every redraw. This relies on SetListener replacing the earlier
    // handler: if handlers piled up, one tap would run the actions of costumes paged past before.
    auto bind = [&](void (PetsScene::*action)()) {
        ExtensionMethods::SetListener(panel.button->onClick, [self, action] {
            if (self) (self.get()->*action)();
        });
    };
    // Ownership is tested before the costume number, so costume 1 offers selection instead of
    // another ad once it has been earned.
    if (Owns(selectedPetToUpgrade, k)) {
        Strings::SetText(panel.buttonText, Strings::Get("pets_select"));
        Strings::SetText(panel.bottomText, "");
        bind(&PetsScene::Select);
    } else if (k == 1) {
        Strings::SetText(panel.buttonText, Strings::Get("pets_free"));
        Strings::SetText(panel.bottomText, Strings::Get("pets_upgrade"));
        panel.adIcon->SetActive(true);
        bind(&PetsScene::GetFreeByAd);
    } else {
        // Prices are indexed by costume number, so a pet can have no more pictures than petPrices
        // has entries. With the default prices costume 2 reads 50, followed by the gem sprite.
        panel.buttonText->setText(std::to_string(petPrices[static_cast<size_t>(k)]) + "<sprite name=gem>");
        Strings::SetText(panel.bottomText, Strings::Get("pets_upgrade"));
        bind(&PetsScene::Buy);
    }
}

// The choice is saved at once: leaving the game before the next save keeps it.
void PetsScene::Select() {
    ExtensionMethods::Play(selectAudio, false);
    DataManager::playerData().selectedPets[selectedPetToUpgrade] = selectedPetIndexToUpgade;
    DataManager::SavePlayerData();
    // The overview takes up the new costume before it is shown again.
    UpdateNormalPanel();
    UpgradeScene->SetActive(false);
    NormalScene->SetActive(true);
}

void PetsScene::GetFreeByAd() {
    AudioManager::PlayButton();
    // With no ad ready, the connection check decides: if it fails the tap ends here, otherwise the
    // ad is requested all the same.
    if (!MyAdManager::IsRewardedAdReady() && !NetworkPopup::Instance().CheckConnection(true)) return;
    engine::Ref<PetsScene> self(this);
    // Pet and costume are fixed at the tap, so the reward goes to what was on show then, even if
    // the selection changes before the ad ends.
    PetType pet = selectedPetToUpgrade;
    int costume = selectedPetIndexToUpgade;
    MyAdManager::ShowRewardedAd(MyAdManager::AdType::c_rewarded_buy_pet, [self, pet, costume](bool earned) {
        if (!earned) return;
        // Granted and saved before the screen is tested, so an earned costume is kept even when
        // the screen has closed meanwhile.
        DataManager::playerData().unlockedPets[pet].Add(costume);
        DataManager::SavePlayerData();
        UiAnalytics::BuyPetItem(PlayerData::PetName(pet), "costume", "rewarded");
        if (!self) return;
        ExtensionMethods::Play(self->buyAudio, false);
        // The costume is owned now, so the redraw turns the ad button into a select button.
        self->UpdateUpgradePanel();
    });
}

void PetsScene::Buy() {
    int k = selectedPetIndexToUpgade;
    if (k < 0 || k >= static_cast<int>(petPrices.size())) return;
    int price = petPrices[static_cast<size_t>(k)];
    PlayerData& player = DataManager::playerData();
    // Holding exactly the price is enough. With less, the shop opens and neither gems nor costumes
    // change.
    if (player.Gems() < price) {
        AudioManager::PlayButton();
        SceneNavigator::Get().OpenScene("Shop");
        return;
    }
    ExtensionMethods::Play(buyAudio, false);
    // Payment and costume go into the same save, so neither is stored without the other. With 120
    // gems and a price of 100, 20 remain.
    player.SetGems(player.Gems() - price);
    player.unlockedPets[selectedPetToUpgrade].Add(k);
    DataManager::SavePlayerData();
    UpdateUpgradePanel();
    UiAnalytics::BuyPetItem(PlayerData::PetName(selectedPetToUpgrade), "costume", "gems");
}

// --- the locked-pet bubble ---

engine::Ref<engine::RectTransform> PetsScene::GetBubbleTarget(PetType petType) const {
    switch (petType) {
        case PetType::cat: return catBubbleTarget;
        case PetType::dog: return dogBubbleTarget;
        case PetType::bird: return birdBubbleTarget;
        case PetType::frog: return frogBubbleTarget;
    }
    // Reached for a value outside the four pets; the empty Ref makes BindPet fall back to the
    // locked icon.
    return {};
}

void PetsScene::ShowUnlockBubble(PetType petType, const engine::Ref<engine::RectTransform>& anchor) {
    engine::RectTransform* bubble = unlockBubble.tryGet();
    if (!bubble || !anchor) return;
    ExtensionMethods::Play(upgradeAudio, false);
    int n = PetUnlocks::UnlockLevelNo(petType);
    std::string text = std::to_string(n);
    // The translated sentence needs both a known level and an existing key; otherwise the bare
    // number is shown.
    if (n > 0 && Strings::HasKey(UnlockBubbleLocKey)) text = Strings::Format(UnlockBubbleLocKey, n);
    Strings::SetText(unlockBubbleText, text);
    engine::GameObject* go = bubble->gameObject();
    engine::CanvasGroup* group = go->GetComponent<engine::CanvasGroup>();
    // The fade acts on a canvas group, which covers the bubble together with its children, so one
    // is added if the scene has none.
    if (!group) group = go->AddComponent<engine::CanvasGroup>();
    // Stops the animation of an earlier tap, found through the SetTarget below; otherwise two
    // sequences would move and fade the same bubble.
    engine::Tweens::Kill(bubble);
    // Set in world space and read back as an anchored position, which carries the anchor's place
    // into the bubble's own layout frame. The offset and float distance are then applied there.
    bubble->setPosition(anchor->position());
    engine::Vector2 at = bubble->anchoredPosition();
    float startY = at.y + unlockBubbleYOffset;
    bubble->setAnchoredPosition({at.x, startY});
    go->SetActive(true);
    group->setAlpha(1);
    bubble->setLocalScale({0.6f, 0.6f, 1});
    engine::Ref<engine::RectTransform> target(bubble);
    // The joined tweens start together: a quick pop to full size, a rise and a fade. With the
    // defaults, after one of the two seconds the bubble has risen 52.5 of its 60 units while its
    // alpha is still 0.875, so the text stays readable for most of the way.
    engine::Tweens::Sequence()
        .Append(engine::DOScale(bubble, 1.0f, 0.2f).SetEase(engine::Ease::OutBack))
        .Join(engine::DOAnchorPosY(bubble, startY + unlockBubbleFloatDistance, unlockBubbleDuration).SetEase(engine::Ease::OutCubic))
        .Join(engine::DOFade(group, 0, unlockBubbleDuration).SetEase(engine::Ease::InCubic))
        .SetTarget(bubble)
        .OnComplete([target] {
            if (target) target->gameObject()->SetActive(false);
        });
}

}  // namespace game
