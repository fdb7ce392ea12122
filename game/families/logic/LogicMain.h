#pragma once
// The entry screen of a logic turn: a shaking play button that costs one rewarded ad and opens
// the turn's first puzzle, a character that looks left and right, and, after three seconds, a
// button to miss the chance and go on to the next level.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class LogicMain : public engine::Behaviour {
public:
    static constexpr float MissButtonDelay = 3;

    engine::Ref<engine::Transform> playButton;
    // Its object starts hidden and its text transparent.
    engine::Ref<engine::Text> missButton;
    engine::Ref<engine::Transform> man;

    void ButtonPlay();
    void ButtonMissThisChance();

    // The analytics event of an earned ad at level-order index `index`.
    static std::string RewardedEventName(int index);

    void Start() override;
    static void Describe(engine::TypeBuilder<LogicMain>& t);

private:
    void ShakePlayButton();
    void TurnMan();
    void ShowAd();
    void OpenFirstPuzzle();
    bool left_ = false;
};

}  // namespace game
