#pragma once
// Scene objects drawn once per text language (a sign, a button with a word on it): the level
// lists them by language and shows only the player's.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/localization/Language.h"

namespace game::levels {

// Indexed by the Language value, EN first.
using LanguageObjects = std::array<engine::Ref<engine::GameObject>, kLanguageCount>;

// The object drawn for `language`; the English one when that language has none.
engine::Ref<engine::GameObject> ObjectForLanguage(const LanguageObjects& objects, Language language);
// Hides every one of them and shows the current language's.
void ShowCurrentLanguageOnly(const LanguageObjects& objects);

}  // namespace game::levels
