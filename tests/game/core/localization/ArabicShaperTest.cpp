#include "game/core/localization/ArabicShaper.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/localization/Utf8.h"

namespace game {
namespace {

using Span = ArabicShaper::LineSpan;

std::u32string Shaped(std::string_view text) { return Utf8::Decode(ArabicShaper::ShapeLine(text)); }

// Visual order, left to right, of the display forms of a few words.
const std::u32string kBaytShaped = U"\uFE96\uFEF4\uFE91";           // teh final, yeh medial, beh initial
const std::u32string kMuhammadShaped = U"\uFEAA\uFEE4\uFEA4\uFEE3";  // dal final ... meem initial
const std::u32string kLaShaped = U"\uFEFB";                          // lam-alef, isolated

TEST(ArabicShaper, WordsTakeContextualFormsInVisualOrder) {
    EXPECT_EQ(Shaped("بيت"), kBaytShaped);
    EXPECT_EQ(Shaped("محمد"), kMuhammadShaped);
    EXPECT_EQ(Shaped("لا"), kLaShaped);
    // Seen initial, lam-alef final (the alef ends the join), meem isolated.
    EXPECT_EQ(Shaped("سلام"), U"\uFEE1\uFEFC\uFEB3");
    // Words read right to left; numbers and Latin runs keep their own order.
    EXPECT_EQ(Shaped("بيت محمد"), kMuhammadShaped + U" " + kBaytShaped);
    EXPECT_EQ(Shaped("بيت 12 abc"), U"abc 12 " + kBaytShaped);
}

TEST(ArabicShaper, TextWithoutRightToLeftLettersPassesUnchanged) {
    for (const char* text : {"", "Hello, world!", "Level 12: (tap) the {0}!", "Привет, мир.", "123 ... 456"})
        EXPECT_EQ(ArabicShaper::ShapeLine(text), text) << text;
}

TEST(ArabicShaper, LineFeedsKeepTheLinesInOrder) {
    EXPECT_EQ(Shaped("بيت\nلا"), kBaytShaped + U"\n" + kLaShaped);
    EXPECT_EQ(Shaped("بيت\n"), kBaytShaped + U"\n");
}

TEST(ArabicShaper, IllFormedInputIsReplacedNotACrash) {
    std::u32string out = Shaped("بيت\xFF\xE4");
    EXPECT_NE(out.find(Utf8::kReplacement), std::u32string::npos);
    EXPECT_NE(out.find(kBaytShaped), std::u32string::npos);
    EXPECT_TRUE(Utf8::IsValid(ArabicShaper::ShapeLine("\xC0\x80\xED\xA0\x80")));
}

TEST(ArabicShaper, LaidOutLinesAreShapedOneByOneTopLineFirst) {
    // "بيت محمد لا" wrapped by the renderer after each word: the trailing space of a wrapped
    // line ends up on its left, where right-to-left reading ends.
    const std::vector<Span> lines{{0, 4}, {4, 5}, {9, 2}};
    std::u32string out = Utf8::Decode(ArabicShaper::ShapeLaidOutLines("بيت محمد لا", lines));
    EXPECT_EQ(out, U" " + kBaytShaped + U"\n " + kMuhammadShaped + U"\n" + kLaShaped + U"\n");
}

TEST(ArabicShaper, LaidOutLineWithItsOwnLineFeedLeavesNoEmptyLine) {
    const std::vector<Span> lines{{0, 4}, {4, 2}};
    std::u32string out = Utf8::Decode(ArabicShaper::ShapeLaidOutLines("بيت\nلا", lines));
    EXPECT_EQ(out, kBaytShaped + U"\n " + kLaShaped + U"\n");
}

TEST(ArabicShaper, LaidOutLinesThatDoNotFitTheText) {
    struct Case {
        const char* label;
        std::vector<Span> lines;
        std::u32string expected;
    };
    const Case cases[] = {
        {"no layout: the whole text as one", {}, kLaShaped + U" " + kBaytShaped},
        {"empty lines are skipped", {{0, 4}, {4, 0}, {4, 2}}, U" " + kBaytShaped + U"\n" + kLaShaped + U"\n"},
        {"one past the end is taken shorter", {{0, 4}, {4, 3}}, U" " + kBaytShaped + U"\n" + kLaShaped + U"\n"},
        {"far past the end gives the whole text", {{0, 4}, {9, 3}}, kLaShaped + U" " + kBaytShaped + U"\n"},
        {"negative index gives the whole text", {{-1, 2}}, kLaShaped + U" " + kBaytShaped + U"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Utf8::Decode(ArabicShaper::ShapeLaidOutLines("بيت لا", c.lines)), c.expected);
    }
}

TEST(ArabicShaper, LaidOutLinesReadInTheDirectionOfTheWholeText) {
    // The second line starts with a Latin word but belongs to an Arabic text.
    const std::vector<Span> lines{{0, 4}, {4, 6}};
    std::u32string out = Utf8::Decode(ArabicShaper::ShapeLaidOutLines("بيت ok لا!", lines));
    EXPECT_EQ(out, U" " + kBaytShaped + U"\n!" + kLaShaped + U" ok\n");
}

}  // namespace
}  // namespace game
