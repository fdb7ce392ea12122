// The home, map, pets, shop, settings and end screens in all 19 languages: every text shown
// fits its box (its lines are no taller than the box) and a label of one word is not broken
// inside it ("Pets" in Thai on the home screen).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Language.h"
#include "game/core/localization/Strings.h"
#include "support/GameTest.h"

namespace {

using game::Language;

void Texts(engine::Transform* t, std::vector<engine::Text*>& out) {
    if (!t->gameObject()->activeInHierarchy()) return;
    if (auto* text = t->gameObject()->GetComponent<engine::Text>(); text && text->enabled()) out.push_back(text);
    for (int i = 0; i < t->childCount(); ++i) Texts(t->GetChild(i), out);
}

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (auto* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

// Letters that take room on a line (marks drawn on a letter aside).
int SpacingLetters(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i < s.size();) {
        char32_t c = engine::RichText::DecodeUtf8(s, i);
        bool mark = (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
        n += mark ? 0 : 1;
    }
    return n;
}

bool HasSpace(const std::string& s) {
    for (unsigned char c : s)
        if (c == ' ' || c == '\n' || c == '\t') return true;
    return s.find("\xE3\x80\x80") != std::string::npos;
}

constexpr int kLongestWord = 20;

class TextFitTest : public test::GameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(TextFitTest, EveryTextFitsItsBoxInEveryLanguage) {
    const std::string& scene = GetParam();
    std::vector<std::string> faults;
    for (Language language : game::AllLanguages()) {
        game::Strings::setCurLang(language);
        ASSERT_TRUE(Load(scene)) << scene;
        Seconds(2);
        std::vector<engine::Text*> texts;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) Texts(root->transform(), texts);
        for (engine::Text* text : texts) {
            std::string shown = text->GetParsedText();
            if (shown.empty()) continue;
            const engine::TextInfo& info = text->textInfo();
            engine::Rect box = text->rectTransform()->rect();
            std::string where = std::string(game::LanguageName(language)) + " " + PathOf(text->gameObject()) + " \"" + shown + "\"";
            // A label of one word (a sentence in a script without spaces may wrap).
            if (!HasSpace(shown) && SpacingLetters(shown) <= kLongestWord && info.lineCount > 1) faults.push_back(where + ": one word broken over " + std::to_string(info.lineCount) + " lines");
            else if (info.height > box.height * 1.05f + 2) faults.push_back(where + ": lines " + std::to_string(info.height) + " high in a box " + std::to_string(box.height) + " high");
        }
    }
    game::Strings::setCurLang(Language::EN);
    std::string list;
    for (const auto& f : faults) list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << scene << ":" << list;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFitTest,
                         ::testing::Values("Home", "AllLevels", "Pets", "Shop", "Settings", "NextLevelWin", "NextLevelLose"));

}  // namespace
