/*
 * Drives the static Strings class through choice of language, storage, table loading, lookup,
 * formatting and the reports of bad data. Strings, PlayerPrefs, Resources and Application keep
 * their state between tests, so the fixture resets all of them before and after each one. A test
 * puts its tables, preference and device language in place first and calls Strings afterwards,
 * because the first call settles the language for the run. Log checks go through a LogCapture made
 * just before the calls whose messages matter.
 */
#include "game/core/localization/Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Assets.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"

namespace game {
namespace {

using engine::SystemLanguage;

class StringsTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    // Fresh points the asset root at the folder without files, so the root has to be cleared after
    // it; the other way round, later suites would inherit that folder.
    void TearDown() override {
        Fresh();
        engine::Assets::SetRoot({});
    }

    // Tables come only from overrides: the root has no files, so tables added to the game's
    // assets do not change what these tests see.
    static void Fresh() {
        engine::Assets::SetRoot(std::filesystem::path(::testing::TempDir()) / "no_assets");
        engine::PlayerPrefs::Use(nullptr);
        engine::Resources::ClearOverrides();
        engine::Application::ResetForTests();
        Strings::ResetForTests();
    }

    // The resource name carries no ".json": code "de" fills "Localization/strings_de". Tests call
    // this before the first lookup in that language.
    static void Table(std::string_view code, std::string json) {
        engine::Resources::Override("Localization/strings_" + std::string(code), std::move(json));
    }
};

TEST_F(StringsTest, DeviceLanguageGivesTheFirstChoice) {
    struct Case {
        SystemLanguage device;
        Language expected;
    };
    // All three Chinese values share CNT. Dutch, Ukrainian, Hindi and Unknown have no language of
    // their own here and give English.
    const Case cases[] = {
        {SystemLanguage::Arabic, Language::AR},     {SystemLanguage::Chinese, Language::CNT},
        {SystemLanguage::ChineseSimplified, Language::CNT}, {SystemLanguage::ChineseTraditional, Language::CNT},
        {SystemLanguage::Czech, Language::CZ},      {SystemLanguage::French, Language::FR},
        {SystemLanguage::German, Language::DE},     {SystemLanguage::Hungarian, Language::HU},
        {SystemLanguage::Indonesian, Language::IN}, {SystemLanguage::Italian, Language::IT},
        {SystemLanguage::Japanese, Language::JP},   {SystemLanguage::Korean, Language::KR},
        {SystemLanguage::Polish, Language::PL},     {SystemLanguage::Portuguese, Language::PT},
        {SystemLanguage::Romanian, Language::RO},   {SystemLanguage::Russian, Language::RU},
        {SystemLanguage::Spanish, Language::ES},    {SystemLanguage::Thai, Language::TH},
        {SystemLanguage::Turkish, Language::TR},    {SystemLanguage::Vietnamese, Language::VN},
        {SystemLanguage::English, Language::EN},    {SystemLanguage::Dutch, Language::EN},
        {SystemLanguage::Ukrainian, Language::EN},  {SystemLanguage::Hindi, Language::EN},
        {SystemLanguage::Unknown, Language::EN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.device));
        EXPECT_EQ(Strings::LanguageForSystem(c.device), c.expected);
    }
}

TEST_F(StringsTest, TraditionalChineseDeviceWithoutPreference) {
    engine::Application::setSystemLanguage(SystemLanguage::ChineseTraditional);
    Table("cnt", R"({"title": "標題"})");

    EXPECT_EQ(Strings::curLang(), Language::CNT);
    EXPECT_EQ(Strings::CurStringFileName(), "strings_cnt.json");
    EXPECT_EQ(Strings::Get("title"), "標題");
    // A choice taken from the device is not stored. A stored value wins over the device, so
    // writing one here would pin the language even after the device changes.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("lang"));
}

TEST_F(StringsTest, StoredLanguageWinsAndIsKeptForTheRun) {
    engine::Application::setSystemLanguage(SystemLanguage::German);
    engine::PlayerPrefs::SetInt("lang", static_cast<int>(Language::TR));

    // The first call settles the language: the stored TR beats the German device. The preference
    // and device are then changed without going through setCurLang, and neither change is picked
    // up.
    EXPECT_EQ(Strings::curLang(), Language::TR);
    engine::PlayerPrefs::SetInt("lang", static_cast<int>(Language::RO));
    engine::Application::setSystemLanguage(SystemLanguage::French);
    EXPECT_EQ(Strings::curLang(), Language::TR);
}

TEST_F(StringsTest, StoredLanguageOutOfRangeFallsBackToTheDevice) {
    engine::Application::setSystemLanguage(SystemLanguage::German);
    Table("de", R"({"play": "Spielen"})");
    for (int stored : {19, -1, 1000}) {
        SCOPED_TRACE(stored);
        // The language is kept once chosen, so without this reset the second value would never be
        // read: DE would remain from the first pass and no warning would be logged.
        Strings::ResetForTests();
        engine::PlayerPrefs::SetInt("lang", stored);
        engine::LogCapture log;

        EXPECT_EQ(Strings::curLang(), Language::DE);
        EXPECT_EQ(Strings::Get("play"), "Spielen");
        EXPECT_TRUE(log.Contains("stored \"lang\"", engine::LogType::Warning));
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
        // The unusable number stays in the preferences; falling back does not overwrite it.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("lang"), stored);
    }
    Strings::ResetForTests();
    // A text under the key that normally holds a number also ends in the device language.
    engine::PlayerPrefs::SetString("lang", "de");
    EXPECT_EQ(Strings::curLang(), Language::DE);
}

TEST_F(StringsTest, ChangingTheLanguageStoresReloadsAndNotifies) {
    Table("en", R"({"play": "Play"})");
    Table("tr", R"({"play": "Oyna"})");
    int raised = 0;
    Language seen = Language::EN;
    // The listener asks for the language itself, which shows that the new one is already in place
    // when listeners run. With `seen` starting at EN, a listener that saw the old language would
    // fail the check.
    auto id = Strings::OnLanguageChanged.AddListener([&] {
        ++raised;
        seen = Strings::curLang();
    });

    // This lookup loads the English table first, so "Oyna" further down proves a reload and not
    // just a first load.
    EXPECT_EQ(Strings::Get("play"), "Play");
    Strings::setCurLang(Language::TR);
    // The listener holds references to locals of this test while the event is static, so it must
    // be removed before they go out of scope.
    Strings::OnLanguageChanged.RemoveListener(id);

    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, Language::TR);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("lang", -1), static_cast<int>(Language::TR));
    EXPECT_EQ(Strings::Get("play"), "Oyna");
    EXPECT_EQ(Strings::GetCurrentCultureInfo().name(), "tr-TR");
}

TEST_F(StringsTest, ThrowingListenerIsLoggedAndTheChangeStands) {
    auto id = Strings::OnLanguageChanged.AddListener([] { throw std::runtime_error("listener broke"); });
    engine::LogCapture log;

    // The listener's exception does not reach the caller. It is logged with the type Exception,
    // and both the current language and the stored number keep the new value.
    EXPECT_NO_THROW(Strings::setCurLang(Language::FR));
    Strings::OnLanguageChanged.RemoveListener(id);

    EXPECT_EQ(Strings::curLang(), Language::FR);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("lang", -1), static_cast<int>(Language::FR));
    EXPECT_TRUE(log.Contains("listener broke", engine::LogType::Exception));
}

TEST_F(StringsTest, LanguageOutsideTheTableIsRefused) {
    // Starting from PL and not from the default EN makes a refusal distinguishable from a reset to
    // the default.
    Strings::setCurLang(Language::PL);
    // Created after the valid change, so the count of one error covers only the refused call and
    // the checks after it.
    engine::LogCapture log;
    Strings::setCurLang(static_cast<Language>(19));

    EXPECT_EQ(Strings::curLang(), Language::PL);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("lang", -1), static_cast<int>(Language::PL));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(StringsTest, CultureFollowsTheChosenLanguage) {
    EXPECT_EQ(Strings::GetCurrentCultureInfo().name(), "en-US");  // nothing chosen yet
    struct Case {
        Language language;
        const char* culture;
    };
    // A language without a culture of its own here, such as JP or AR, uses en-US.
    const Case cases[] = {{Language::TR, "tr-TR"}, {Language::VN, "vi-VN"}, {Language::JP, "en-US"},
                          {Language::KR, "en-US"}, {Language::AR, "en-US"}, {Language::CNT, "en-US"}};
    for (const Case& c : cases) {
        Strings::setCurLang(c.language);
        EXPECT_EQ(Strings::GetCurrentCultureInfo().name(), c.culture) << LanguageName(c.language);
    }
    Strings::setCurLang(Language::TR);
    // Turkish upper-cases "i" to the dotted "İ"; English rules would give "BILGI".
    EXPECT_EQ(Strings::GetCurrentCultureInfo().ToUpper("bilgi"), "BİLGİ");
}

// The story levels, counted from the first hints or dialogs of the table, past the numbers of
// replaced levels that have neither.
TEST_F(StringsTest, TotalLevelCountRunsToTheHighestNumberedLevel) {
    struct Case {
        const char* table;
        int total;
    };
    // In the second table the gap from 5 to 8 is passed and level 9 counts, while "hint12_1" has
    // no "_0" entry and "hint20x_0" no plain number, so the total is 9. In the third, level 3 has
    // no entry, so "hint4_0" is not reached and the total is 2.
    const Case cases[] = {
        {R"({"hint3_0": "a", "hint4_0": "b", "dialog5_0": "c"})", 5},
        {R"({"hint3_0": "a", "hint4_0": "b", "hint9_0": "c", "hint12_1": "second hint only", "hint20x_0": "d"})", 9},
        {R"({"hint4_0": "a"})", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // SetUp runs once for the whole test, so each pass has to drop the previous table itself.
        Fresh();
        Table("en", c.table);
        EXPECT_EQ(Strings::GetTotalLevelCount(), c.total);
    }
}

TEST_F(StringsTest, LookupsAndPlaceholders) {
    Table("en", R"({"level_title": "Level {0}", "moves": "{0} of {1} moves", "plain": "Hi"})");

    EXPECT_TRUE(Strings::HasKey("plain"));
    EXPECT_FALSE(Strings::HasKey("hint12_1"));
    EXPECT_EQ(Strings::TryGet("hint12_1"), std::nullopt);
    EXPECT_EQ(Strings::Format("level_title", 12), "Level 12");
    EXPECT_EQ(Strings::Format("moves", 3, "ten"), "3 of ten moves");
    EXPECT_EQ(Strings::Format("plain"), "Hi");

    engine::LogCapture log;
    EXPECT_EQ(Strings::Get("hint12_1"), "hint12_1");
    // A key that is not found serves as its own text and is still filled: "missing_{0}" with 5
    // gives "missing_5".
    EXPECT_EQ(Strings::Format("missing_{0}", 5), "missing_5");
    EXPECT_TRUE(log.Contains("hint12_1", engine::LogType::Error));
}

TEST_F(StringsTest, FillPlaceholdersLeavesWhatItCannotFill) {
    const std::vector<std::string> args{"A", "B"};
    struct Case {
        const char* text;
        const char* expected;
    };
    // With two arguments, index 2 has no value and "{2}" stays as written. Doubled braces stand
    // for single ones, so "{{0}}" comes out as "{0}" and is not filled. "{01}" is read as index 1,
    // while an unclosed "{0" and the far too large 9999999 are left alone.
    const Case cases[] = {
        {"{0}-{1}-{0}", "A-B-A"}, {"{2} {0}", "{2} A"},  {"{{0}} {0}", "{0} A"}, {"{x} {} {", "{x} {} {"},
        {"}{1}", "}B"},           {"{01}", "B"},         {"{0", "{0"},           {"{9999999}", "{9999999}"},
    };
    for (const Case& c : cases) EXPECT_EQ(Strings::FillPlaceholders(c.text, args), c.expected) << c.text;
}

TEST_F(StringsTest, BrokenTablesAreLoggedAndShowKeys) {
    struct Case {
        const char* label;
        // With no value the table is not overridden at all, which is the "not found" case; an
        // empty string would be a different one.
        std::optional<std::string> json;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "not found"},
        {"not JSON", std::string(R"({"play": "Play",)"), "not valid JSON"},
        {"not an object", std::string(R"(["Play"])"), "not a JSON object"},
        {"ill-formed UTF-8", std::string("{\"play\": \"\xFF\"}"), "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Fresh();
        if (c.json) Table("en", *c.json);
        engine::LogCapture log;

        // Whatever is wrong with the table, a lookup still returns the key, so the player sees a
        // name in place of a text.
        EXPECT_EQ(Strings::Get("play"), "play");
        EXPECT_TRUE(log.Contains(c.logged, engine::LogType::Error));
        EXPECT_TRUE(log.Contains("Localization/strings_en", engine::LogType::Error));
    }
}

TEST_F(StringsTest, EntryThatIsNoTextIsLeftOutAndTheRestKept) {
    Table("en", R"({"play": "Play", "count": 3, "nested": {"a": "b"}})");
    engine::LogCapture log;

    // One bad entry does not spoil the table: the number and the nested object are dropped, each
    // with an error naming its key, and only "play" remains.
    EXPECT_EQ(Strings::cur().size(), 1u);
    EXPECT_EQ(Strings::Get("play"), "Play");
    EXPECT_TRUE(log.Contains("\"count\"", engine::LogType::Error));
    EXPECT_TRUE(log.Contains("\"nested\"", engine::LogType::Error));
}

TEST_F(StringsTest, TablesAreReadAsResourcesWithoutTheirEnding) {
    Table("hu", R"({"play": "Játék"})");
    engine::Resources::Override("level_order", "[\"Level1\"]");
    engine::LogCapture log;

    // LoadLocalizedText takes a file name with its ending and adds the folder: "strings_hu.json"
    // is found as "Localization/strings_hu". LoadResourceTextFile below only drops the ending, and
    // gives nullopt for a resource that does not exist.
    Strings::Table table = Strings::LoadLocalizedText("strings_hu.json");
    EXPECT_EQ(table.at("play"), "Játék");
    EXPECT_TRUE(log.Contains("fileName:    strings_hu.json", engine::LogType::Log));
    EXPECT_EQ(Strings::LoadResourceTextFile("level_order.json"), "[\"Level1\"]");
    EXPECT_EQ(Strings::LoadResourceTextFile("no_such_table.json"), std::nullopt);
}

}  // namespace
}  // namespace game
