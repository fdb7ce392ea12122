/*
 * Checks how a label gets its text from the string table: by fixed key, with an argument, or by a
 * hint, title or question key built from the level being played. Most tests put a small table in
 * place, set the static level state, load a scene with one label and read its text. That state
 * covers the current language, the level name, the level kind flags and the action run, and it
 * must be set before the label loads. One test instead walks the real level order and looks for
 * missing strings.
 */
#include "game/core/localization/LocalizeMe.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/io/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/meta/LevelStart.h"
#include "game/core/localization/Strings.h"
#include "support/FindInactive.h"
#include "support/GameTest.h"

namespace game {
namespace {

using STM = SceneTransitionManager;

class LocalizeMeTest : public test::GameTest {
protected:
    static void Table(Language language, std::string json) {
        // The override goes in before the language is set, so the switch already finds the test's
        // strings.
        engine::Resources::Override("Localization/strings_" + std::string(LanguageCode(language)), std::move(json));
        Strings::setCurLang(language);
    }
    // A label localized by a LocalizeMe with `fields` (a JSON fragment), after its first frame.
    engine::Text* Label(const std::string& fields, const std::string& initial = "before") {
        // The fields text is placed as it stands after a comma, so it must be whole JSON fields
        // with no comma at the end. The initial text is not escaped. Its default, "before", is how
        // tests tell an untouched label from one that was written.
        const std::string scene = fmt::format(R"({{ "objects": [ {{ "name": "Canvas", "components": [ {{ "type": "Canvas" }} ],
            "children": [ {{ "name": "Label", "rect": [0, 0, 600, 100],
              "components": [ {{ "type": "Text", "text": "{}", "alignment": "UpperLeft" }}, {{ "type": "LocalizeMe", {} }} ] }} ] }} ] }})",
                                              initial, fields);
        // EXPECT rather than ASSERT, since an ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(LoadText("Localized", scene));
        return Get<engine::Text>("Canvas/Label");
    }
    // Sets all five flags together, so a case cannot inherit one from the case before it.
    static void Kind(bool borrick, bool bonus, bool logic, bool tricky, bool action) {
        STM::isBorrickLevel = borrick;
        STM::isBonusLevel = bonus;
        STM::isLogicLevel = logic;
        STM::isTrickyLevel = tricky;
        DataManager::playingActionLevels = action;
    }
};

TEST_F(LocalizeMeTest, TurkishUpperCaseKeepsTheDotOfI) {
    Table(Language::TR, R"({ "greeting": "iyi günler, ılık bir gün" })");
    EXPECT_EQ(Label(R"("keyName": "greeting", "upperCase": true)")->text(), "İYİ GÜNLER, ILIK BİR GÜN");
    Table(Language::EN, R"({ "greeting": "hi" })");
    EXPECT_EQ(Label(R"("keyName": "greeting", "upperCase": true)")->text(), "HI");
}

TEST_F(LocalizeMeTest, FixedKeysAndArguments) {
    Table(Language::EN, R"({ "coins": "You have {0} coins", "title": "Settings" })");
    EXPECT_EQ(Label(R"("keyName": "title")")->text(), "Settings");
    // The argument fills {0} and the whole line comes out in upper case.
    EXPECT_EQ(Label(R"("localizationType": "argument1", "keyName": "coins", "argument1": "25", "upperCase": true)")->text(),
              "YOU HAVE 25 COINS");
    // A missing key leaves the label alone and goes only to the debug log.
    logs().Clear();
    EXPECT_EQ(Label(R"("keyName": "nowhere")")->text(), "before");
    ExpectCleanLog();
}

TEST_F(LocalizeMeTest, HintKeysFollowTheLevelBeingPlayed) {
    // Fixes the numbers of the action levels for this test, so that activeAction 1 to 4 in the
    // cases picks car chase, obstacle, shoot and boss. The words in the key differ for the last
    // two: shoot gives "target" and boss gives "attacking".
    engine::Resources::Override("action_order", R"({ "ActionCarChase1": 1, "ActionObstacle1": 2, "ActionShoot1": 3, "ActionBoss1": 4 })");
    struct Case {
        const char* name;
        bool borrick, bonus, logic, tricky, action;
        const char* level;
        int activeAction;
        const char* key;
    };
    // A main level joins its number and the hint index, as in hint12_1, while wizard, bonus and
    // tricky levels use their full name. BorrickMain takes no index, and a logic level takes the
    // puzzle number instead. In the action rows the key comes from the action level, although the
    // level name is still Level12.
    const Case cases[] = {
        {"main level", false, false, false, false, false, "Level12", 1, "hint12_1"},
        {"wizard puzzle", true, false, false, false, false, "Borrick_3", 1, "hint_Borrick_3_1"},
        {"wizard main", true, false, false, false, false, "BorrickMain", 1, "hint_BorrickMain"},
        {"bonus", false, true, false, false, false, "Bonus2", 1, "hint_Bonus2_1"},
        {"logic", false, false, true, false, false, "Logic", 1, "hint_Logic4"},
        {"tricky", false, false, false, true, false, "Tricky7", 1, "hint_Tricky7_1"},
        {"car chase", false, false, false, false, true, "Level12", 1, "hint_action_car_chase_1"},
        {"obstacles", false, false, false, false, true, "Level12", 2, "hint_action_obstacle_1"},
        {"shooting", false, false, false, false, true, "Level12", 3, "hint_action_target_1"},
        {"attack", false, false, false, false, true, "Level12", 4, "hint_action_attacking_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kind(c.borrick, c.bonus, c.logic, c.tricky, c.action);
        STM::setCurrentLevelName(c.level);
        // Set for every case, but it shows up only in the logic key, hint_Logic4.
        STM::setCurrentLogicPuzzleNo(4);
        DataManager::playerData().activeActionLevel = c.activeAction;
        EXPECT_EQ(LocalizeMe::HintKey(1), c.key);
    }
}

TEST_F(LocalizeMeTest, HintsAreSetWhenPresentAndAlignedForKoreanAndArabic) {
    STM::setCurrentLevelName("Level12");
    Table(Language::EN, R"({ "hint12_1": "Look under the rug" })");
    engine::Text* label = Label(R"("localizationType": "hint", "hintIndex": 1)");
    EXPECT_EQ(label->text(), "Look under the rug");
    EXPECT_EQ(label->alignment, engine::TextAnchor::UpperLeft);

    // With an empty table the hint is missing and the text stays, yet the alignment still changes:
    // it follows the language, not whether a string was found.
    Table(Language::KR, R"({})");
    label = Label(R"("localizationType": "hint", "hintIndex": 1)");
    EXPECT_EQ(label->text(), "before");
    EXPECT_EQ(label->alignment, engine::TextAnchor::UpperCenter);

    Table(Language::AR, R"({})");
    EXPECT_EQ(Label(R"("localizationType": "hint", "hintIndex": 1)")->alignment, engine::TextAnchor::UpperRight);
}

TEST_F(LocalizeMeTest, TitlesAndQuestions) {
    Table(Language::EN, R"({ "level_title": "Level {0}", "level_title_bonus": "Bonus", "level_title_tricky": "Tricky",
                             "question_12": "Where is the key?", "question_Tricky3": "Tricky question" })");
    STM::setCurrentLevelName("Level12");
    // The current level differs from the number in the name on purpose: the title must show 14,
    // while the question still uses the 12 of Level12.
    DataManager::setCurrentLevel(14);
    EXPECT_EQ(Label(R"("localizationType": "levelTitle")")->text(), "Level 14");
    EXPECT_EQ(Label(R"("localizationType": "question")")->text(), "Where is the key?");

    DataManager::playingActionLevels = true;
    // During an action run the title counts by the active action level, so it shows 3 instead of
    // 14.
    DataManager::playerData().activeActionLevel = 3;
    EXPECT_EQ(Label(R"("localizationType": "levelTitle")")->text(), "Level 3");
    DataManager::playingActionLevels = false;

    Kind(false, true, false, false, false);
    EXPECT_EQ(Label(R"("localizationType": "levelTitle")")->text(), "Bonus");
    // Logic levels share the title of the tricky ones.
    Kind(false, false, true, false, false);
    EXPECT_EQ(Label(R"("localizationType": "levelTitle")")->text(), "Tricky");
    // The level name is still Level12 and question_12 is in the table, so the untouched text shows
    // that the logic kind does not fall back to the main number.
    EXPECT_EQ(Label(R"("localizationType": "question")")->text(), "before") << "no question_Logic text";

    Kind(false, false, false, true, false);
    STM::setCurrentLevelName("Tricky3");
    EXPECT_EQ(Label(R"("localizationType": "question")")->text(), "Tricky question");
}

// A bonus or wizard-series level has no number of its own: the main number is still the last
// numbered level played, whose task the line must not show.
TEST_F(LocalizeMeTest, BonusAndWizardLevelsAskTheirOwnQuestion) {
    Table(Language::EN, R"({ "question_27": "Stop the mummies", "question_Bonus1": "Bonus task",
                             "question_Borrick_3": "Wizard task" })");
    struct Case {
        const char* level;
        bool borrick, bonus;
        const char* shown;
    };
    // Bonus4 would show "Stop the mummies" if a missing line fell back to the main number; Level27
    // shows that this line is still found for the main level itself.
    const Case cases[] = {
        {"Bonus1", false, true, "Bonus task"},
        {"Borrick_3", true, false, "Wizard task"},
        {"Bonus4", false, true, "before"},  // no line in the table: the field keeps its text
        {"Level27", false, false, "Stop the mummies"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Level27 is set first to leave 27 as the main number. Switching to a bonus or wizard name
        // must not change it, and the assert below confirms this before the label is read.
        STM::setCurrentLevelName("Level27");
        Kind(c.borrick, c.bonus, false, false, false);
        STM::setCurrentLevelName(c.level);
        ASSERT_EQ(STM::currentMainLevelNo, 27);
        EXPECT_EQ(Label(R"("localizationType": "question")")->text(), c.shown);
    }
}

// An action level has no task line: the main number's would be another level's.
TEST_F(LocalizeMeTest, AnActionLevelAsksNoQuestion) {
    Table(Language::EN, R"({ "question_53": "Find the hidden passage" })");
    // With all the flags off, the names in the loop are all that marks these levels as action
    // levels.
    Kind(false, false, false, false, false);
    STM::setCurrentLevelName("Level53");
    for (const char* action : {"CarChase1", "Obstacle1", "AttackingEnemy1"}) {
        SCOPED_TRACE(action);
        STM::setCurrentLevelName(action);
        ASSERT_EQ(STM::currentMainLevelNo, 53);
        // An action level empties the label, unlike a missing key, which would leave "before" in
        // it.
        EXPECT_EQ(Label(R"("localizationType": "question")")->text(), "");
    }
    STM::setCurrentLevelName("Level53");
    // Here the name is an ordinary level again, so the flag alone must empty the question. Once it
    // is off, question_53 is shown again.
    DataManager::playingActionLevels = true;
    EXPECT_EQ(Label(R"("localizationType": "question")")->text(), "") << "while the action run plays";
    DataManager::playingActionLevels = false;
    EXPECT_EQ(Label(R"("localizationType": "question")")->text(), "Find the hidden passage");
}

// Every level of the order shows a task line of its own and sells at least its first hint: a key
// the table lacks leaves the line with whatever it held and hides the hint.
TEST_F(LocalizeMeTest, EveryLevelOfTheOrderHasItsTaskAndAHint) {
    // No table is overridden here, so the keys are looked up in the game's own English strings.
    Strings::setCurLang(Language::EN);
    for (const std::string& level : DataManager::levelOrder()) {
        if (level == "Intro") continue;  // the story before the first level
        SCOPED_TRACE(level);
        // The question and hint keys depend on both the kind flags and the level name, so both are
        // set for each level before the keys are asked for.
        LevelStart::SetLevelKindFlags(LevelStart::KindOf(level));
        STM::setCurrentLevelName(level);
        // Its level writes the count of bats to catch itself.
        if (level != "Catch_Bats_1") {
            EXPECT_TRUE(Strings::TryGet(LocalizeMe::QuestionKey())) << LocalizeMe::QuestionKey();
        }
        // Hint indexes start at 0, so this is the first hint. A level added to the order needs
        // this string and, apart from the bats level, a question too.
        EXPECT_TRUE(Strings::TryGet(LocalizeMe::HintKey(0))) << LocalizeMe::HintKey(0);
    }
    // The kind flags are not tied to the loop and would otherwise keep the value of the last
    // level.
    LevelStart::ClearLevelKindFlags();
}

// The panel behind the question line shows with a question and hides where the level has none.
TEST_F(LocalizeMeTest, AQuestionsBackdropShowsOnlyWithAQuestion) {
    Table(Language::EN, R"({ "question_12": "Where is the key?" })");
    Kind(false, false, false, false, false);
    // The table has a question for level 12 only, so Level13 is the case that must hide the band.
    for (const auto& [level, shown] : {std::pair{"Level12", true}, std::pair{"Level13", false}}) {
        SCOPED_TRACE(level);
        STM::setCurrentLevelName(level);
        ASSERT_TRUE(LoadText("Asked", R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "Band", "components": [ { "type": "Image" } ] },
            { "name": "Question", "components": [ { "type": "Text" },
              { "type": "LocalizeMe", "localizationType": "question", "backdrop": "Canvas/Band" } ] } ] } ] })"));
        // The band may be switched off by now, so it is looked up with the helper for inactive
        // objects.
        EXPECT_EQ(test::FindInactive("Canvas/Band")->activeSelf(), shown);
    }
}

TEST_F(LocalizeMeTest, ALabelOnAnotherObjectOrNone) {
    Table(Language::EN, R"({ "title": "Shop" })");
    // Localizer has no text of its own and writes to Canvas/Label through textField. Bare has
    // neither a text nor a textField and must do nothing, without a complaint in the log.
    ASSERT_TRUE(LoadText("Apart", R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Label", "components": [ { "type": "Text" } ] },
        { "name": "Localizer", "components": [ { "type": "LocalizeMe", "keyName": "title", "textField": "Canvas/Label" } ] },
        { "name": "Bare", "components": [ { "type": "LocalizeMe", "keyName": "title" } ] } ] } ] })"));
    EXPECT_EQ(Get<engine::Text>("Canvas/Label")->text(), "Shop");
    ExpectCleanLog();
}

}  // namespace
}  // namespace game
