#pragma once
// The game's languages in their stored order: the value is what the "lang" preference
// holds, the code names the text table, the culture drives upper-casing.
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class Language { EN, TR, ES, DE, FR, IT, RU, PT, VN, PL, TH, IN, CZ, HU, JP, KR, AR, CNT, RO };

inline constexpr int kLanguageCount = 19;

// Every language, in value order.
const std::array<Language, kLanguageCount>& AllLanguages();

bool IsValidLanguage(Language language);
// The member name ("EN", "CNT"); "?" for a value outside the table.
std::string_view LanguageName(Language language);
// The lower-cased member name ("en", "cnt"); empty for a value outside the table.
std::string_view LanguageCode(Language language);
// The culture used for upper case ("tr-TR"); "en-US" for a value outside the table.
std::string_view LanguageCulture(Language language);

std::optional<Language> LanguageFromIndex(int value);
// Codes compare ASCII case-insensitively ("EN" and "en" both give EN).
std::optional<Language> LanguageFromCode(std::string_view code);
// Several languages share "en-US"; the first of them in value order (EN) is returned.
std::optional<Language> LanguageFromCulture(std::string_view culture);

}  // namespace game
