#pragma once
// The pets screen: the four pets, locked ones with a bubble telling where they are won, the
// costume panel that pages through a pet's costumes and selects, unlocks by rewarded ad or
// buys them for gems, the first-visit tutorial and the gem gift after a pet was won.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/save/PlayerData.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/meta/CoinAnimator.h"
#include "game/meta/Pets_Tut.h"
#include "game/meta/PopupRewardedGem.h"

ENGINE_ENUM_NAMES(game::PlayerData::PetType, {"cat", game::PlayerData::PetType::cat}, {"dog", game::PlayerData::PetType::dog},
                  {"bird", game::PlayerData::PetType::bird}, {"frog", game::PlayerData::PetType::frog});

namespace game {

// One pet on the overview.
struct PetData {
    PlayerData::PetType pet = PlayerData::PetType::cat;
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::Image> unlockedIcon;
    engine::Ref<engine::Button> upgradeButton;
    // The costume pictures, by costume number.
    std::vector<engine::Sprite> sprites;
    static void Describe(engine::TypeBuilder<PetData>& t);
};

// The costume panel's controls.
struct UpgradePanelData {
    engine::Ref<engine::Image> artwork;
    engine::Ref<engine::Button> arrowLeft, arrowRight, button;
    engine::Ref<engine::GameObject> adIcon;
    engine::Ref<engine::Text> buttonText, bottomText;
    engine::Ref<ButtonExtended> closeButton;
    static void Describe(engine::TypeBuilder<UpgradePanelData>& t);
};

class PetsScene : public engine::Behaviour {
public:
    using PetType = PlayerData::PetType;
    static constexpr std::string_view TutorialFlag = "pet_scene_tut_shown";
    static constexpr std::string_view UnlockBubbleLocKey = "pets_unlock_at_level";
    static constexpr int GiftGems = 50;

    // Set by the home screen with the pets tutorial: the next visit grants 50 gems.
    static inline bool giveGems = false;

    // Editor-set.
    engine::Ref<CoinAnimator> gemAnim;
    engine::Ref<game::PopupRewardedGem> PopupRewardedGem;
    engine::AudioClip upgradeAudio, arrowAudio, buyAudio, selectAudio;
    std::array<int, 7> petPrices{0, 0, 50, 100, 150, 200, 250};
    engine::Ref<engine::GameObject> NormalScene, UpgradeScene;
    UpgradePanelData upgradePanelData;
    std::vector<PetData> petDatas;
    engine::Ref<Pets_Tut> tutorial;
    engine::Ref<engine::RectTransform> unlockBubble;
    engine::Ref<engine::Text> unlockBubbleText;
    engine::Ref<engine::RectTransform> catBubbleTarget, dogBubbleTarget, birdBubbleTarget, frogBubbleTarget;
    float unlockBubbleYOffset = 0;
    float unlockBubbleFloatDistance = 60;
    float unlockBubbleDuration = 2;

    // The costume panel's pet and costume number.
    PetType selectedPetToUpgrade = PetType::cat;
    int selectedPetIndexToUpgade = 0;

    void GoHome();
    void UpdateNormalPanel();
    void UpdateUpgradePanel();
    void ShowUnlockBubble(PetType petType, const engine::Ref<engine::RectTransform>& anchor);
    engine::Ref<engine::RectTransform> GetBubbleTarget(PetType petType) const;
    static engine::Vector2 PivotNormalized(const engine::Sprite& sprite);
    // Opens the costume panel for the pet.
    void OpenUpgradePanel(PetType pet);

    void Start() override;
    static void Describe(engine::TypeBuilder<PetsScene>& t);
    static void ResetForTests() { giveGems = false; }

private:
    const PetData* DataOf(PetType pet) const;
    void GrantGems();
    void BindPet(const PetData& data);
    void Page(int step);
    void Select();
    void GetFreeByAd();
    void Buy();
};

}  // namespace game
