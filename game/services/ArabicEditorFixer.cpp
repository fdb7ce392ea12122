/*
 * Has the label lay out the raw text first, then cuts the text at the resulting line breaks,
 * shapes each piece by itself and writes the pieces back. Shaping has to follow layout, since the
 * line breaks are known only then. Without a label on the object nothing happens.
 */
#include "game/services/ArabicEditorFixer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/localization/ArabicShaper.h"
#include "game/core/localization/Utf8.h"

namespace game {

void ArabicEditorFixer::Describe(engine::TypeBuilder<ArabicEditorFixer>& t) { t.Method("Fix", &ArabicEditorFixer::Fix); }
ENGINE_REGISTER_COMPONENT(ArabicEditorFixer);

void ArabicEditorFixer::Fix(const std::string& text) {
    engine::Text* label = gameObject()->GetComponent<engine::Text>();
    if (!label) return;
    label->setText(text);
    label->ForceMeshUpdate();
    // Line positions count characters, while an Arabic letter takes two bytes in UTF-8, so the
    // text is cut as code points.
    const std::u32string characters = Utf8::Decode(text);
    std::vector<std::string> shaped;
    for (const engine::TextLineInfo& line : label->textInfo().lineInfo) {
        if (line.characterCount <= 0) continue;
        const size_t first = static_cast<size_t>(line.firstCharacterIndex);
        // A start beyond the text would make substr throw; a negative one turns into a huge number
        // in the cast and is skipped here too.
        if (first >= characters.size()) continue;
        const std::u32string piece = characters.substr(first, static_cast<size_t>(line.characterCount));
        shaped.push_back(ArabicShaper::ShapeLine(Utf8::Encode(piece)));
    }
    std::string fixed;
    for (const std::string& line : shaped) fixed += line + "\n";
    label->setText(std::move(fixed));
}

}  // namespace game
