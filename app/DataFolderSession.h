#pragma once
// One game process plays on a data folder at a time. Two that both loaded the player's save would
// each write back their own copy, and the later write would undo what the other earned (a level
// won in one window, lost when the other closed). The first takes the folder's session lock and
// holds it to its exit; a second is refused before it reads anything, and says which process
// holds the folder.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The exit code of a run refused because another game process plays on its data folder.
inline constexpr int kFolderInUseExit = 4;

class DataFolderSession {
public:
    // Takes the folder's session lock for the rest of the process. Answers why it cannot: another
    // process holds it (naming that process), or the lock file cannot be made. A folder this
    // process cannot write holds no lock file and keeps nothing either: taken at once.
    static std::optional<std::string> Take(const std::filesystem::path& folder);
    // Lets the folder go (the process ends, or a test's run does).
    static void Release();
    // A start of this process was refused: the program ends with kFolderInUseExit.
    static bool Refused();
    // Takes the folder's lock for a start; when it cannot, prints why and answers false.
    static bool TakeForStart(const std::filesystem::path& folder);

    static constexpr const char* kFileName = "game.lock";
};

}  // namespace app
