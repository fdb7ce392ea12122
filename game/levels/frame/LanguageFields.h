#pragma once
// The levels that hold one scene object per text language (a word piece, a target, a sign)
// declare its 19 fields from one list, LEVEL_LANGUAGE_FIELDS(X), with an X that declares,
// describes or collects the field of each lower-case language suffix (in the order the scenes
// list them), gather them into a LanguageTable by language, and at the start show only the
// current language's object.
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/localization/Language.h"
#include "game/core/localization/Strings.h"

#define LEVEL_LANGUAGE_FIELDS(X) \
    X(en) X(tr) X(es) X(fr) X(ru) X(it) X(de) X(pt) X(vn) X(pl) X(th) X(in) X(cz) X(hu) X(jp) X(kr) X(ar) X(cnt) X(ro)

namespace game::levels {

// Indexed by Language value (EN 0 ... RO 18).
template <class T>
using LanguageTable = std::array<engine::Ref<T>, kLanguageCount>;

// Puts the field of that suffix into its language's place.
template <class T>
void PutLanguageField(LanguageTable<T>& table, std::string_view suffix, const engine::Ref<T>& field) {
    if (auto language = LanguageFromCode(suffix)) table[static_cast<size_t>(*language)] = field;
}

// The entry of `language`; the English one for a language outside the table or without one.
template <class T>
engine::Ref<T> ForLanguage(const LanguageTable<T>& table, Language language) {
    if (IsValidLanguage(language))
        if (const auto& own = table[static_cast<size_t>(language)]) return own;
    return table[static_cast<size_t>(Language::EN)];
}

// Hides every entry's object, then shows the current language's and answers it.
template <class T>
engine::Ref<T> ShowOnlyCurrentLanguage(const LanguageTable<T>& table) {
    for (const auto& entry : table)
        if (entry) entry->gameObject()->SetActive(false);
    engine::Ref<T> shown = ForLanguage(table, Strings::curLang());
    if (shown) shown->gameObject()->SetActive(true);
    return shown;
}

}  // namespace game::levels
