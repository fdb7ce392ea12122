/*
 * Shows the player's next action level and opens it on request. Start and ButtonPlay each read the
 * active level number from the player data and look up its scene through SceneNumbered, so both
 * follow the same rule for a missing level. The difficulty text comes from BandOf, which maps the
 * number to a band and to the limit where the next one begins.
 */
#include "game/families/action/ActionMainScript.h"

#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/services/LevelAnalytics.h"

namespace game {
namespace {

struct Band {
    const char* key;
    int limit;             // 0: no upper limit
    const char* nextKey;   // null: the last band
};

// Limits are inclusive: 13 is still easy, 14 to 26 are medium and 27 is hard. Numbers below 1
// count as easy.
Band BandOf(int n) {
    if (n <= ActionMainScript::EasyLimit)
        return {"action_main_difficulty_easy", ActionMainScript::EasyLimit, "action_main_difficulty_medium"};
    if (n <= ActionMainScript::MediumLimit)
        return {"action_main_difficulty_medium", ActionMainScript::MediumLimit, "action_main_difficulty_hard"};
    return {"action_main_difficulty_hard", 0, nullptr};
}

}  // namespace

void ActionMainScript::Describe(engine::TypeBuilder<ActionMainScript>& t) {
    t.Field("buttonText", &ActionMainScript::buttonText)
        .Field("difficultyText", &ActionMainScript::difficultyText)
        .Method("ButtonPlay", &ActionMainScript::ButtonPlay);
}
ENGINE_REGISTER_COMPONENT(ActionMainScript);

// Searches the order from its start, so when two scenes share a number the earlier one wins.
std::optional<std::string> ActionMainScript::SceneNumbered(int n) {
    for (const auto& [scene, number] : DataManager::actionOrder())
        if (number == n) return scene;
    return std::nullopt;
}

// For n = 14 the second line is formatted with 26 and the name of the hard band; from 27 on there
// is no second line.
std::string ActionMainScript::DifficultyText(int n) {
    Band band = BandOf(n);
    std::string line1 = Strings::Format("action_main_difficulty_1", Strings::Get(band.key));
    std::optional<std::string> line2;
    if (band.nextKey) line2 = Strings::Format("action_main_difficulty_2", band.limit, Strings::Get(band.nextKey));
    // The Arabic shaping works line by line and would break on size tags.
    if (Strings::curLang() == Language::AR) return line2 ? line1 + "\n" + *line2 : line1;
    std::string text = "<size=80>" + line1 + "</size>";
    if (line2) text += "\n<size=50>" + *line2 + "</size>";
    return text;
}

void ActionMainScript::Start() {
    int n = DataManager::playerData().activeActionLevel;
    // Without a level the difficulty text is left as the scene has it.
    if (!SceneNumbered(n)) {
        if (buttonText) Strings::SetText(buttonText, Strings::Get("coming_soon"));
        return;
    }
    if (buttonText) Strings::SetText(buttonText, Strings::Format("level_title", n));
    if (difficultyText) Strings::SetText(difficultyText, DifficultyText(n));
}

void ActionMainScript::ButtonPlay() {
    if (left_) return;
    // Set before anything else, so a second press while the next scene loads neither reports a
    // start nor opens a scene again.
    left_ = true;
    AudioManager::PlayButton();
    if (std::optional<std::string> scene = SceneNumbered(DataManager::playerData().activeActionLevel)) {
        LevelAnalytics::ActionLevelStarted();
        SceneTransitionManager::OpenScene(*scene);
        return;
    }
    SceneTransitionManager::OpenScene("Home");
}

}  // namespace game
