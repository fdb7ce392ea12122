/*
 * Checks the layout a Text component reports: which characters fall on which line, where their
 * boxes sit and what markup leaves behind. The fixture loads a scene with one label for each test;
 * a test then changes that label and reads the result from textInfo() or, for line breaks, from
 * Lines(). Settings carry over between the steps of one test, so the order of its steps matters.
 * Indices and counts are in characters after markup is parsed, not in bytes.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// At size 20 a character advances 11 units and a line is 24 high: the 110-unit label holds
// ten characters a line.
class UiTextTest : public test::EngineTest {
protected:
    // A failed ASSERT here keeps the test body from running, so no test goes on with a null label.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadText("Label", R"({ "scene": "Label", "objects": [
          { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "name": "label", "rect": [0, 0, 110, 200],
              "components": [ { "type": "Text", "fontSize": 20, "text": "aaaa bbbb cccc dddddddddddd ee" } ] } ] } ] })"));
        label = Get<Text>("Canvas/label");
    }
    // Gives each line as {first character, character count}. The layout is forced first so that
    // the pairs match the text, wrapping and size just set. The space or line feed that ends a
    // line counts as part of it: "aaaa bbbb " is {0, 10}.
    std::vector<std::pair<int, int>> Lines() {
        std::vector<std::pair<int, int>> out;
        label->ForceMeshUpdate();
        for (const auto& l : label->textInfo().lineInfo) out.emplace_back(l.firstCharacterIndex, l.characterCount);
        return out;
    }
    using Lines_ = std::vector<std::pair<int, int>>;
    Text* label = nullptr;
};

TEST_F(UiTextTest, AParagraphWrapsAtSpacesAndBreaksAWordLongerThanTheLine) {
    // "aaaa bbbb " | "cccc " | "dddddddddd" | "dd ee"
    EXPECT_EQ(Lines(), (Lines_{{0, 10}, {10, 5}, {15, 10}, {25, 5}}));
    EXPECT_EQ(label->lineCount(), 4);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 4 * 24.0f);
    // The preferred width is that of the unwrapped text, 330 units for 30 characters, although the
    // label is only 110 wide.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 30 * 11.0f);

    label->enableWordWrapping = false;
    EXPECT_EQ(Lines(), (Lines_{{0, 30}}));
    label->setText("one\ntwo three");
    EXPECT_EQ(Lines(), (Lines_{{0, 4}, {4, 9}})) << "a line feed ends its line";
    label->enableWordWrapping = true;
    // 66 units hold six characters, so "two three" with its nine no longer fits and breaks after
    // "two ".
    label->transform()->gameObject()->rectTransform()->setSizeDelta({66, 200});
    EXPECT_EQ(Lines(), (Lines_{{0, 4}, {4, 4}, {8, 5}})) << "the layout follows the rectangle";
}

TEST_F(UiTextTest, AWordWithoutSpacesIsNotCutWhereItsPartsBelongTogether) {
    struct Case {
        const char* why;
        const char* text;
        Lines_ lines;
    };
    // Ten full-width characters fill a line. Where a cut after the tenth would part a pair, it
    // moves back by one, so the first line keeps nine and the tenth goes down with what belongs to
    // it. Marks of no width let twelve characters stay on one line.
    const Case cases[] = {
        {"a Thai vowel sign stays on its consonant", "กกกกกกกกกกำ", {{0, 9}, {9, 2}}},
        {"a Thai tone mark and the vowel after it stay on their consonant", "กกกกกกกกกก่ำ", {{0, 9}, {9, 3}}},
        {"marks above and below a letter take no room on the line", "กกกกกกกกกก่ี", {{0, 12}}},
        {"a Thai vowel written first stays before its consonant", "กกกกกกกกกเก", {{0, 9}, {9, 2}}},
        {"closing punctuation does not start a line", "あいうえおかきくけこ。", {{0, 9}, {9, 2}}},
        {"a small kana does not start a line", "あいうえおかきくけこっ", {{0, 9}, {9, 2}}},
        {"an ordinary cut is right at the edge", "あいうえおかきくけこさ", {{0, 10}, {10, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        label->setText(c.text);
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(UiTextTest, LinesAreAlignedWithinTheRectangle) {
    label->setText("ab");
    label->alignment = TextAnchor::MiddleRight;
    // No ForceMeshUpdate here: textInfo() itself has to give the layout for the alignment just
    // set, which is why it is called again after the next change.
    const TextInfo& info = label->textInfo();
    Rect r = label->rectTransform()->rect();
    EXPECT_FLOAT_EQ(info.characterInfo[1].box.xMax(), r.xMax());
    // The line is 24 high and centred, so its top is 12 above the middle.
    EXPECT_FLOAT_EQ(info.lineInfo[0].top, r.center().y + 12);
    label->alignment = TextAnchor::UpperCenter;
    // "ab" is 22 wide, so centred text starts 11 left of the middle.
    EXPECT_FLOAT_EQ(label->textInfo().characterInfo[0].box.x, r.center().x - 11);
    EXPECT_FLOAT_EQ(label->textInfo().lineInfo[0].top, r.yMax());
}

// The count includes sprites, which leave nothing in the parsed text: two letters and three
// sprites count 5 but parse to "ab".
struct CountCase {
    const char* text;
    int count;
    const char* parsed;
};

TEST_F(UiTextTest, MarkupIsNotCountedAndUnknownTagsStayAsText) {
    // A tag that can't be read counts letter by letter: "<color=nonsense>" is 16 characters and
    // the x makes 17, while its closing tag is still taken as markup. A <br> becomes one line
    // feed, and a byte that is not valid UTF-8 becomes one replacement character.
    const CountCase cases[] = {
        {"<b>Hi</b> <color=#ff0000>there</color>", 8, "Hi there"},
        {"<size=80>big</size><i>it</i><alpha=#80>x", 6, "bigitx"},
        {"a<sprite name=coin>b<sprite=0><sprite=\"Icons\" index=2>", 5, "ab"},
        {"one<br>two", 7, "one\ntwo"},
        {"<unknown>x", 10, "<unknown>x"},
        {"<color=nonsense>x</color>", 17, "<color=nonsense>x"},
        {"a < b", 5, "a < b"},
        {"<noparse><b></noparse>", 3, "<b>"},
        {"h\xC3\xA9llo \xE6\x97\xA5\xE6\x9C\xAC", 8, "h\xC3\xA9llo \xE6\x97\xA5\xE6\x9C\xAC"},
        {"bad\xFF", 4, "bad\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        label->setText(c.text);
        EXPECT_EQ(label->characterCount(), c.count);
        EXPECT_EQ(label->GetParsedText(), c.parsed);
    }
    label->richText = false;
    label->setText("<b>x</b>");
    EXPECT_EQ(label->characterCount(), 8) << "without rich text the markup is text";
    EXPECT_EQ(RichText::Strip("<b>Hi</b><br><sprite name=coin>!"), "Hi\n!");
    // Three bytes, two code points.
    EXPECT_EQ(RichText::CodePointCount("h\xC3\xA9"), 2);
}

TEST_F(UiTextTest, MarkupSetsTheStyleOfItsCharacters) {
    label->setColor(Color::blue());
    label->setText("<b>a</b><color=#ff0000>b</color><size=40>c</size><alpha=#00>d");
    const auto& chars = label->textInfo().characterInfo;
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_TRUE(chars[0].bold);
    EXPECT_EQ(chars[0].color, Color::blue()) << "untagged characters take the label's colour";
    EXPECT_FALSE(chars[1].bold);
    EXPECT_EQ(chars[1].color, Color::red());
    EXPECT_FLOAT_EQ(chars[2].box.width, 22.0f) << "0.55 x size 40";
    EXPECT_FLOAT_EQ(chars[3].pointSize, 20.0f);
    // The alpha tag changes only the alpha; the colour is still the label's blue, as the red ended
    // with its closing tag.
    EXPECT_EQ(chars[3].color, Color::blue().WithAlpha(0));
    EXPECT_FLOAT_EQ(label->textInfo().lineInfo[0].height, 48.0f) << "the tallest character sets the line";
}

TEST_F(UiTextTest, MaxVisibleCharactersShowsThatManyCharacters) {
    label->setText("<b>Hello</b>");
    EXPECT_EQ(label->visibleCharacterCount(), 5) << "the default shows everything";
    label->setMaxVisibleCharacters(2);
    EXPECT_EQ(label->visibleCharacterCount(), 2);
    const auto& chars = label->textInfo().characterInfo;
    EXPECT_TRUE(chars[1].isVisible);
    EXPECT_FALSE(chars[2].isVisible);
    // -1 lifts the limit, while 0 is a real limit that hides everything.
    label->setMaxVisibleCharacters(-1);
    EXPECT_EQ(label->visibleCharacterCount(), 5);
    label->setMaxVisibleCharacters(0);
    EXPECT_EQ(label->visibleCharacterCount(), 0);
    EXPECT_EQ(label->characterCount(), 5) << "hiding characters does not remove them";
}

TEST_F(UiTextTest, ALinkIsFoundUnderThePointer) {
    label->setText("see <link=\"https://example.com/terms\">terms</link>");
    const TextInfo& info = label->textInfo();
    ASSERT_EQ(info.linkInfo.size(), 1u);
    EXPECT_EQ(info.linkInfo[0].id, "https://example.com/terms");
    // "see " takes indices 0 to 3, so the link covers 4 to 8; character 6 below lies inside it and
    // character 1 outside.
    EXPECT_EQ(info.linkInfo[0].firstCharacterIndex, 4);
    EXPECT_EQ(info.linkInfo[0].characterCount, 5);
    // Overlay canvas: a local point is a screen point relative to the label's centre (540, 960).
    auto screenOf = [&](int i) {
        Vector2 c = info.characterInfo[static_cast<size_t>(i)].box.center();
        return Vector2{540 + c.x, 960 + c.y};
    };
    // The result is an index into linkInfo, so 0 is a hit and -1 means no link.
    EXPECT_EQ(label->FindIntersectingLink(screenOf(6)), 0);
    EXPECT_EQ(label->FindIntersectingLink(screenOf(1)), -1);
    EXPECT_EQ(label->FindIntersectingLink({0, 0}), -1);
}

TEST_F(UiTextTest, AutoSizingShrinksUntilTheTextFitsAndBoldComesFromStyleOrFontName) {
    label->setText("aaaa bbbb cccc dddd");
    // A character is 0.55 of the size wide: 19 x 0.55 x 21 = 219.45 fits into 220, while size 22
    // would need 229.9.
    label->rectTransform()->setSizeDelta({220, 30});
    label->enableAutoSizing = true;
    label->fontSizeMin = 10;
    label->fontSizeMax = 40;
    // One line of 19 characters in 220 units needs a size of at most 21; 1.2 x 21 = 25.2 fits 30.
    EXPECT_FLOAT_EQ(label->currentFontSize(), 21.0f);
    EXPECT_EQ(label->lineCount(), 1);

    EXPECT_FALSE(label->isBold());
    // The font name and the style are tried one at a time, so each must be enough alone.
    label->font = "Roboto-Bold SDF";
    EXPECT_TRUE(label->isBold());
    label->font = "Roboto-Regular SDF";
    label->fontStyle = FontStyle::Bold;
    EXPECT_TRUE(label->isBold());
}

}  // namespace
