// The UI side of Strings: fonts per language and Arabic line shaping in rich-text fields.
#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/localization/ArabicShaper.h"
#include "game/core/localization/Strings.h"
#include "game/core/localization/Utf8.h"

namespace game {
namespace {

// One empty vector per type that lives to the end of the run, so the accessors below can return a
// reference even without a data manager.
template <class T>
const std::vector<T>& NoEntries() {
    static const std::vector<T> none;
    return none;
}

// Null when the language has no entry; the first entry wins if there are several. The pointer is
// into the table and lasts no longer than its entries.
const LanguageFont* FontOf(const std::vector<LanguageFont>& table, Language language) {
    auto it = std::find_if(table.begin(), table.end(),
                           [language](const LanguageFont& f) { return f.language == static_cast<int>(language); });
    return it == table.end() ? nullptr : &*it;
}

bool IsBoldFont(const std::string& font) {
    const auto& bold = Strings::fontsBold();
    return std::any_of(bold.begin(), bold.end(), [&font](const LanguageFont& f) { return f.font == font; });
}

}  // namespace

const std::vector<LanguageFont>& Strings::fontsBold() {
    DataManager* data = DataManager::instance();
    return data ? data->fontsBold : NoEntries<LanguageFont>();
}

const std::vector<LanguageFont>& Strings::fontsRegular() {
    DataManager* data = DataManager::instance();
    return data ? data->fontsregular : NoEntries<LanguageFont>();
}

const std::vector<FontMaterial>& Strings::fontMaps() {
    DataManager* data = DataManager::instance();
    return data ? data->fontMaps : NoEntries<FontMaterial>();
}

void Strings::SetText(const engine::Ref<engine::Text>& textField, const std::string& text) {
    engine::Text& field = *textField;
    // The font comes first because FixArabText takes its line breaks from the field's layout,
    // which depends on the font.
    SetFont(field);
    if (curLang() == Language::AR) FixArabText(field, text);
    else field.setText(text);
}

void Strings::SetFont(engine::Text& textField) {
    // Read before the font is changed below, as the field's present font name tells bold from
    // regular.
    const bool bold = IsBoldFont(textField.font);
    const std::vector<LanguageFont>& table = bold ? fontsBold() : fontsRegular();
    // A game without font tables draws every language in the fields' own fonts.
    if (table.empty()) return;
    const LanguageFont* chosen = FontOf(table, curLang());
    if (!chosen) {
        engine::Log::ErrorF("Strings: no {} font for the language {}; the field keeps \"{}\"", bold ? "bold" : "regular",
                            LanguageName(curLang()), textField.font);
        return;
    }
    const auto& maps = fontMaps();
    // Looked up by the chosen font, not the field's old one: if the language's font is A and an
    // entry maps A to B, the field ends with B.
    auto map = std::find_if(maps.begin(), maps.end(), [chosen](const FontMaterial& m) { return m.from == chosen->font; });
    if (map != maps.end()) {
        textField.font = map->font;
        textField.fontMaterial = map->material;
        textField.fontStyle = engine::FontStyle::Bold;
    } else if (textField.font != chosen->font) {
        textField.font = chosen->font;
    }
}

void Strings::FixArabText(engine::Text& textField, const std::string& text) {
    textField.setText(text);
    // The line data read below must describe the text just set, so the layout is forced now.
    textField.ForceMeshUpdate();
    const engine::TextInfo& info = textField.textInfo();

    // The lines as laid out, over the characters the layout counted, so that line spans and
    // text agree whatever markup the text held.
    std::u32string characters;
    std::vector<ArabicShaper::LineSpan> lines;
    for (const engine::TextLineInfo& line : info.lineInfo) {
        // Starts are counted in the characters kept, not in the layout's indices, because sprites
        // are dropped: a first line of 5 with one sprite gives start 0 and count 4, and the next
        // line starts at 4.
        ArabicShaper::LineSpan span{static_cast<int>(characters.size()), 0};
        const int end = std::min(line.firstCharacterIndex + line.characterCount, static_cast<int>(info.characterInfo.size()));
        for (int i = std::max(line.firstCharacterIndex, 0); i < end; ++i) {
            const engine::TextCharacterInfo& c = info.characterInfo[static_cast<size_t>(i)];
            if (c.sprite >= 0) continue;
            characters.push_back(c.character);
            ++span.characterCount;
        }
        lines.push_back(span);
    }
    if (lines.empty()) {
        textField.setText(ArabicShaper::ShapeLine(text));
        return;
    }
    const std::string shaped = ArabicShaper::ShapeLaidOutLines(Utf8::Encode(characters), lines);
    // Turned off before the shaped text goes in, so the field does not break again lines that were
    // measured on the unshaped text.
    textField.enableWordWrapping = false;
    textField.setText(shaped);
}

}  // namespace game
