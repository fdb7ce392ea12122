/*
 * Checks that Decode and Encode undo each other on valid text, and that each puts a replacement
 * character where its input holds no character.
 */
#include "game/core/localization/Utf8.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Utf8, RoundTripsEveryLength) {
    // One character each of one, three and four bytes in UTF-8, and two of two bytes.
    const std::string text = "a\u00e9\u0130\u4e2d\U0001F600";
    std::u32string cps = Utf8::Decode(text);
    EXPECT_EQ(cps, (std::u32string{U'a', 0xE9, 0x130, 0x4E2D, 0x1F600}));
    EXPECT_EQ(Utf8::Encode(cps), text);
    EXPECT_TRUE(Utf8::IsValid(text));
}

TEST(Utf8, IllFormedSequencesBecomeOneReplacementEach) {
    struct Case {
        const char* label;
        std::string bytes;
        std::u32string expected;
    };
    // A sequence cut short counts as one fault: "\xE4\xB8" begins a valid character and gives one
    // replacement. "\xE0\x80" can begin none, so each of the three bytes of the overlong slash is
    // replaced on its own.
    const Case cases[] = {
        {"stray continuation", "a\x80" "b", {U'a', Utf8::kReplacement, U'b'}},
        {"invalid lead", "\xFF\xC0", {Utf8::kReplacement, Utf8::kReplacement}},
        {"truncated at end", "a\xE4\xB8", {U'a', Utf8::kReplacement}},
        {"truncated before ascii", "\xE4\xB8" "b", {Utf8::kReplacement, U'b'}},
        {"overlong slash", "\xE0\x80\xAF", {Utf8::kReplacement, Utf8::kReplacement, Utf8::kReplacement}},
        {"surrogate", "\xED\xA0\x80", {Utf8::kReplacement, Utf8::kReplacement, Utf8::kReplacement}},
        {"above U+10FFFF", "\xF4\x90\x80\x80",
         {Utf8::kReplacement, Utf8::kReplacement, Utf8::kReplacement, Utf8::kReplacement}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        bool invalid = false;
        EXPECT_EQ(Utf8::Decode(c.bytes, &invalid), c.expected);
        EXPECT_TRUE(invalid);
    }
}

TEST(Utf8, EncodeReplacesValuesThatAreNoCharacters) {
    // The first value is a surrogate, the second lies just past the last code point, U+10FFFF.
    EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

}  // namespace
}  // namespace game
