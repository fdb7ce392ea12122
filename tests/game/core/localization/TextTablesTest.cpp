// The game's own text tables, read from the source tree: every table holds every key of the
// English one, keeps the placeholders and markup tags of each English text, and translates it.
// Texts a language shares with English are listed per language in same_as_english.json, beside
// this file; texts without letters (the dialog result codes) stay as they are.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/localization/Language.h"
#include "support/SourceDir.h"

namespace game {
namespace {

using Table = std::map<std::string, std::string>;

// PrintTo uses these values as indexes into kNames, so a new fault needs its name at the same
// position there.
enum class Fault { MissingKey, UnknownKey, Marks, Untranslated };

struct Problem {
    std::string key;
    Fault fault;
    // Compares key and fault, which lets the tests compare whole lists of problems, order
    // included.
    bool operator==(const Problem&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Problem; otherwise failures would show raw bytes.
void PrintTo(const Problem& p, std::ostream* os) {
    static const char* const kNames[] = {"missing key", "key not in English", "placeholders or tags differ",
                                         "same as English"};
    *os << p.key << ": " << kNames[static_cast<int>(p.fault)];
}

// The length of the {0}-style placeholder or markup tag at `at` ("<b>", "</color>",
// "<color=#fff>", "<sprite name=coin>"), or 0; the pattern scripts/add-strings checks.
size_t MarkAt(const std::string& text, size_t at) {
    // Plain ASCII ranges, so the bytes of accented or non-Latin letters never count as part of a
    // mark, whatever the locale.
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    size_t i = at + 1;
    if (text[at] == '{') {
        while (i < text.size() && isDigit(text[i])) ++i;
        // For "{12}" at 0, `i` stops at 3 on the closing brace and the length is 4. In "{}" and
        // "{x}" no digit moves `i` past at + 1, so they are ordinary text.
        return i > at + 1 && i < text.size() && text[i] == '}' ? i + 1 - at : 0;
    }
    if (text[at] != '<') return 0;
    if (i < text.size() && text[i] == '/') ++i;
    size_t name = i;
    while (i < text.size() && isLetter(text[i])) ++i;
    // Without a name, as in "<3" or "</>", or with the text ending right after it, this is no tag.
    if (i == name || i == text.size()) return 0;
    if (text[i] == '=' || text[i] == ' ')
        while (i < text.size() && text[i] != '<' && text[i] != '>') ++i;
    // An attribute ends at the next angle bracket of either kind. In "<b <i>" the scan stops at
    // the second "<" and returns 0, so the unclosed start does not swallow the tag "<i>" after it.
    return i < text.size() && text[i] == '>' ? i + 1 - at : 0;
}

// The placeholders and tags of a text, sorted: translations may move them.
std::vector<std::string> Marks(const std::string& text) {
    // Repeats are kept, so "{0} {0}" differs from "{0}", while "{1}/{0}" and "{0} of {1}" give the
    // same sorted list.
    std::vector<std::string> marks;
    for (size_t i = 0; i < text.size(); ++i)
        if (size_t n = MarkAt(text, i)) {
            marks.push_back(text.substr(i, n));
            // The loop adds the last step itself, so the search goes on right behind the mark.
            i += n - 1;
        }
    std::sort(marks.begin(), marks.end());
    return marks;
}

// Any ASCII letter or any character beyond ASCII.
bool HasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes beyond ASCII are negative, which std::isalpha must not be
        // given and which would fail the comparison with 0x80.
        auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || std::isalpha(u);
    });
}

// Problems come in key order, first those of the English keys, then the keys English lacks. A key
// yields at most one: equal texts have equal marks, so Marks and Untranslated exclude each other.
// `sameAllowed` holds English texts, not keys.
std::vector<Problem> Check(const Table& english, const Table& translated, const std::set<std::string>& sameAllowed) {
    std::vector<Problem> problems;
    for (const auto& [key, text] : english) {
        auto it = translated.find(key);
        if (it == translated.end()) {
            problems.push_back({key, Fault::MissingKey});
            // There is no translated text to compare, and reading through the end iterator would
            // be undefined.
            continue;
        }
        if (Marks(it->second) != Marks(text)) problems.push_back({key, Fault::Marks});
        if (it->second == text && HasLetters(text) && !sameAllowed.contains(text))
            problems.push_back({key, Fault::Untranslated});
    }
    for (const auto& [key, text] : translated)
        if (!english.contains(key)) problems.push_back({key, Fault::UnknownKey});
    return problems;
}

std::filesystem::path Here() { return test::SourceDir() / "tests/game/core/localization"; }

// A file that cannot be opened or parsed throws, which fails the test that asked for it.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return nlohmann::json::parse(in);
}

Table ReadTable(std::string_view code) {
    auto path = test::SourceDir() / "assets/Resources/Localization" / ("strings_" + std::string(code) + ".json");
    nlohmann::json json = ReadJson(path);
    if (!json.is_object()) throw std::runtime_error(path.string() + " is not a JSON object");
    Table table;
    for (const auto& [key, value] : json.items()) {
        // Stricter than the loading in Strings, which leaves such an entry out and keeps the rest:
        // here one value that is no text fails the test.
        if (!value.is_string()) throw std::runtime_error(path.string() + ": " + key + " is not a text");
        table.emplace(key, value.get<std::string>());
    }
    return table;
}

TEST(TextTables, EveryTableTranslatesEveryEnglishText) {
    const Table english = ReadTable("en");
    // With no English keys, the checks for missing, altered and untranslated texts would have
    // nothing to look at and could not fail.
    ASSERT_FALSE(english.empty());
    const nlohmann::json same = ReadJson(Here() / "same_as_english.json");
    for (Language language : AllLanguages()) {
        if (language == Language::EN) continue;
        std::string code(LanguageCode(language));
        SCOPED_TRACE("strings_" + code + ".json");
        std::set<std::string> allowed;
        // A language not listed in the file gets an empty set, so each of its texts with letters
        // must differ from English.
        if (same.contains(code)) allowed = same.at(code).get<std::set<std::string>>();
        EXPECT_THAT(Check(english, ReadTable(code), allowed), ::testing::IsEmpty());
    }
}

TEST(TextTables, CheckNamesEachKindOfFault) {
    const Table english = {{"title", "Level {0}"},       {"tag", "Tap <b>here</b>"}, {"coin", "Won <sprite name=coin>"},
                           {"pair", "{0} of {1}"},       {"word", "No"},             {"code", "-1"},
                           {"shout", "Well done!"}};
    struct Case {
        const char* name;
        Table translated;
        std::vector<Problem> expected;
    };
    const Table good = {{"title", "Niveau {0}"}, {"tag", "Touche <b>ici</b>"}, {"coin", "Gagné <sprite name=coin>"},
                        {"pair", "{1}/{0}"},     {"word", "No"},               {"code", "-1"},
                        {"shout", "Bravo !"}};
    // Works on a copy, so `good` stays intact for the other cases. The assignment replaces a text
    // or adds a new key, which is how "stale" gets in.
    auto with = [&](std::string key, std::string text) {
        Table t = good;
        t[key] = std::move(text);
        return t;
    };
    auto without = [&](const std::string& key) {
        Table t = good;
        t.erase(key);
        return t;
    };
    // Each faulty table differs from `good` in one key and must give exactly one problem. For
    // "{0}/{2}" the marks are "{0}" and "{2}" against "{0}" and "{1}" in English.
    const Case cases[] = {
        {"a sound table, reordered placeholders, an allowed word, a code", good, {}},
        {"missing key", without("shout"), {{"shout", Fault::MissingKey}}},
        {"key not in English", with("stale", "Vieux"), {{"stale", Fault::UnknownKey}}},
        {"placeholder dropped", with("title", "Niveau"), {{"title", Fault::Marks}}},
        {"placeholder doubled", with("title", "Niveau {0} {0}"), {{"title", Fault::Marks}}},
        {"placeholder renumbered", with("pair", "{0}/{2}"), {{"pair", Fault::Marks}}},
        {"closing tag dropped", with("tag", "Touche <b>ici"), {{"tag", Fault::Marks}}},
        {"sprite tag dropped", with("coin", "Gagné : une pièce"), {{"coin", Fault::Marks}}},
        {"tag added", with("shout", "<i>Bravo</i> !"), {{"shout", Fault::Marks}}},
        {"left in English", with("shout", "Well done!"), {{"shout", Fault::Untranslated}}},
        {"left in English with its placeholder", with("title", "Level {0}"), {{"title", Fault::Untranslated}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "No" is allowed as a text, and "-1" passes without being listed because it has no
        // letters.
        EXPECT_EQ(Check(english, c.translated, {"No"}), c.expected);
    }
}

}  // namespace
}  // namespace game
