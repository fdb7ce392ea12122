// Every level of the level order in all 19 languages: its texts (the question, the characters'
// bubbles, also those it shows later) and its hints, opened in the hint panel, fit their boxes
// and break no word of one-word labels.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/hints/HintPanel.h"
#include "game/flow/hints/LevelHints.h"
#include "game/core/localization/Language.h"
#include "game/core/localization/LocalizeMe.h"
#include "game/core/localization/Strings.h"
#include "game/meta/LevelStart.h"
#include "support/GameTest.h"
#include "support/SourceDir.h"
#include "support/TextFit.h"

namespace {

using game::Language;

std::vector<std::string> TheLevelOrder() {
    std::ifstream in(test::SourceDir() / "assets" / "Resources" / "level_order.json");
    std::vector<std::string> scenes;
    for (const auto& name : nlohmann::json::parse(in)) scenes.push_back(name.get<std::string>());
    if (!scenes.empty()) scenes.erase(scenes.begin());  // the intro's place, not a level
    return scenes;
}

// A bubble the level shows later holds the text of its key already, as it will when shown.
void FillHiddenTexts() {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        for (game::LocalizeMe* localize : root->GetComponentsInChildren<game::LocalizeMe>(true)) {
            if (localize->gameObject()->activeInHierarchy() || localize->keyName.empty() ||
                localize->localizationType != game::LocalizeMe::LocalizationType::normal)
                continue;
            engine::Text* text = localize->textField ? localize->textField.get() : localize->gameObject()->GetComponent<engine::Text>();
            if (text) text->setText(game::Strings::Get(localize->keyName));
        }
}

class LevelTextFitTest : public test::GameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LevelTextFitTest, EveryTextAndHintFitsItsBoxInEveryLanguage) {
    const std::string& scene = GetParam();
    std::vector<std::string> faults;
    for (Language language : game::AllLanguages()) {
        game::Strings::setCurLang(language);
        game::LevelStart::ClearLevelKindFlags();
        game::LevelStart::SetLevelKindFlags(game::LevelStart::KindOf(scene));
        game::SceneTransitionManager::setCurrentLevelName(scene);
        game::DataManager::setCurrentLevel(game::DataManager::GetLevelOrderIndexOf(scene));
        ASSERT_TRUE(Load(scene)) << scene;
        Frames(3);
        std::string where(game::LanguageName(language));
        FillHiddenTexts();
        for (auto& f : test::TextFitFaults(where, true)) faults.push_back(f);
        if (game::HintPanel* panel = game::HintPanel::cur()) {
            for (int slot = 0; slot < game::LevelHints::SlotCount(game::LevelHints::CurrentKind()); ++slot)
                if (game::LevelHints::IsShown(slot) && !game::LevelHints::IsOpened(slot)) game::LevelHints::Open(slot);
            panel->OpenPanel();
            Frames(2);
            for (auto& f : test::TextFitFaults(where + " (hints open)")) faults.push_back(f);
        }
    }
    game::Strings::setCurLang(Language::EN);
    std::string list;
    for (const auto& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << scene << ":" << list;
}

INSTANTIATE_TEST_SUITE_P(TheOrder, LevelTextFitTest, ::testing::ValuesIn(TheLevelOrder()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
