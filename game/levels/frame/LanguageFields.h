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
#include <string_view>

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
