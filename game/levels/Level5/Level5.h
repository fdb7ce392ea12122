#pragma once
// Level 5: a dialogue read from the text tables. The opponent speaks, the player picks one of at
// most two answers for Liora, until a line that ends the talk: -1 wins, any other number loses.
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"

namespace game {

class Level5 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip chooseAudio, belirAudio;
    engine::Ref<AnimatingText> textEnemy, textLiora;
    engine::Ref<engine::Button> choice0, choice1;
    engine::Ref<engine::Text> choice0TextField, choice1TextField;

    // Answer keys chosen in this run of the app; never saved.
    static std::set<std::string>& dialogFlags();
    static void ResetForTests();

    engine::Task<bool> GetHelp() override;
    bool AsksForCoinsItself() const override { return true; }
    void Start() override;
    static void Describe(engine::TypeBuilder<Level5>& t);

    // Sets the button's colour by whether the answer was chosen before; answers that.
    static bool CheckIfDialogIsChosenBefore(const engine::Ref<engine::Button>& button, const std::string& key);
    static std::string Key(int node, std::string_view suffix = "");

private:
    static engine::Task<> ShowDialog(engine::Ref<Level5> self, int dialogNo);
    static engine::Task<> Answer(engine::Ref<Level5> self, int dialogNo, int k, std::string text, int next);
    static engine::Task<> ShowBubble(engine::Ref<AnimatingText> bubble);
    void PopIn(const engine::Ref<engine::Button>& button, const char* id, float delay);
    static void HideButtons();
};

}  // namespace game
