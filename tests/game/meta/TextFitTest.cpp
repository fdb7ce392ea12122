// The home, map, pets, shop, settings and end screens in all 19 languages: every text shown
// fits its box (its lines are no taller than the box) and a label of one word is not broken
// inside it ("Pets" in Thai on the home screen).
#include <string>
#include <vector>

#include "game/core/localization/Language.h"
#include "game/core/localization/Strings.h"
#include "support/GameTest.h"
#include "support/TextFit.h"

namespace {

using game::Language;

class TextFitTest : public test::GameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(TextFitTest, EveryTextFitsItsBoxInEveryLanguage) {
    const std::string& scene = GetParam();
    std::vector<std::string> faults;
    for (Language language : game::AllLanguages()) {
        game::Strings::setCurLang(language);
        ASSERT_TRUE(Load(scene)) << scene;
        Seconds(2);
        for (auto& f : test::TextFitFaults(std::string(game::LanguageName(language)))) faults.push_back(f);
    }
    game::Strings::setCurLang(Language::EN);
    std::string list;
    for (const auto& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << scene << ":" << list;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFitTest,
                         ::testing::Values("Home", "AllLevels", "Pets", "Shop", "Settings", "NextLevelWin", "NextLevelLose"));

}  // namespace
