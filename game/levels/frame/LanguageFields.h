#pragma once
// The levels that hold one scene object per text language declare, describe and gather its 19
// fields from one list, named with a prefix and the lower-case language suffix (`unlock_en`,
// `unlock_tr` ...), in the order the scenes list them:
//
//   LEVEL_DECLARE_LANGUAGE_FIELDS(engine::Transform, unlock_)      // in the class
//   LEVEL_DESCRIBE_LANGUAGE_FIELDS(Level74, unlock_)               // in Describe, builder `t`
//   levels::LanguageObjects pieces = LEVEL_LANGUAGE_OBJECTS(unlock_);  // in a member
//
// LanguageObjects.h then shows the current language's one.
//
// Levels with a list of objects per language (the letter places of a word) declare the lists
// alike, describe them with the same macro and pick the list of a language, English's for a
// language the level has none for:
//
//   LEVEL_DECLARE_LANGUAGE_LISTS(TriggerEmitter, places_)
//   auto& places = LEVEL_LANGUAGE_LIST(places_, Strings::curLang());
//   for (auto* list : {LEVEL_LANGUAGE_ADDRESSES(places_)}) ...   // every language's
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/localization/Language.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/LanguageObjects.h"

#define LEVEL_LANGUAGE_FIELDS(X, a, b)                                                                         \
    X(a, b, en) X(a, b, tr) X(a, b, es) X(a, b, fr) X(a, b, ru) X(a, b, it) X(a, b, de) X(a, b, pt) X(a, b, vn) \
    X(a, b, pl) X(a, b, th) X(a, b, in) X(a, b, cz) X(a, b, hu) X(a, b, jp) X(a, b, kr) X(a, b, ar) X(a, b, cnt) X(a, b, ro)

#define LEVEL_LANGUAGE_DECLARE_(Type, prefix, code) engine::Ref<Type> prefix##code;
#define LEVEL_DECLARE_LANGUAGE_FIELDS(Type, prefix) LEVEL_LANGUAGE_FIELDS(LEVEL_LANGUAGE_DECLARE_, Type, prefix)

#define LEVEL_LANGUAGE_DECLARE_LIST_(Type, prefix, code) std::vector<engine::Ref<Type>> prefix##code;
#define LEVEL_DECLARE_LANGUAGE_LISTS(Type, prefix) LEVEL_LANGUAGE_FIELDS(LEVEL_LANGUAGE_DECLARE_LIST_, Type, prefix)

#define LEVEL_LANGUAGE_PICK_(language, prefix, code) \
    if (::game::LanguageCode(language) == #code) return prefix##code;
#define LEVEL_LANGUAGE_LIST(prefix, language)                                 \
    [&]() -> auto& {                                                          \
        LEVEL_LANGUAGE_FIELDS(LEVEL_LANGUAGE_PICK_, language, prefix) return prefix##en; \
    }()

#define LEVEL_LANGUAGE_ADDRESS_(unused, prefix, code) &prefix##code,
#define LEVEL_LANGUAGE_ADDRESSES(prefix) LEVEL_LANGUAGE_FIELDS(LEVEL_LANGUAGE_ADDRESS_, , prefix)

#define LEVEL_LANGUAGE_DESCRIBE_(Class, prefix, code) t.Field(#prefix #code, &Class::prefix##code);
#define LEVEL_DESCRIBE_LANGUAGE_FIELDS(Class, prefix) LEVEL_LANGUAGE_FIELDS(LEVEL_LANGUAGE_DESCRIBE_, Class, prefix)

#define LEVEL_LANGUAGE_PUT_(objects, prefix, code) \
    ::game::levels::PutLanguageObject(objects, #code, ::game::levels::ObjectOf(prefix##code));
#define LEVEL_LANGUAGE_OBJECTS(prefix)                                             \
    [&] {                                                                          \
        ::game::levels::LanguageObjects objects_;                                  \
        LEVEL_LANGUAGE_FIELDS(LEVEL_LANGUAGE_PUT_, objects_, prefix) return objects_; \
    }()

namespace game::levels {

// Puts the object of the field with that suffix into its language's place.
inline void PutLanguageObject(LanguageObjects& objects, std::string_view suffix, engine::Ref<engine::GameObject> go) {
    if (auto language = LanguageFromCode(suffix)) objects[static_cast<size_t>(*language)] = std::move(go);
}

}  // namespace game::levels
