/*
 * Checks upper-casing by culture, the test for Turkic cultures and the handling of broken UTF-8.
 * The first test runs a table of culture, text and expected result; the others call the class
 * directly with edge cases.
 */
#include "game/core/localization/CultureInfo.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct Case {
    const char* culture;
    const char* text;
    const char* upper;
};

TEST(CultureInfo, UpperCasesTheScriptsOfTheGamesLanguages) {
    const Case cases[] = {
        {"tr-TR", "istanbul ılık", "İSTANBUL ILIK"},
        {"tr-TR", "çağ şeker öğün", "ÇAĞ ŞEKER ÖĞÜN"},
        {"az-Latn-AZ", "bir", "BİR"},
        {"en-US", "istanbul ılık", "ISTANBUL ILIK"},
        {"de-DE", "straße über", "STRASSE ÜBER"},
        {"fr-FR", "élève œuvre ÿ", "ÉLÈVE ŒUVRE Ÿ"},
        {"pl-PL", "zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"cs-CZ", "příliš žluťoučký kůň", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ"},
        {"hu-HU", "árvíztűrő tükörfúrógép", "ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP"},
        {"ro-RO", "știință țară", "ȘTIINȚĂ ȚARĂ"},
        {"vi-VN", "tiếng việt ơi ưng đẹp", "TIẾNG VIỆT ƠI ƯNG ĐẸP"},
        {"ru-RU", "съешь ещё этих булок ё", "СЪЕШЬ ЕЩЁ ЭТИХ БУЛОК Ё"},
        {"en-US", "ґанок її", "ҐАНОК ЇЇ"},
        {"en-US", "άλφα ωμέγα ς", "ΆΛΦΑ ΩΜΈΓΑ Σ"},
        {"en-US", "ﬁnal", "FINAL"},
        {"th-TH", "ภาษาไทย abc", "ภาษาไทย ABC"},
        {"en-US", "مرحبا 中文 123 !?", "مرحبا 中文 123 !?"},
        // Decomposed Vietnamese: the base letter changes, the marks stay.
        {"vi-VN", "e\u0302\u0301", "E\u0302\u0301"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " " + c.text);
        EXPECT_EQ(CultureInfo(c.culture).ToUpper(c.text), c.upper);
    }
}

TEST(CultureInfo, TurkicRuleNeedsATurkicLanguagePart) {
    EXPECT_TRUE(CultureInfo("tr-TR").isTurkic());
    // The language part is compared as a whole and without regard to case: TR alone counts, while
    // "try" does not, though it starts with the same letters.
    EXPECT_TRUE(CultureInfo("TR").isTurkic());
    EXPECT_TRUE(CultureInfo("az").isTurkic());
    EXPECT_FALSE(CultureInfo("en-US").isTurkic());
    EXPECT_FALSE(CultureInfo("try").isTurkic());
    EXPECT_EQ(CultureInfo().name(), "en-US");
}

TEST(CultureInfo, IllFormedInputIsReplacedNotDropped) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xFF escape. Each bad byte becomes one replacement character, including a lead byte cut off
    // by the end.
    EXPECT_EQ(CultureInfo("en-US").ToUpper("a\xFF" "b\xE4"), "A\uFFFDB\uFFFD");
    EXPECT_EQ(CultureInfo("en-US").ToUpper(""), "");
}

}  // namespace
}  // namespace game
