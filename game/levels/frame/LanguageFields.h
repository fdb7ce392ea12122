#pragma once
// The levels that hold one scene object per text language declare its 19 fields from one list,
// LEVEL_LANGUAGE_FIELDS(X), with an X that declares, describes or collects the field of each
// lower-case language suffix (in the order the scenes list them), and gather them by language
// for LanguageObjects.h.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/localization/Language.h"
#include "game/levels/frame/LanguageObjects.h"

#define LEVEL_LANGUAGE_FIELDS(X) \
    X(en) X(tr) X(es) X(fr) X(ru) X(it) X(de) X(pt) X(vn) X(pl) X(th) X(in) X(cz) X(hu) X(jp) X(kr) X(ar) X(cnt) X(ro)

namespace game::levels {

// Puts the object of the field with that suffix into its language's place.
inline void PutLanguageObject(LanguageObjects& objects, std::string_view suffix, engine::Ref<engine::GameObject> go) {
    if (auto language = LanguageFromCode(suffix)) objects[static_cast<size_t>(*language)] = std::move(go);
}

}  // namespace game::levels
