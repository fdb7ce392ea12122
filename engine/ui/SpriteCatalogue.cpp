/*
 * Turns the JSON catalogue into lookup tables and answers which entry a sprite name, an object
 * name or an inline tag stands for. Parse fills the entries first and then the tables that refer
 * to them, so a reference to an entry that does not exist is refused at load. Object names go
 * through Words, whose lower-case pieces are matched against the dress, area, plain and face
 * tables. Current keeps one catalogue per assets root behind a mutex. Lookups return pointers into
 * the catalogue's own map, so they last only as long as that catalogue.
 */
#include "engine/ui/SpriteCatalogue.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

using json = nlohmann::json;

constexpr std::string_view kCataloguePath = "sprites/catalogue.json";

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Cuts at the last colon, so "star:64x64" gives "star" and a name without a colon comes back
// whole. The result views the caller's characters and must not outlive them.
std::string_view WithoutSize(std::string_view name) {
    auto colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(0, colon);
}

Color ColorAt(const json& v, const std::string& where) {
    if (!v.is_string()) throw CatalogueError(where + ": expected a colour name or hex");
    auto c = Color::Parse(v.get<std::string>());
    if (!c) throw CatalogueError(where + ": unknown colour \"" + v.get<std::string>() + "\"");
    return *c;
}

std::string TextAt(const json& v, const std::string& where) {
    if (!v.is_string() || v.get<std::string>().empty()) throw CatalogueError(where + ": expected a non-empty text");
    return v.get<std::string>();
}

// A section left out reads as an empty object, so Parse can loop over it without a check. The
// empty object is static because a reference to it is returned and is still in use while the
// caller iterates.
const json& ObjectAt(const json& doc, const char* key) {
    static const json empty = json::object();
    auto it = doc.find(key);
    if (it == doc.end()) return empty;
    if (!it->is_object()) throw CatalogueError(std::string("\"") + key + "\" must be an object");
    return *it;
}

// Builds a shape from its object; without a "shape" key it is rounded. "color" and "top" set the
// same field, and as the JSON library walks keys in sorted order, "top" wins when both are given.
CatalogueEntry ShapeEntry(const std::string& name, const json& v) {
    std::string where = "shape \"" + name + "\"";
    if (!v.is_object()) throw CatalogueError(where + ": expected an object");
    CatalogueEntry e;
    e.name = name;
    e.kind = CatalogueEntry::Kind::Shape;
    std::string shape = v.contains("shape") ? TextAt(v["shape"], where + " shape") : "rounded";
    if (shape == "rounded") e.shape = CatalogueEntry::Shape::Rounded;
    else if (shape == "circle") e.shape = CatalogueEntry::Shape::Circle;
    else if (shape == "gradient") e.shape = CatalogueEntry::Shape::Gradient;
    else throw CatalogueError(where + ": unknown shape \"" + shape + "\" (rounded, circle, gradient)");
    for (const auto& [key, value] : v.items()) {
        if (key == "shape") continue;
        if (key == "top" || key == "color") e.top = ColorAt(value, where + " " + key);
        else if (key == "bottom") e.bottom = ColorAt(value, where + " " + key);
        else throw CatalogueError(where + ": unknown key \"" + key + "\"");
    }
    // One colour fills both ends, so a gradient given only "top" is flat. The reverse does not
    // hold: "bottom" alone leaves top unset.
    if (e.top && !e.bottom) e.bottom = e.top;
    return e;
}

}  // namespace

std::vector<std::string> SpriteCatalogue::Words(std::string_view name) {
    std::vector<std::string> words;
    std::string cur;
    // Ends the current word. Empty ones are dropped, so neighbouring separators, as in
    // "rock__2big", yield just rock and big.
    auto flush = [&] {
        if (!cur.empty()) words.push_back(Lower(cur));
        cur.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalpha(c)) {
            flush();
            continue;
        }
        // A capital starts a word, unless it continues a run of capitals ("HUD", "TV").
        bool upper = std::isupper(c);
        // In "HUDPanel" the P follows a capital but precedes a lower-case letter, so it starts a
        // new word: hud, panel. The U and D of "HUD" have no lower-case letter after them and stay
        // in the run.
        bool prevUpper = i > 0 && std::isupper(static_cast<unsigned char>(name[i - 1]));
        bool nextLower = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
        if (upper && !cur.empty() && (!prevUpper || nextLower)) flush();
        cur.push_back(static_cast<char>(c));
    }
    flush();
    return words;
}

SpriteCatalogue SpriteCatalogue::Parse(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object.
    // Syntax errors therefore leave as CatalogueError too, the one type Current catches.
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) throw CatalogueError("the catalogue is not a JSON object");
    // An unknown section is an error, so a misspelt one cannot be silently ignored. "comment" is
    // accepted and never read.
    for (const auto& [key, value] : doc.items())
        if (key != "pictures" && key != "shapes" && key != "figures" && key != "moods" && key != "dress" && key != "areas" && key != "plain" &&
            key != "faces" && key != "inline" && key != "icons" && key != "comment")
            throw CatalogueError("unknown section \"" + key + "\"");
    SpriteCatalogue cat;
    // Every section that makes entries adds them through here, so they share one set of names: a
    // mood and a picture cannot have the same one. A colour's name is refused because Resolves
    // tries colours before entries, and a ':' because the size is cut off there before the lookup.
    auto add = [&](CatalogueEntry e) {
        if (e.name != Lower(e.name)) throw CatalogueError("entry \"" + e.name + "\": names are lower case");
        if (Color::Parse(e.name)) throw CatalogueError("entry \"" + e.name + "\": a colour's name, taken as the colour");
        if (e.name.find(':') != std::string::npos || e.name.find('.') != std::string::npos)
            throw CatalogueError("entry \"" + e.name + "\": no ':' or '.' in a name");
        // Copied first, because the entry is moved into the call and the error message still needs
        // its name.
        std::string name = e.name;
        if (!cat.entries_.emplace(name, std::move(e)).second) throw CatalogueError("entry \"" + name + "\" twice");
    };
    for (const auto& [name, value] : ObjectAt(doc, "pictures").items()) {
        CatalogueEntry e;
        e.name = name;
        std::string where = "picture \"" + name + "\"";
        if (value.is_object()) {
            // A picture drawn in a colour of its own (a faded star for one not chosen), or with
            // a second one on its corner (a cake with a trap in it).
            size_t extras = value.contains("tint") + value.contains("badge");
            if (!value.contains("picture") || extras == 0 || value.size() != extras + 1)
                throw CatalogueError(where + ": expected a picture or {\"picture\": picture, \"tint\": colour, \"badge\": picture}");
            e.picture = TextAt(value["picture"], where);
            if (value.contains("tint")) e.tint = ColorAt(value["tint"], where + " tint");
            if (value.contains("badge")) e.badge = TextAt(value["badge"], where + " badge");
        } else {
            e.picture = TextAt(value, where);
        }
        add(std::move(e));
    }
    for (const auto& [name, value] : ObjectAt(doc, "icons").items()) {
        std::string where = "icon \"" + name + "\"";
        if (!value.is_object() || !value.contains("picture") || !value.contains("disc") || value.size() != 2)
            throw CatalogueError(where + ": expected {\"picture\": picture, \"disc\": colour}");
        // An icon keeps the default Picture kind; the disc colour is what sets it apart.
        CatalogueEntry e;
        e.name = name;
        e.picture = TextAt(value["picture"], where + " picture");
        e.disc = ColorAt(value["disc"], where + " disc");
        add(std::move(e));
    }
    for (const auto& [name, value] : ObjectAt(doc, "moods").items()) {
        CatalogueEntry e;
        e.name = name;
        e.kind = CatalogueEntry::Kind::Mood;
        e.picture = TextAt(value, "mood \"" + name + "\"");
        add(std::move(e));
    }
    for (const auto& [name, value] : ObjectAt(doc, "shapes").items()) add(ShapeEntry(name, value));
    for (const auto& [name, value] : ObjectAt(doc, "figures").items()) {
        std::string where = "figure \"" + name + "\"";
        if (!value.is_object() || !value.contains("face") || !value.contains("body"))
            throw CatalogueError(where + ": expected {\"face\": picture, \"body\": colour}");
        CatalogueEntry e;
        e.name = name;
        e.kind = CatalogueEntry::Kind::Figure;
        e.picture = TextAt(value["face"], where + " face");
        e.body = ColorAt(value["body"], where + " body");
        add(std::move(e));
        // A figure dresses objects by its own name without a line in "dress". That section is read
        // later and assigns to the same table, so it can point the word at another entry.
        cat.dress_[name] = name;
    }
    // Checks a reference against the entries read so far, so it may be used only after all
    // sections that create entries. It returns the name rather than a pointer, which keeps the
    // tables valid when a catalogue is copied or moved.
    auto entryNamed = [&](const json& v, const std::string& where) {
        std::string target = TextAt(v, where);
        if (!cat.entries_.count(target)) throw CatalogueError(where + ": no entry \"" + target + "\"");
        return target;
    };
    for (const auto& [word, value] : ObjectAt(doc, "dress").items()) {
        // A key must be exactly what Words would produce, or no word could match it: "rock2"
        // splits to rock and is refused. "hintbutton" passes as one word and serves Dress's
        // whole-name match for "HintButton".
        if (word != Lower(word) || Words(word).size() != 1 || Words(word)[0] != word)
            throw CatalogueError("dress word \"" + word + "\": one lower-case word of letters");
        cat.dress_[word] = entryNamed(value, "dress \"" + word + "\"");
    }
    for (const auto& [tag, value] : ObjectAt(doc, "inline").items())
        cat.inline_[tag] = entryNamed(value, "inline \"" + tag + "\"");
    // The three word lists are optional and stored in lower case, as Words delivers its words.
    // They are sets, so a repeated word does no harm.
    for (auto [list, words] : {std::pair{"areas", &cat.areas_}, {"plain", &cat.plain_}, {"faces", &cat.faces_}}) {
        auto it = doc.find(list);
        if (it == doc.end()) continue;
        if (!it->is_array()) throw CatalogueError(std::string("\"") + list + "\" must be a list of words");
        for (const auto& w : *it) words->insert(Lower(TextAt(w, list)));
    }
    return cat;
}

const SpriteCatalogue& SpriteCatalogue::Current() {
    static std::mutex mutex;
    // Keyed by the root's text: every sprite field of a scene asks, and paths compare by parts.
    static std::map<std::string, std::unique_ptr<SpriteCatalogue>, std::less<>> byRoot;
    // Held through reading and parsing, so two threads asking for a new root do not both load it.
    std::lock_guard lock(mutex);
    auto& slot = byRoot[Assets::RootText()];
    if (!slot) {
        // The slot is filled before the file is read. A missing or broken file thus leaves an
        // empty catalogue that is kept, and later calls neither retry nor log again. Slots are
        // never erased, so returned references stay good while the map lives.
        slot = std::make_unique<SpriteCatalogue>();
        if (auto text = Assets::ReadText(kCataloguePath)) {
            try {
                *slot = Parse(*text);
            } catch (const CatalogueError& e) {
                Log::ErrorF("SpriteCatalogue: {}: {}", kCataloguePath, e.what());
            }
        }
    }
    return *slot;
}

const CatalogueEntry* SpriteCatalogue::Find(std::string_view name) const {
    auto it = entries_.find(std::string(name));
    return it == entries_.end() ? nullptr : &it->second;
}

// An empty name counts as resolved. The file check comes last, and only for names that Sprite
// itself takes for a picture.
bool SpriteCatalogue::Resolves(std::string_view spriteName) const {
    std::string_view name = WithoutSize(spriteName);
    if (name.empty() || Color::Parse(name) || Find(name)) return true;
    Sprite probe;
    probe.name = std::string(name);
    return probe.isPicture() && Assets::Exists(name);
}

// The whole name is tried first and wins even over a plain or area word inside it. Otherwise all
// words are checked for such a mark before any is looked up: with "rock" in the dress table and
// "trig" among the areas, "rockTrig" gives null although rock comes first.
const CatalogueEntry* SpriteCatalogue::Dress(std::string_view objectName) const {
    if (auto whole = dress_.find(Lower(objectName)); whole != dress_.end()) return Find(whole->second);
    auto words = Words(objectName);
    for (const auto& w : words)
        if (plain_.count(w) || areas_.count(w)) return nullptr;
    for (const auto& w : words)
        if (auto it = dress_.find(w); it != dress_.end()) return Find(it->second);
    return nullptr;
}

// Words that name other kinds of entry are passed over; with two figures in a name, the first one
// wins.
const CatalogueEntry* SpriteCatalogue::FigureIn(std::string_view objectName) const {
    for (const auto& w : Words(objectName))
        if (const CatalogueEntry* e = Find(w); e && e->kind == CatalogueEntry::Kind::Figure) return e;
    return nullptr;
}

bool SpriteCatalogue::NamesFace(std::string_view objectName) const {
    for (const auto& w : Words(objectName))
        if (faces_.count(w)) return true;
    return false;
}

bool SpriteCatalogue::NamesArea(std::string_view objectName) const {
    for (const auto& w : Words(objectName))
        if (areas_.count(w)) return true;
    return false;
}

bool SpriteCatalogue::NamesPlain(std::string_view objectName) const {
    for (const auto& w : Words(objectName))
        if (plain_.count(w)) return true;
    return false;
}

const CatalogueEntry* SpriteCatalogue::Inline(const InlineSprite& tag) const {
    // A name takes precedence over the index, and a negative index counts as 0. Asset "Icons" with
    // index 2 looks up "Icons/2"; no asset and index -1 looks up "0". The key is matched with its
    // case as written.
    std::string key = tag.name.empty() ? std::to_string(std::max(tag.index, 0)) : tag.name;
    if (!tag.asset.empty()) key = tag.asset + "/" + key;
    auto it = inline_.find(key);
    return it == inline_.end() ? nullptr : Find(it->second);
}

}  // namespace engine
