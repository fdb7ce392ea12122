// The small pieces beside the memory clean-up: the splash scene handing over to the start-up
// scene, the Arabic label fixer, the tracing JSON converter and the developer tools.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/localization/ArabicShaper.h"
#include "game/core/localization/Utf8.h"
#include "game/services/ArabicEditorFixer.h"
#include "game/services/KeysJsonConverter.h"
#include "game/services/devtools/TestAnimator.h"
#include "game/services/devtools/jsontest.h"
#include "game/services/devtools/test.h"
#include "support/FindInactive.h"
#include "support/GameTest.h"

namespace {

class SmallComponentsTest : public test::GameTest {};

TEST_F(SmallComponentsTest, TheSplashShowsTheVersionAndHandsOverToTheStartUpScene) {
    engine::Application::setVersion("3.0.2");
    // The target scene is registered empty, so the hand-over can be followed by name without
    // loading the real start-up content.
    RegisterEmptyScenes({"StartingScene"});
    ASSERT_TRUE(Load("Splash"));
    EXPECT_EQ(Get<engine::Text>("Canvas/Version")->text(), "v3.0.2");
    ASSERT_TRUE(Until([&] { return ActiveScene() == "StartingScene"; }, 5));
    // A scene loaded on top of the splash would also become active, so the splash itself must no
    // longer be a valid scene.
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Splash").IsValid()) << "loaded in its place";
}

// Each laid-out line is shaped on its own and followed by a line break.
TEST_F(SmallComponentsTest, TheArabicFixerShapesEachLaidOutLine) {
    // Label and reference share the same rect and font size, so the untouched reference breaks its
    // lines where the fixer's label does and can supply the expected split.
    ASSERT_TRUE(LoadText("Arabic", R"({ "scene": "Arabic", "objects": [
        { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "CanvasScaler"} ],
          "children": [
            { "name": "Label", "rect": [0, 0, 300, 400], "components": [ {"type": "Text", "fontSize": 40}, {"type": "ArabicEditorFixer"} ] },
            { "name": "Reference", "rect": [0, 0, 300, 400], "components": [ {"type": "Text", "fontSize": 40} ] } ] } ] })"));
    auto* label = Get<engine::Text>("Canvas/Label");
    auto* fixer = Find("Canvas/Label")->GetComponent<game::ArabicEditorFixer>();
    // Empty input must give an empty label, not a lone line break, although each laid-out line is
    // otherwise followed by one.
    fixer->Fix("");
    EXPECT_EQ(label->text(), "");

    const std::string text = "مرحبا بكم في اللعبة";
    auto* reference = Get<engine::Text>("Canvas/Reference");
    reference->setText(text);
    // Lays the text out at once; lineInfo is read on the next line, with no frame run in between
    // to fill it.
    reference->ForceMeshUpdate();
    const auto& lines = reference->textInfo().lineInfo;
    ASSERT_EQ(lines.size(), 2u) << "the label's width breaks the text once";
    // The line indices count characters, while Arabic letters take two bytes each in UTF-8.
    // Cutting the encoded string by these indices would split letters, so the text is cut as
    // UTF-32 and each piece is encoded again.
    const std::u32string characters = game::Utf8::Decode(text);
    std::string expected;
    // The line break is added after the last line too, so two laid-out lines give two breaks and
    // the expected text ends with one.
    for (const auto& line : lines)
        expected += game::ArabicShaper::ShapeLine(game::Utf8::Encode(characters.substr(line.firstCharacterIndex, line.characterCount))) + "\n";
    fixer->Fix(text);
    EXPECT_EQ(label->text(), expected);
}

TEST_F(SmallComponentsTest, TheKeysConverterAnswersForItsTypesAndOnlyTracesWhatItReads) {
    // The converter answers for exactly the types it is given here; double is left out to serve as
    // the refused case.
    const game::KeysJsonConverter converter({typeid(int), typeid(std::string)});
    struct Case {
        std::type_index type;
        bool converts;
    };
    for (const Case& c : {Case{typeid(int), true}, Case{typeid(std::string), true}, Case{typeid(double), false}})
        EXPECT_EQ(converter.CanConvert(c.type), c.converts) << c.type.name();
    EXPECT_FALSE(converter.CanRead());
    EXPECT_TRUE(converter.CanWrite());

    // Reading walks the whole document, logs each token and then throws, so no value comes back.
    // The sample holds an object, an array, a string, an integer, a boolean and a null, to bring
    // out each kind of trace line.
    EXPECT_THROW(converter.ReadJson(R"({"keys": ["a", 2], "on": true, "none": null})"), std::logic_error);
    for (const char* line : {"StartObject", "PropertyName = keys", "StartArray", "String = a", "Integer = 2", "EndArray",
                             "PropertyName = on", "Boolean = True", "Null", "EndObject"})
        EXPECT_TRUE(logs().Contains(line)) << line;
    // The message matters here as well as the type, hence the explicit catch. FAIL covers the case
    // where nothing is thrown.
    try {
        converter.WriteJson();
        FAIL() << "writing is not implemented";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Not implemented yet");
    }
}

// The text-table tool: the Romanian texts listed, a Romanian table built through the word list,
// and the Turkish keys the Romanian table lacks filled with a mark.
TEST_F(SmallComponentsTest, TheTextTableToolMatchesAndFillsTables) {
    // The four tables overlap only in part: "b" has no entry in the word list, "c" is missing from
    // the Romanian table, and "d" exists in Turkish alone.
    engine::Resources::Override("Localization/strings_ro", R"({"a": "unu", "b": "doi"})");
    engine::Resources::Override("Localization/strings_en", R"({"a": "one", "b": "two", "c": "three"})");
    engine::Resources::Override("Localization/en-ro", R"({"one": "unu", "three": "trei"})");
    engine::Resources::Override("Localization/strings_tr", R"({"a": "bir", "d": "dört"})");
    ASSERT_TRUE(LoadText("Tools", R"({ "scene": "Tools", "objects": [ { "name": "Tool", "components": [ {"type": "jsontest"} ] } ] })"));
    auto* tool = Find("Tool")->GetComponent<game::jsontest>();
    tool->ExJs();
    // Each value is preceded by a line break, so the list opens with one and does not end with
    // one.
    EXPECT_EQ(tool->keys, "\nunu\ndoi");
    tool->matchvalues();
    // Each English text is looked up in the word list: "a" gives "one" and then "unu", "c" gives
    // "three" and then "trei". "b" gives "two", which the list lacks, so the key is dropped. The
    // Romanian table's own "doi" is not used.
    EXPECT_EQ(nlohmann::json::parse(tool->keys), nlohmann::json({{"a", "unu"}, {"c", "trei"}}));

    // The process id in the name keeps test runs going on at the same time from writing to one
    // file.
    const auto out = std::filesystem::temp_directory_path() / ("jsontest-" + std::to_string(::getpid()) + ".json");
    tool->missingOutputPath = out.string();
    tool->findMssng();
    std::ifstream written(out);
    // The Romanian entries stay as they are, including "b", which Turkish lacks. Of the Turkish
    // keys only "d" is new, and it gets the mark in place of its Turkish text.
    EXPECT_EQ(nlohmann::json::parse(written), nlohmann::json({{"a", "unu"}, {"b", "doi"}, {"d", "____"}}));
    std::filesystem::remove(out);
}

TEST_F(SmallComponentsTest, TheCallbackMarksAndTheClueFlightDevTools) {
    ASSERT_TRUE(LoadText("Tools", R"({ "scene": "Tools", "objects": [
        { "name": "Mark", "components": [ {"type": "SpriteRenderer"} ] },
        { "name": "Marks", "components": [ {"type": "test", "sprite": "Mark"} ] },
        { "name": "Clue", "components": [ {"type": "SpriteRenderer"} ] },
        { "name": "End", "position": [5, -3, 0] },
        { "name": "Flight", "components": [ {"type": "TestAnimator", "clue": "Clue", "animationEndPoint": "End",
                                              "floatingTime1": 0.2, "floatingTime2": 0.5} ] } ] })"));
    Frames(3);
    EXPECT_EQ(engine::Application::targetFrameRate(), 10);
    // One unit to the right per callback: an update, a late update and a routine step each frame.
    EXPECT_GE(Find("Marks")->GetComponent<game::test>()->lastPos.x, 6);

    auto* flight = Find("Flight")->GetComponent<game::TestAnimator>();
    flight->Anim();
    // 0.1 seconds falls inside the first phase of 0.2 seconds, while the clue is still on its
    // jump.
    Seconds(0.1);
    EXPECT_GT(Find("Clue")->transform()->position().y, 0) << "the first jump goes up";
    // Both phases together take 0.2 + 0.5 = 0.7 seconds, so another second carries the flight past
    // its end.
    Seconds(1);
    engine::GameObject* clue = test::FindInactive("Clue");
    EXPECT_FALSE(clue->activeSelf()) << "hidden at the end";
    EXPECT_NEAR(clue->transform()->position().x, 5, 1e-3);
    EXPECT_NEAR(clue->transform()->position().y, -3, 1e-3);
    // The frame rate is a global setting that outlives the scene; -1 returns it to the platform
    // default so that later tests do not inherit 10.
    engine::Application::setTargetFrameRate(-1);
}

}  // namespace
