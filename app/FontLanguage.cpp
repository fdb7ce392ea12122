/*
 * Maps the game's current language to the Han region of the font library passed in; JP is the
 * fallback.
 */
#include "app/FontLanguage.h"

#include "game/core/localization/Strings.h"

namespace app {

void MatchFontsToLanguage(render::FontLibrary& fonts) {
    switch (game::Strings::curLang()) {
        case game::Language::KR: fonts.SetHanRegion("KR"); break;
        case game::Language::CNT: fonts.SetHanRegion("TC"); break;
        default: fonts.SetHanRegion("JP"); break;
    }
}

}  // namespace app
