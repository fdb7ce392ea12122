#pragma once
// The game's data folder (scenes, prefabs, resources). Asset paths are relative to its root
// and never leave it: absolute paths and ".." segments are refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets {
public:
    // A root set here wins; else PUZZLE_ASSETS; else the source tree's assets folder.
    static std::filesystem::path Root();
    // Root() as text, for keys: it copies no path.
    static std::string RootText();
    static void SetRoot(std::filesystem::path root);  // an empty path returns to the default

    // The full path of an asset (which need not exist), or nullopt for a refused path.
    static std::optional<std::filesystem::path> Resolve(std::string_view relativePath);
    static bool Exists(std::string_view relativePath);
    // The file's bytes; nullopt for a refused path (logged), a missing file, or a read error (logged).
    static std::optional<std::string> ReadText(std::string_view relativePath);
};

}  // namespace engine
