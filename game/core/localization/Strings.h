#pragma once
// The current language and its text table. The language is chosen on first use, from the
// stored "lang" preference or else from the device's language, and kept for the run; it
// changes only through setCurLang, which stores it and reloads the table.
//
// Lookups never fail: a key the table lacks (or a table that could not be read) gives the
// key itself as the text, with an error in the log, so a broken table shows up on screen
// instead of ending the scene.
//
// Setting text into a rich-text field (font per language, Arabic shaping of the field's
// laid-out lines) is the UI side of this class, in StringsUi.cpp.
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/io/Application.h"
#include "game/core/localization/CultureInfo.h"
#include "game/core/localization/Language.h"

namespace engine {
class Text;
}

namespace game {

struct LanguageFont;
struct FontMaterial;

class Strings {
public:
    using Language = game::Language;
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view kLanguagePref = "lang";
    static constexpr std::string_view kTableFolder = "Localization/";

    // Raised after every change of the language.
    static engine::Event<> OnLanguageChanged;

    static Language curLang();
    // Keeps value, stores it in "lang", reloads the table and raises OnLanguageChanged. A
    // listener's error is logged and does not undo the change. A value outside the table is
    // refused with an error.
    static void setCurLang(Language value);

    // The current table, loaded on first use.
    static const Table& cur();
    // Loads the table of the current language.
    static void Init();
    // "strings_<code>.json" for the current language.
    static std::string CurStringFileName();
    // The table of the resource "Localization/" + fileName (without ".json"). A missing,
    // unparsable or non-object table gives an empty table; an entry that is not a text is
    // left out. Each case is logged as an error naming the table.
    static Table LoadLocalizedText(std::string_view fileName);
    // The resource text at path with every ".json" removed; nullopt when there is none.
    static std::optional<std::string> LoadResourceTextFile(std::string_view path);

    // The culture for upper case of the language chosen so far; en-US before any choice.
    static CultureInfo GetCurrentCultureInfo();
    // The language a device set to systemLanguage starts with.
    static Language LanguageForSystem(engine::SystemLanguage systemLanguage);

    static bool HasKey(std::string_view key);
    // The main levels the table has a first hint or dialogue for, counted up to the first gap
    // past level 3 (2 when level 3 has none).
    static int GetTotalLevelCount();
    static std::optional<std::string> TryGet(std::string_view key);
    // The text of key, or key itself (logged) when the table lacks it.
    static std::string Get(std::string_view key);
    // The text of key with the arguments in place of {0}, {1}, ...
    template <class... A>
    static std::string Format(std::string_view key, const A&... args) {
        const std::vector<std::string> texts{fmt::format("{}", args)...};
        return FillPlaceholders(Get(key), texts);
    }
    // Puts args[n] in place of each "{n}"; "{{" and "}}" stand for single braces. A
    // placeholder without an argument, and any other brace, stay as written.
    static std::string FillPlaceholders(std::string_view text, std::span<const std::string> args);

    // --- into rich-text fields ---

    // SetFont, then the text: for Arabic shaped and put in right-to-left order line by line
    // as the field lays it out (FixArabText), otherwise as it is. A missing field throws
    // MissingReferenceError.
    static void SetText(const engine::Ref<engine::Text>& textField, const std::string& text);
    // The bold font of the current language for a field whose font is one of the bold fonts,
    // else the regular one; a font with an entry in fontMaps is replaced by the entry's font
    // and material in bold. Without font tables the field keeps its font; a table that lacks
    // the language is logged as an error and the field keeps its font too.
    static void SetFont(engine::Text& textField);
    // Lays the text out in the field, shapes each laid-out line on its own and writes the
    // lines back, each followed by a line feed, with word wrapping off (the lines are final).
    // Markup does not survive shaping: the field gets the text's characters only, without
    // inline sprites.
    static void FixArabText(engine::Text& textField, const std::string& text);
    // The data manager's font tables; empty without a data manager.
    static const std::vector<LanguageFont>& fontsBold();
    static const std::vector<LanguageFont>& fontsRegular();
    static const std::vector<FontMaterial>& fontMaps();

    // Forgets the chosen language and the loaded table, as at the start of a run. Listeners
    // of OnLanguageChanged stay.
    static void ResetForTests();

private:
    static Language ChooseFirstLanguage();
};

}  // namespace game
