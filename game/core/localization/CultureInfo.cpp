/*
 * Decides once, in the constructor, whether a culture follows the Turkic rule, and ToUpper then
 * applies that flag to each code point before falling back to the general mapping.
 */
#include "game/core/localization/CultureInfo.h"

#include "game/core/localization/UnicodeCase.h"
#include "game/core/localization/Utf8.h"

namespace game {
namespace {

// The language part of a culture name ("tr" of "tr-TR", "az" of "az-Latn-AZ"), compared
// without regard to ASCII case.
bool HasLanguage(std::string_view culture, std::string_view language) {
    // `language` must be given in lower case, as only the culture's letters are lowered. "TR_tr"
    // matches "tr", while "trv" fails the separator test below.
    if (culture.size() < language.size()) return false;
    for (size_t i = 0; i < language.size(); ++i) {
        char c = culture[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != language[i]) return false;
    }
    return culture.size() == language.size() || culture[language.size()] == '-' || culture[language.size()] == '_';
}

}  // namespace

CultureInfo::CultureInfo(std::string_view name)
    : name_(name), turkic_(HasLanguage(name, "tr") || HasLanguage(name, "az")) {}

std::string CultureInfo::ToUpper(std::string_view utf8) const {
    std::u32string upper;
    upper.reserve(utf8.size());
    for (char32_t cp : Utf8::Decode(utf8)) {
        // "i" gives U+0130 under "tr-TR" and a plain "I" under "en-US".
        if (turkic_ && cp == U'i')
            upper.push_back(U'\u0130');
        else
            UnicodeCase::AppendUpper(cp, upper);
    }
    return Utf8::Encode(upper);
}

}  // namespace game
