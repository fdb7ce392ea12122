#pragma once
// Level 49: a room two screens wide. On the right screen a start button switches the display
// on; on the left screen four letter buttons each cycle through three letters. With the display
// on, the letters set to "MARS" win. Cannot be lost; helped in two steps (switch on, spell).
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level49 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    // The word, the same in every language.
    static constexpr const char* kWord = "MARS";

    engine::AudioClip bouncyButton, butonYesile;
    engine::Ref<AnimatingText> text1, text2;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // Both screens: anchored x 0 shows the left one, -1000 the right one.
    engine::Ref<engine::RectTransform> scene;
    bool firstRight = true;
    // Carries an image; while it shows startButton2 the display is on.
    engine::Ref<ButtonExtended> startButton;
    engine::Sprite startButton2;
    engine::Ref<engine::Image> screen;
    engine::Sprite screenBlue, screenGreen;
    // Not interactable until the display is on.
    std::vector<engine::Ref<ButtonExtended>> buttons;
    // In reading order; hidden until the display is on.
    std::vector<engine::Ref<engine::Text>> letters;
    std::vector<int> indexes{0, 0, 0, 0};
    std::array<std::array<std::string, 3>, 4> texts{
        {{"X", "M", "T"}, {"O", "R", "A"}, {"T", "X", "R"}, {"R", "S", "A"}}};
    bool isOnRight = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level49>& t);

    bool IsDisplayOn() const;

private:
    static engine::Task<> Opening(engine::Ref<Level49> self);
    static engine::Task<> GoRight(engine::Ref<Level49> self, bool byHelp);
    static engine::Task<> GoLeft(engine::Ref<Level49> self, bool byHelp);
    static engine::Task<bool> Help(engine::Ref<Level49> self);
    void Subscribe();
    void SwitchOn();
    void ShowLetters();
    void PressLetter(size_t i);
    void CheckAndWin();
};

}  // namespace game
