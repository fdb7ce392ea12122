// Which installed face draws a character: these need the Noto faces of scripts/setup and skip
// where a family is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/render/FontLibrary.h"
#include "app/render/TtfLibrary.h"
#include "game/core/localization/Language.h"
#include "game/core/localization/Utf8.h"
#include "support/SourceDir.h"

namespace {

using app::render::FontLibrary;
using app::render::Ttf;

// Looks for the family name as a part of each entry, so an entry may hold more text than the name;
// a single match is enough.
bool Lacks(const FontLibrary& fonts, const std::string& family) {
    const auto& missing = fonts.missing();
    return std::any_of(missing.begin(), missing.end(),
                       [&](const std::string& m) { return m.find(family) != std::string::npos; });
}

TEST(FontLibraryTest, ComplexScriptsAreShapedInTheirOwnScript) {
    FontLibrary fonts;
    if (Lacks(fonts, "Noto Sans Thai")) GTEST_SKIP() << "Noto Sans Thai is not installed";
    // FaceFor answers a face number, which FacePath, FaceScript, FaceIndex and Font take; faces
    // are compared by this number.
    int thai = fonts.FaceFor(U'ก', false, false);
    EXPECT_NE(fonts.FacePath(thai).filename().string().find("Thai"), std::string::npos);
    EXPECT_STREQ(fonts.FaceScript(thai), "Thai");
    // A tone mark comes from the same face as its consonant, so that one run shapes both.
    EXPECT_EQ(fonts.FaceFor(U'\u0E48', false, false), thai);
    // A Latin letter's face names no script: FaceScript answers a null pointer there, which must
    // be checked before it is read as text.
    EXPECT_EQ(fonts.FaceScript(fonts.FaceFor(U'a', false, false)), nullptr);
}

TEST(FontLibraryTest, HanCharactersTakeTheFormsOfTheRegion) {
    FontLibrary fonts;
    if (Lacks(fonts, "Noto Sans CJK")) GTEST_SKIP() << "Noto Sans CJK is not installed";
    int japanese = fonts.FaceFor(U'語', false, false);
    // Before a region is set the Japanese forms apply, at index 0 of the font collection.
    EXPECT_EQ(fonts.FaceIndex(japanese), 0);
    fonts.SetHanRegion("TC");
    int chinese = fonts.FaceFor(U'語', false, false);
    EXPECT_NE(chinese, japanese);
    EXPECT_EQ(fonts.FaceIndex(chinese), 3) << "Noto Sans CJK TC in the collection";
    EXPECT_EQ(fonts.FaceIndex(fonts.FaceFor(U'。', true, false)), 3) << "punctuation too, in bold";
    fonts.SetHanRegion("KR");
    EXPECT_EQ(fonts.FaceIndex(fonts.FaceFor(U'한', false, false)), 1);
    // hanRegion() gives the region in effect, JP, and not the SC asked for; the face is again the
    // number found at the start.
    fonts.SetHanRegion("SC");
    EXPECT_EQ(fonts.hanRegion(), "JP") << "a region without a face falls back to the Japanese forms";
    EXPECT_EQ(fonts.FaceFor(U'語', false, false), japanese);
}

TEST(FontLibraryTest, EveryCharacterOfTheTextTablesHasAGlyph) {
    FontLibrary fonts;
    for (const char* family : {"Noto Sans Arabic", "Noto Sans Thai", "Noto Sans CJK"})
        if (Lacks(fonts, family)) GTEST_SKIP() << family << " is not installed";
    for (game::Language language : game::AllLanguages()) {
        std::string code(game::LanguageCode(language));
        SCOPED_TRACE("strings_" + code + ".json");
        // A file that does not open leaves nothing to parse, and the parser throws on empty input,
        // so a language without its table fails here instead of passing unchecked.
        std::ifstream in(test::SourceDir() / "assets/Resources/Localization" / ("strings_" + code + ".json"));
        std::set<char32_t> characters;
        const nlohmann::json table = nlohmann::json::parse(in);
        for (const auto& [key, text] : table.items())
            for (char32_t c : game::Utf8::Decode(text.get<std::string>())) characters.insert(c);
        // A character that no family has falls back to the first family, which draws a box.
        for (char32_t c : characters) {
            // Only the space and the line break are excused from having a glyph.
            if (c == U' ' || c == U'\n') continue;
            int face = fonts.FaceFor(c, false, false);
            // The face number alone cannot tell a fallback from a match, so the font itself is
            // asked whether it holds the glyph.
            EXPECT_TRUE(Ttf().GlyphIsProvided32(fonts.Font(face, 16), static_cast<Uint32>(c)))
                << "U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
}

}  // namespace
