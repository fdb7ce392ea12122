// Setting text into fields: fonts per language and Arabic shaped line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/localization/ArabicShaper.h"
#include "game/core/localization/Strings.h"
#include "game/core/localization/Utf8.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Text after the last line feed is not returned but reported: "a\nb\n" gives two lines, while
// "a\nb" gives only "a" and fails, as `from` is 2 and the size 3. The failure does not stop the
// caller, so callers check the number of lines too. An empty text gives no lines and passes.
std::vector<std::string> SplitAfterLineFeeds(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    EXPECT_EQ(from, text.size()) << "every line ends in a line feed";
    return lines;
}

class StringsUiTest : public test::GameTest {
protected:
    // The width decides where the text wraps, so tests pick it to force line breaks or to rule
    // them out.
    engine::Text* Field(float width, const std::string& font = "Default") {
        LoadText("Fields", R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "Label", "rect": [0, 0, 400, 600], "components": [ { "type": "Text" } ] } ] } ] })");
        auto* text = Get<engine::Text>("Canvas/Label");
        text->rectTransform()->setSizeDelta({width, 600});
        text->font = font;
        return text;
    }
    // A field outside any canvas, enough for tests that only look at its font, material and style.
    static engine::Text& Loose(const std::string& font) {
        auto* text = engine::GameObject::Create("Loose", true)->AddComponent<engine::Text>();
        text->font = font;
        return *text;
    }
    // The characters of each line as the field lays `text` out.
    static std::vector<std::string> LaidOutLines(engine::Text& field, const std::string& text) {
        field.setText(text);
        field.ForceMeshUpdate();
        // The line records count characters, not bytes. Arabic letters take two bytes each in
        // UTF-8, so the text is decoded before it is cut and each piece encoded again.
        const std::u32string all = Utf8::Decode(field.GetParsedText());
        std::vector<std::string> lines;
        for (const auto& line : field.textInfo().lineInfo)
            lines.push_back(Utf8::Encode(all.substr(static_cast<size_t>(line.firstCharacterIndex),
                                                    static_cast<size_t>(line.characterCount))));
        return lines;
    }
};

TEST_F(StringsUiTest, ArabicIsShapedAndOrderedLineByLineAsLaidOut) {
    Strings::setCurLang(Language::AR);
    // Three words, one per line at this width: 6 characters of 19.8 units fit, 7 do not.
    const std::string text = "مرحبا بكم يا صديقي";
    engine::Text* field = Field(130);
    // Measured in the same field before SetText changes its text, so these are the breaks in
    // reading order that SetText has to reproduce.
    const std::vector<std::string> logical = LaidOutLines(*field, text);
    ASSERT_EQ(logical.size(), 3u);
    // Set explicitly so that the check below shows SetText turning it off. The shaped text carries
    // its own line feeds, and a second wrapping could break its lines again.
    field->enableWordWrapping = true;

    Strings::SetText(field, text);
    EXPECT_FALSE(field->enableWordWrapping);
    const std::vector<std::string> shown = SplitAfterLineFeeds(field->text());
    ASSERT_EQ(shown.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i], ArabicShaper::ShapeLine(logical[i]));
        // Right to left: the line's first letter in reading order is drawn last.
        std::u32string drawn = Utf8::Decode(shown[i]);
        while (!drawn.empty() && drawn.back() == U' ') drawn.pop_back();
        // A line without a space is taken whole, since find then returns npos. Cutting at a byte
        // position is sound here because a space byte never occurs inside a longer UTF-8 sequence.
        const std::u32string firstWord = Utf8::Decode(ArabicShaper::ShapeLine(logical[i].substr(0, logical[i].find(' '))));
        // Calling back() on an empty string is undefined, so the test has to stop here if nothing
        // but spaces was drawn.
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back(), firstWord.back());
    }
    // Shaping the whole text at once would have put its first words on the bottom line.
    EXPECT_NE(field->text(), ArabicShaper::ShapeLine(text) + "\n");
}

TEST_F(StringsUiTest, ArabicLineFeedsOfTheTextLeaveNoEmptyLine) {
    Strings::setCurLang(Language::AR);
    // Wide enough that neither line wraps, so the only break is the one in the text. SetText ends
    // each line with a feed of its own; keeping the original as well would show up as two in a
    // row.
    engine::Text* field = Field(1000);
    Strings::SetText(field, "سطر أول\nسطر ثان");
    EXPECT_EQ(field->text().find("\n\n"), std::string::npos);
    EXPECT_EQ(SplitAfterLineFeeds(field->text()).size(), 2u);
}

TEST_F(StringsUiTest, OtherLanguagesGetTheTextAsItIs) {
    // The same narrow width as in the Arabic test, so the text does wrap, yet it is neither
    // rewritten nor given line feeds, and wrapping stays on.
    engine::Text* field = Field(130);
    Strings::SetText(field, "A text long enough to wrap over lines");
    EXPECT_EQ(field->text(), "A text long enough to wrap over lines");
    EXPECT_TRUE(field->enableWordWrapping);
    EXPECT_THROW(Strings::SetText(engine::Ref<engine::Text>(), "x"), engine::MissingReferenceError);
}

TEST_F(StringsUiTest, FontsFollowTheLanguageAndTheFieldsWeight) {
    // The fonts are listed by language number: 0 is EN, 1 is TR and 16 is AR. TR is left out of
    // the regular list on purpose, for the error case below.
    ASSERT_TRUE(LoadText("Data", R"({ "objects": [ { "name": "Data", "components": [ { "type": "DataManager",
        "fontsBold": [ { "language": 0, "font": "Roboto-Bold" }, { "language": 1, "font": "Roboto-Bold" },
                       { "language": 16, "font": "Cairo-Bold" } ],
        "fontsregular": [ { "language": 0, "font": "Roboto" }, { "language": 16, "font": "Cairo" } ],
        "fontMaps": [ { "from": "Cairo-Bold", "font": "Cairo-Black", "material": "Cairo-Black Outline" } ] } ] } ] })"));
    struct Case {
        Language language;
        const char* font;
        const char* expectedFont;
        const char* expectedMaterial;
        bool bold;
        bool error;
    };
    // AR with "Roboto-Bold" goes through both steps: the bold list gives "Cairo-Bold", which the
    // font map turns into "Cairo-Black" with its outline material and the bold style. TR with
    // "Roboto-Bold" has no map entry, so material and style stay plain. TR with "Roboto" finds no
    // regular font, keeps the one it has and logs one error.
    const Case cases[] = {
        {Language::EN, "Roboto", "Roboto", "", false, false},
        {Language::EN, "Cairo", "Roboto", "", false, false},
        {Language::AR, "Roboto", "Cairo", "", false, false},
        {Language::AR, "Roboto-Bold", "Cairo-Black", "Cairo-Black Outline", true, false},
        {Language::TR, "Roboto-Bold", "Roboto-Bold", "", false, false},
        {Language::TR, "Roboto", "Roboto", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LanguageName(c.language)) + " " + c.font);
        Strings::setCurLang(c.language);
        engine::Text& field = Loose(c.font);
        // Cleared after the language change, so the count below covers SetFont alone.
        logs().Clear();
        Strings::SetFont(field);
        EXPECT_EQ(field.font, c.expectedFont);
        EXPECT_EQ(field.fontMaterial, c.expectedMaterial);
        EXPECT_EQ(field.fontStyle == engine::FontStyle::Bold, c.bold);
        EXPECT_EQ(logs().Count(engine::LogType::Error), c.error ? 1 : 0);
    }
}

TEST_F(StringsUiTest, WithoutADataManagerFieldsKeepTheirFont) {
    Strings::setCurLang(Language::AR);
    engine::Text& field = Loose("Roboto-Bold");
    // Without a DataManager there are no font lists to consult. That is no error: the font stays
    // and the log must remain clean, even for Arabic.
    Strings::SetFont(field);
    EXPECT_EQ(field.font, "Roboto-Bold");
    ExpectCleanLog();
}

}  // namespace
}  // namespace game
