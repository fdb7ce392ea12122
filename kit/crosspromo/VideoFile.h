#pragma once
// Keeping a downloaded video in the data folder: the bytes go to a temporary file in the same
// folder, which replaces the video's file only once it is whole and the player can read it, so
// an interrupted write or a short download leaves no file that would be kept for ever.
#include <filesystem>
#include <string>

namespace kit {

class VideoFile {
public:
    // Empty when kept, else why not (nothing is left behind then).
    static std::string Keep(const std::filesystem::path& path, const std::string& bytes);
    // Deletes a kept video the player cannot prepare, so that a later run fetches it again.
    static void Discard(const std::filesystem::path& path, const std::string& why);
};

}  // namespace kit
