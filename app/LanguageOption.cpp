/*
 * Looks the code up among the game's languages and stores the match as the enum's integer value;
 * an unknown code stores nothing and prints the accepted codes to stderr.
 */
#include "app/LanguageOption.h"

#include <cstdio>

#include "engine/io/PlayerPrefs.h"
#include "game/core/localization/Language.h"
#include "game/core/localization/Strings.h"

namespace app {

bool ApplyLanguageOption(const std::string& code) {
    // Without a code the stored choice stays as it is, which counts as success.
    if (code.empty()) return true;
    auto language = game::LanguageFromCode(code);
    if (!language) {
        std::string codes;
        for (game::Language l : game::AllLanguages()) codes += (codes.empty() ? "" : ", ") + std::string(game::LanguageCode(l));
        std::fprintf(stderr, "--lang %s is no language of the game (%s)\n", code.c_str(), codes.c_str());
        return false;
    }
    engine::PlayerPrefs::SetInt(game::Strings::kLanguagePref, static_cast<int>(*language));
    return true;
}

}  // namespace app
