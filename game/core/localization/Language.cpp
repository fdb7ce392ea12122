/*
 * Keeps the facts about each language in one constant table and answers the lookups from it.
 * Lookups by value go straight to a row by index, while those by code or culture scan the rows and
 * return the first match. The returned views point at string literals, so they stay valid for the
 * whole run.
 */
#include "game/core/localization/Language.h"

namespace game {
namespace {

// Rows must stand in the order of the enum, because Find uses the value as the index and does not
// compare `language`. The code is the game's own and may differ from the culture's language part:
// IN has "in" but "id-ID".
struct Entry {
    Language language;
    std::string_view name;
    std::string_view code;
    std::string_view culture;
};

// Japanese, Korean, Arabic and Chinese upper-case with the English rules: their scripts
// have no case, and Latin words inside them should not pick up another culture's rules.
constexpr std::array<Entry, kLanguageCount> kTable{{
    {Language::EN, "EN", "en", "en-US"},
    {Language::TR, "TR", "tr", "tr-TR"},
    {Language::ES, "ES", "es", "es-ES"},
    {Language::DE, "DE", "de", "de-DE"},
    {Language::FR, "FR", "fr", "fr-FR"},
    {Language::IT, "IT", "it", "it-IT"},
    {Language::RU, "RU", "ru", "ru-RU"},
    {Language::PT, "PT", "pt", "pt-PT"},
    {Language::VN, "VN", "vn", "vi-VN"},
    {Language::PL, "PL", "pl", "pl-PL"},
    {Language::TH, "TH", "th", "th-TH"},
    {Language::IN, "IN", "in", "id-ID"},
    {Language::CZ, "CZ", "cz", "cs-CZ"},
    {Language::HU, "HU", "hu", "hu-HU"},
    {Language::JP, "JP", "jp", "en-US"},
    {Language::KR, "KR", "kr", "en-US"},
    {Language::AR, "AR", "ar", "en-US"},
    {Language::CNT, "CNT", "cnt", "en-US"},
    {Language::RO, "RO", "ro", "ro-RO"},
}};

const Entry* Find(Language language) {
    auto index = static_cast<int>(language);
    // Catches values cast from stored integers that are negative or past the last row; callers
    // then choose their own fallback.
    return index >= 0 && index < kLanguageCount ? &kTable[index] : nullptr;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

}  // namespace

const std::array<Language, kLanguageCount>& AllLanguages() {
    // Filled once on the first call, so the returned reference stays valid afterwards.
    static const auto all = [] {
        std::array<Language, kLanguageCount> out{};
        for (int i = 0; i < kLanguageCount; ++i) out[i] = kTable[i].language;
        return out;
    }();
    return all;
}

bool IsValidLanguage(Language language) { return Find(language) != nullptr; }

std::string_view LanguageName(Language language) {
    const Entry* e = Find(language);
    return e ? e->name : "?";
}

std::string_view LanguageCode(Language language) {
    const Entry* e = Find(language);
    return e ? e->code : std::string_view{};
}

std::string_view LanguageCulture(Language language) {
    const Entry* e = Find(language);
    // Row 0 is EN, so moving another language to the front would change this fallback.
    return e ? e->culture : kTable[0].culture;
}

std::optional<Language> LanguageFromIndex(int value) {
    if (value < 0 || value >= kLanguageCount) return std::nullopt;
    return kTable[value].language;
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    for (const Entry& e : kTable)
        if (EqualsIgnoreAsciiCase(e.code, code)) return e.language;
    return std::nullopt;
}

std::optional<Language> LanguageFromCulture(std::string_view culture) {
    for (const Entry& e : kTable)
        if (EqualsIgnoreAsciiCase(e.culture, culture)) return e.language;
    return std::nullopt;
}

}  // namespace game
