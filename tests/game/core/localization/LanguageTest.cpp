/*
 * Pins the language table: the order of the enum and the name, code and culture of each entry,
 * along with the lookups back from index, code and culture. The first test walks an expected table
 * row by row, and the others probe values outside it, letter case and cultures shared by several
 * languages.
 */
#include "game/core/localization/Language.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

struct Row {
    Language language;
    const char* name;
    const char* code;
    const char* culture;
};

// A row's position must equal its enum value. Codes need not match the culture's language part: VN
// has code vn but culture vi-VN, and IN pairs in with id-ID.
const Row kExpected[] = {
    {Language::EN, "EN", "en", "en-US"},   {Language::TR, "TR", "tr", "tr-TR"},   {Language::ES, "ES", "es", "es-ES"},
    {Language::DE, "DE", "de", "de-DE"},   {Language::FR, "FR", "fr", "fr-FR"},   {Language::IT, "IT", "it", "it-IT"},
    {Language::RU, "RU", "ru", "ru-RU"},   {Language::PT, "PT", "pt", "pt-PT"},   {Language::VN, "VN", "vn", "vi-VN"},
    {Language::PL, "PL", "pl", "pl-PL"},   {Language::TH, "TH", "th", "th-TH"},   {Language::IN, "IN", "in", "id-ID"},
    {Language::CZ, "CZ", "cz", "cs-CZ"},   {Language::HU, "HU", "hu", "hu-HU"},   {Language::JP, "JP", "jp", "en-US"},
    {Language::KR, "KR", "kr", "en-US"},   {Language::AR, "AR", "ar", "en-US"},   {Language::CNT, "CNT", "cnt", "en-US"},
    {Language::RO, "RO", "ro", "ro-RO"},
};

TEST(Language, TableHoldsTheNineteenLanguagesInStoredOrder) {
    // An assert, because the loop below indexes kExpected up to kLanguageCount.
    ASSERT_EQ(std::size(kExpected), static_cast<size_t>(kLanguageCount));
    for (int i = 0; i < kLanguageCount; ++i) {
        const Row& row = kExpected[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<int>(row.language), i);
        EXPECT_EQ(AllLanguages()[i], row.language);
        EXPECT_EQ(LanguageName(row.language), row.name);
        EXPECT_EQ(LanguageCode(row.language), row.code);
        EXPECT_EQ(LanguageCulture(row.language), row.culture);
        EXPECT_EQ(LanguageFromIndex(i), row.language);
        EXPECT_EQ(LanguageFromCode(row.code), row.language);
    }
}

TEST(Language, LookupsRejectWhatIsNotInTheTable) {
    EXPECT_EQ(LanguageFromIndex(-1), std::nullopt);
    // Valid indexes run from 0 to 18, so 19 is the first one past the end.
    EXPECT_EQ(LanguageFromIndex(19), std::nullopt);
    EXPECT_EQ(LanguageFromCode(""), std::nullopt);
    EXPECT_EQ(LanguageFromCode("nl"), std::nullopt);
    // A code must match in full, so the first letter of "en" finds nothing; letter case is
    // ignored, as CNT shows.
    EXPECT_EQ(LanguageFromCode("e"), std::nullopt);
    EXPECT_EQ(LanguageFromCode("CNT"), Language::CNT);

    // A value outside the enum gives an empty code but still a usable culture, en-US.
    auto stray = static_cast<Language>(42);
    EXPECT_FALSE(IsValidLanguage(stray));
    EXPECT_EQ(LanguageCode(stray), "");
    EXPECT_EQ(LanguageCulture(stray), "en-US");
}

TEST(Language, CultureLookupGivesTheFirstLanguageOfAShared) {
    EXPECT_EQ(LanguageFromCulture("vi-VN"), Language::VN);
    EXPECT_EQ(LanguageFromCulture("cs-cz"), Language::CZ);
    // JP, KR, AR and CNT also use en-US; EN wins because it comes first in the table.
    EXPECT_EQ(LanguageFromCulture("en-US"), Language::EN);
    EXPECT_EQ(LanguageFromCulture("nl-NL"), std::nullopt);
}

}  // namespace
}  // namespace game
