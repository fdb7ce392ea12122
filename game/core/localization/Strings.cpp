/*
 * Keeps one process-wide language and its table, both filled on demand: a lookup calls cur, which
 * runs Init when no table is loaded, and Init asks curLang for the file name and so settles the
 * language first. setCurLang replaces both and then tells the listeners. The table is read from a
 * JSON resource into a sorted map, and FillPlaceholders puts arguments into the texts that come
 * out of it.
 */
#include "game/core/localization/Strings.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"

namespace game {
namespace {

// Main thread only, as all of the game's state.
struct StringsState {
    std::optional<Language> language;
    // Not set without a language, since Init goes through curLang. A table that failed to load is
    // set but empty, so it is not tried again until the next Init.
    std::optional<Strings::Table> table;
};

StringsState& stringsState() {
    // Built on the first call, so code that runs during static initialisation can use it too.
    static StringsState s;
    return s;
}

std::string WithoutJsonEnding(std::string_view path) {
    std::string out(path);
    for (size_t i = out.find(".json"); i != std::string::npos; i = out.find(".json", i)) out.erase(i, 5);
    return out;
}

Strings::Table ParseTable(std::string_view resource, const std::string& text) {
    // With exceptions turned off, bad JSON comes back as a discarded value instead of being
    // thrown.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        engine::Log::ErrorF("Strings: text table \"{}\" is not valid JSON", resource);
        return {};
    }
    if (!root.is_object()) {
        engine::Log::ErrorF("Strings: text table \"{}\" is not a JSON object", resource);
        return {};
    }
    Strings::Table table;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string())
            table.emplace(key, value.get<std::string>());
        else
            engine::Log::ErrorF("Strings: text table \"{}\": the value of \"{}\" is not a text; left out", resource, key);
    }
    return table;
}

// The index of the number inside a "{n}" at text[open], or nullopt.
std::optional<size_t> PlaceholderIndex(std::string_view text, size_t open, size_t* close) {
    size_t end = text.find('}', open + 1);
    // Refuses an unclosed brace, "{}" and more than five characters between the braces; the limit
    // keeps the sum below from overflowing. For "{12}" with open 0, end is 3 and the result is 12.
    if (end == std::string_view::npos || end == open + 1 || end - open > 6) return std::nullopt;
    size_t index = 0;
    for (size_t i = open + 1; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        index = index * 10 + static_cast<size_t>(text[i] - '0');
    }
    *close = end;
    return index;
}

}  // namespace

engine::Event<> Strings::OnLanguageChanged;

Strings::Language Strings::curLang() {
    StringsState& s = stringsState();
    // This first choice is not written to the preferences, so without a stored value the device's
    // language is asked again on the next run.
    if (!s.language) s.language = ChooseFirstLanguage();
    return *s.language;
}

Strings::Language Strings::ChooseFirstLanguage() {
    if (engine::PlayerPrefs::HasKey(kLanguagePref)) {
        // A value of another kind reads as -1 and is refused like any value out of range.
        int stored = engine::PlayerPrefs::GetInt(kLanguagePref, -1);
        if (auto language = LanguageFromIndex(stored)) return *language;
        // Left in place: a later choice in the language panel overwrites it.
        engine::Log::WarningF("Strings: the stored \"lang\" is no language (read as {}); using the device's language",
                              stored);
    }
    return LanguageForSystem(engine::Application::systemLanguage());
}

void Strings::setCurLang(Language value) {
    if (!IsValidLanguage(value)) {
        engine::Log::ErrorF("Strings: language {} is not in the table; kept {}", static_cast<int>(value),
                            LanguageName(curLang()));
        return;
    }
    // Order matters: Init builds the file name from the language set here, and the listeners must
    // find the new table. Choosing the current language again goes through the same steps.
    stringsState().language = value;
    engine::PlayerPrefs::SetInt(kLanguagePref, static_cast<int>(value));
    Init();
    try {
        OnLanguageChanged.Invoke();
    } catch (...) {
        engine::Log::Exception(std::current_exception(), "Strings.OnLanguageChanged");
    }
}

// The reference stays good across a reload, but iterators and entries taken from it do not, as
// Init replaces the contents.
const Strings::Table& Strings::cur() {
    if (!stringsState().table) Init();
    return *stringsState().table;
}

void Strings::Init() { stringsState().table = LoadLocalizedText(CurStringFileName()); }

std::string Strings::CurStringFileName() { return fmt::format("strings_{}.json", LanguageCode(curLang())); }

Strings::Table Strings::LoadLocalizedText(std::string_view fileName) {
    engine::Log::Info(fmt::format("fileName:    {}", fileName));
    const std::string resource = WithoutJsonEnding(std::string(kTableFolder) + std::string(fileName));
    std::optional<std::string> text = LoadResourceTextFile(resource);
    if (!text) {
        engine::Log::ErrorF("Strings: text table \"{}\" not found", resource);
        return {};
    }
    return ParseTable(resource, *text);
}

std::optional<std::string> Strings::LoadResourceTextFile(std::string_view path) {
    return engine::Resources::LoadText(WithoutJsonEnding(path));
}

CultureInfo Strings::GetCurrentCultureInfo() {
    const StringsState& s = stringsState();
    return s.language ? CultureInfo(LanguageCulture(*s.language)) : CultureInfo();
}

Strings::Language Strings::LanguageForSystem(engine::SystemLanguage systemLanguage) {
    using engine::SystemLanguage;
    switch (systemLanguage) {
        case SystemLanguage::Arabic: return Language::AR;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return Language::CNT;
        case SystemLanguage::Czech: return Language::CZ;
        case SystemLanguage::French: return Language::FR;
        case SystemLanguage::German: return Language::DE;
        case SystemLanguage::Hungarian: return Language::HU;
        case SystemLanguage::Indonesian: return Language::IN;
        case SystemLanguage::Italian: return Language::IT;
        case SystemLanguage::Japanese: return Language::JP;
        case SystemLanguage::Korean: return Language::KR;
        case SystemLanguage::Polish: return Language::PL;
        case SystemLanguage::Portuguese: return Language::PT;
        case SystemLanguage::Romanian: return Language::RO;
        case SystemLanguage::Russian: return Language::RU;
        case SystemLanguage::Spanish: return Language::ES;
        case SystemLanguage::Thai: return Language::TH;
        case SystemLanguage::Turkish: return Language::TR;
        case SystemLanguage::Vietnamese: return Language::VN;
        // A device language without a case above starts in English.
        default: return Language::EN;
    }
}

bool Strings::HasKey(std::string_view key) { return cur().find(key) != cur().end(); }

namespace {

// N for a level's first hint or dialog key ("hint12_0", "dialog12_0"), else 0.
int LevelOfFirstLine(std::string_view key) {
    for (std::string_view prefix : {std::string_view("hint"), std::string_view("dialog")}) {
        if (!key.starts_with(prefix) || !key.ends_with("_0")) continue;
        // What lies between the prefix and "_0": for "hint12_0" that is 8 - 4 - 2 = 2 characters,
        // "12".
        const std::string_view digits = key.substr(prefix.size(), key.size() - prefix.size() - 2);
        int n = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The whole span must be a number that fits an int, so "hint_action_car_chase_0" and the
        // like do not count as levels.
        if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty()) return n;
    }
    return 0;
}

}  // namespace

int Strings::GetTotalLevelCount() {
    auto has = [](int n) {
        return HasKey("hint" + std::to_string(n) + "_0") || HasKey("dialog" + std::to_string(n) + "_0");
    };
    // Level 3 is the gate: without its first line the answer is 2, whatever higher levels the
    // table has. With first lines for 3, 4 and 12 the answer is 12.
    if (!has(3)) return 2;
    // The story's numbers have gaps where a level was replaced (Level10 by Level2_new): the count
    // runs to the highest numbered level, not to the first gap.
    int n = 3;
    for (const auto& [key, text] : cur()) n = std::max(n, LevelOfFirstLine(key));
    return n;
}

// Returns a copy, so the text outlives a reload of the table.
std::optional<std::string> Strings::TryGet(std::string_view key) {
    auto it = cur().find(key);
    if (it == cur().end()) return std::nullopt;
    return it->second;
}

std::string Strings::Get(std::string_view key) {
    if (auto text = TryGet(key)) return *text;
    engine::Log::ErrorF("Strings: key \"{}\" is not in {}", key, CurStringFileName());
    return std::string(key);
}

std::string Strings::FillPlaceholders(std::string_view text, std::span<const std::string> args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A doubled brace is taken before placeholders are looked for, so "{{0}}" comes out as
        // "{0}" and is not filled.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        size_t close = 0;
        std::optional<size_t> index = c == '{' ? PlaceholderIndex(text, i, &close) : std::nullopt;
        // An argument goes in as it is and is not scanned for placeholders itself. With the single
        // argument "7", "Level {0} of {1}" gives "Level 7 of {1}".
        if (index && *index < args.size()) {
            out += args[*index];
            i = close;
            continue;
        }
        out.push_back(c);
    }
    return out;
}

// Both go together: a table left behind would belong to the forgotten language.
void Strings::ResetForTests() {
    stringsState().language.reset();
    stringsState().table.reset();
}

}  // namespace game
