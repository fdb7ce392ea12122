/*
 * Resolves a label's text through Strings and writes it with Strings::SetText, so font and Arabic
 * shaping follow the language. Start runs Localize, where the localization type picks between a
 * key from the scene and one built from SceneRouteState and DataManager; those two must describe
 * the level being played by then. The backdrop is settled last, from what the field then holds.
 */
#include "game/core/localization/LocalizeMe.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/DataManager.h"
#include "game/core/SceneRouteState.h"
#include "game/core/localization/Strings.h"
#include "game/core/util/MFDDebug.h"

namespace game {
namespace {

using STM = SceneRouteState;

// The same row of the field with another horizontal place (0 left, 1 centre, 2 right).
engine::TextAnchor WithColumn(engine::TextAnchor anchor, int column) {
    // Anchors are numbered in rows of three, so the division finds the row and the new column is
    // added back: anchor 5 (row 1, column 2) with column 1 gives 1 * 3 + 1 = 4.
    const int row = static_cast<int>(anchor) / 3;
    return static_cast<engine::TextAnchor>(row * 3 + column);
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool PlayingAnActionLevel() {
    return DataManager::playingActionLevels ||
           STM::GetLevelType(STM::currentLevelName()) == STM::Level_Type::DovirAction;
}

}  // namespace

void LocalizeMe::Describe(engine::TypeBuilder<LocalizeMe>& t) {
    t.Field("localizationType", &LocalizeMe::localizationType)
        .Field("keyName", &LocalizeMe::keyName)
        .Field("argument1", &LocalizeMe::argument1)
        .Field("hintIndex", &LocalizeMe::hintIndex)
        .Field("upperCase", &LocalizeMe::upperCase)
        .Field("textField", &LocalizeMe::textField)
        .Field("backdrop", &LocalizeMe::backdrop);
}
ENGINE_REGISTER_COMPONENT(LocalizeMe);

void LocalizeMe::Awake() {
    if (!textField) textField = GetComponent<engine::Text>();
}

void LocalizeMe::Start() { Localize(); }

void LocalizeMe::Localize() {
    if (!textField) {
        MFDDebug::LogError("LocalizeMe(" + gameObject()->name() + ") TextField null!", gameObject());
        return;
    }
    switch (localizationType) {
        case LocalizationType::normal: LocalizeByKey(false); break;
        case LocalizationType::argument1: LocalizeByKey(true); break;
        case LocalizationType::hint: LocalizeHint(); break;
        case LocalizationType::levelTitle: Strings::SetText(textField, LevelTitle()); break;
        case LocalizationType::question:
            // An action level asks no question: the main number's would be another level's.
            if (PlayingAnActionLevel()) Strings::SetText(textField, "");
            else LocalizeIfPresent(QuestionKey());
            break;
    }
    // Read back from the field, not from the lookup: when a key is missing, the text already in
    // the field decides whether the panel shows.
    if (backdrop) backdrop->SetActive(!textField->text().empty());
}

// Uses TryGet rather than Get, so a missing key leaves the field's existing text in place instead
// of showing the key.
void LocalizeMe::LocalizeByKey(bool withArgument) {
    std::optional<std::string> text = Strings::TryGet(keyName);
    if (!text) {
        MFDDebug::LogError("LocalizeMe(" + gameObject()->name() + ") key not found:" + keyName + "!", gameObject());
        return;
    }
    if (withArgument) {
        const std::string args[] = {argument1};
        text = Strings::FillPlaceholders(*text, args);
    }
    // Comes after the argument is filled in, so the argument is upper-cased too. TryGet above has
    // already made sure a language is chosen, which GetCurrentCultureInfo does not do itself.
    if (upperCase) text = Strings::GetCurrentCultureInfo().ToUpper(*text);
    Strings::SetText(textField, *text);
}

void LocalizeMe::LocalizeHint() {
    LocalizeIfPresent(HintKey(hintIndex));
    // Whatever the key, these languages lay hints out their own way.
    const Language language = Strings::curLang();
    if (language == Language::KR) textField->alignment = WithColumn(textField->alignment, 1);
    else if (language == Language::AR) textField->alignment = WithColumn(textField->alignment, 2);
}

// Unlike in LocalizeByKey, a missing key is not logged; the field keeps its text.
void LocalizeMe::LocalizeIfPresent(const std::string& key) {
    if (std::optional<std::string> text = Strings::TryGet(key)) Strings::SetText(textField, *text);
}

// The first flag that is set decides. Level Borrick_2 with index 1 gives hint_Borrick_2_1; a
// Borrick level with another kind of name, and a logic level, ignore the index. Main level 12 with
// index 0 gives hint12_0, the form Strings::GetTotalLevelCount looks for.
std::string LocalizeMe::HintKey(int hintIndex) {
    if (STM::isBorrickLevel) {
        const std::string level = STM::currentLevelName();
        return level.starts_with("Borrick_") ? fmt::format("hint_{}_{}", level, hintIndex) : "hint_" + level;
    }
    if (STM::isBonusLevel) return fmt::format("hint_{}_{}", STM::currentLevelName(), hintIndex);
    if (STM::isLogicLevel) return fmt::format("hint_Logic{}", STM::currentLogicPuzzleNo());
    if (STM::isTrickyLevel) return fmt::format("hint_{}_{}", STM::currentLevelName(), hintIndex);
    if (DataManager::playingActionLevels) return ActionHintKey(hintIndex);
    return fmt::format("hint{}_{}", STM::currentMainLevelNo, hintIndex);
}

// Finds the scene whose number is the active action level, then picks the key by a case-sensitive
// part of its name, tested in this order. A number that is not in the list leaves the name empty
// and ends at the attacking hint.
std::string LocalizeMe::ActionHintKey(int hintIndex) {
    const int active = DataManager::playerData().activeActionLevel;
    std::string scene;
    for (const auto& [name, number] : DataManager::actionOrder()) {
        if (number == active) {
            scene = name;
            break;
        }
    }
    if (Contains(scene, "Car")) return fmt::format("hint_action_car_chase_{}", hintIndex);
    if (Contains(scene, "Obstacle")) return fmt::format("hint_action_obstacle_{}", hintIndex);
    if (Contains(scene, "Shoot")) return fmt::format("hint_action_target_{}", hintIndex);
    return fmt::format("hint_action_attacking_{}", hintIndex);
}

std::string LocalizeMe::QuestionKey() {
    if (STM::isLogicLevel) return fmt::format("question_Logic{}", STM::currentLogicPuzzleNo());
    // These levels have no number of their own: the main number is still the last level played.
    if (STM::isTrickyLevel || STM::isBonusLevel || STM::isBorrickLevel) return "question_" + STM::currentLevelName();
    return fmt::format("question_{}", STM::currentMainLevelNo);
}

std::string LocalizeMe::LevelTitle() {
    if (STM::isBorrickLevel) return Strings::Get("level_title_borrick");
    if (STM::isBonusLevel) return Strings::Get("level_title_bonus");
    if (STM::isLogicLevel) return Strings::Get("level_title_tricky");
    const int number = DataManager::playingActionLevels ? DataManager::playerData().activeActionLevel
                                                        : DataManager::currentLevel();
    return Strings::Format("level_title", number);
}

}  // namespace game
