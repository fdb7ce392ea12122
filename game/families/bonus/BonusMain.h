#pragma once
// The entry screen of a bonus level: its title, a pulsing play button that costs one rewarded
// ad, and, after three seconds, a button to miss the chance and go on.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class BonusMain : public engine::Behaviour {
public:
    static constexpr float MissButtonDelay = 3;

    engine::Ref<engine::Text> name;
    engine::Ref<engine::Transform> playButton;
    // Its object starts hidden and its text transparent.
    engine::Ref<engine::Text> missButton;

    void ButtonPlay();
    void ButtonMissThisChance();

    const std::string& bonusLevelName() const { return currentBonusLevelName; }

    void Start() override;
    static void Describe(engine::TypeBuilder<BonusMain>& t);

private:
    void ShowAd();
    std::string currentBonusLevelName;
    bool left_ = false;
};

}  // namespace game
