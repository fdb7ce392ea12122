/*
 * Looks up one object by language, with English as the fallback, and makes it the only visible one
 * of the list.
 */
#include "game/levels/frame/LanguageObjects.h"

#include "game/core/localization/Strings.h"

namespace game::levels {

engine::Ref<engine::GameObject> ObjectForLanguage(const LanguageObjects& objects, Language language) {
    if (IsValidLanguage(language)) {
        const auto& own = objects[static_cast<size_t>(language)];
        if (own) return own;
    }
    return objects[static_cast<size_t>(Language::EN)];
}

void ShowCurrentLanguageOnly(const LanguageObjects& objects) {
    // Everything is hidden first; if the English place is empty too, nothing is shown afterwards.
    for (const auto& go : objects)
        if (go) go->SetActive(false);
    if (auto shown = ObjectForLanguage(objects, Strings::curLang())) shown->SetActive(true);
}

}  // namespace game::levels
