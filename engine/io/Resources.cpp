/*
 * Looks up a text by its path, first among the overrides held in memory and then in files below
 * Resources/ through Assets. A mutex guards the overrides.
 */
#include "engine/io/Resources.h"

#include <array>
#include <map>
#include <mutex>

#include "engine/io/Assets.h"

namespace engine {
namespace {

struct Overrides {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> texts;
};

Overrides& overrides() {
    static Overrides o;
    return o;
}

// Matches the path exactly as given, with no ending tried, and copies the text out under the lock.
std::optional<std::string> FindOverride(std::string_view path) {
    auto& o = overrides();
    std::lock_guard lock(o.mutex);
    auto it = o.texts.find(path);
    if (it == o.texts.end()) return std::nullopt;
    return it->second;
}

// Tried in this order: "a" finds a.json before a.txt, and the empty ending lets "a.txt" name its
// file in full.
constexpr std::array<std::string_view, 3> endings = {".json", ".txt", ""};

std::string Candidate(std::string_view path, std::string_view ending) {
    std::string relative = "Resources/";
    relative.append(path).append(ending);
    return relative;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (auto text = FindOverride(path)) return text;
    // Without this check a refused path would be logged again for each ending.
    if (!Assets::Resolve(Candidate(path, ""))) return std::nullopt;  // refused, logged once
    for (auto ending : endings)
        if (auto text = Assets::ReadText(Candidate(path, ending))) return text;
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    if (FindOverride(path)) return true;
    if (!Assets::Resolve(Candidate(path, ""))) return false;
    for (auto ending : endings)
        if (Assets::Exists(Candidate(path, ending))) return true;
    return false;
}

void Resources::Override(std::string path, std::string text) {
    auto& o = overrides();
    std::lock_guard lock(o.mutex);
    // A second text for the same path replaces the first.
    o.texts.insert_or_assign(std::move(path), std::move(text));
}

void Resources::ClearOverrides() {
    auto& o = overrides();
    std::lock_guard lock(o.mutex);
    o.texts.clear();
}

}  // namespace engine
