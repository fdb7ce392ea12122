/*
 * Walks the active scene's object trees, gathers their enabled texts and turns each text that
 * breaks one of two layout tests into a line naming its place, its content and the measured
 * excess. The tests read the laid-out line count and height, so the scene needs its layout done
 * before the call.
 */
#include "support/TextFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace test {
namespace {

void Texts(engine::Transform* t, bool hiddenToo, std::vector<engine::Text*>& out) {
    // An object inactive in the hierarchy has no active descendants, so the whole subtree can be
    // skipped here.
    if (!hiddenToo && !t->gameObject()->activeInHierarchy()) return;
    if (auto* text = t->gameObject()->GetComponent<engine::Text>(); text && text->enabled()) out.push_back(text);
    for (int i = 0; i < t->childCount(); ++i) Texts(t->GetChild(i), hiddenToo, out);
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
        // Combining marks and the Thai vowel and tone signs set above or below a letter add no
        // width: U+0E17 U+0E35 U+0E48 counts as 1.
        bool mark = (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
        n += mark ? 0 : 1;
    }
    return n;
}

bool HasSpace(const std::string& s) {
    for (unsigned char c : s)
        if (c == ' ' || c == '\n' || c == '\t') return true;
    // The ideographic space U+3000 is three bytes in UTF-8, so the byte loop above cannot see it.
    return s.find("\xE3\x80\x80") != std::string::npos;
}

// Unspaced text with more letters than this passes for a sentence, which may wrap.
constexpr int kLongestWord = 20;

}  // namespace

std::vector<std::string> TextFitFaults(const std::string& where, bool hiddenToo) {
    std::vector<engine::Text*> texts;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        Texts(root->transform(), hiddenToo, texts);
    std::vector<std::string> faults;
    for (engine::Text* text : texts) {
        std::string shown = text->GetParsedText();
        if (shown.empty()) continue;
        const engine::TextInfo& info = text->textInfo();
        engine::Rect box = text->rectTransform()->rect();
        std::string at = where + " " + PathOf(text->gameObject()) + " \"" + shown + "\"";
        // The word test comes first, and a text yields at most one fault.
        if (!HasSpace(shown) && SpacingLetters(shown) <= kLongestWord && info.lineCount > 1)
            faults.push_back(at + ": one word broken over " + std::to_string(info.lineCount) + " lines");
        else if (info.height > box.height * 1.05f + 2)
            faults.push_back(at + ": lines " + std::to_string(info.height) + " high in a box " + std::to_string(box.height) + " high");
    }
    return faults;
}

}  // namespace test
