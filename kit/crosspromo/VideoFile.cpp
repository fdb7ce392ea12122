#include "kit/crosspromo/VideoFile.h"

#include <fstream>

#include "engine/core/Log.h"
#include "platform/VideoPlayer.h"

namespace kit {

std::string VideoFile::Keep(const std::filesystem::path& path, const std::string& bytes) {
    if (bytes.empty()) return "the download is empty";
    std::filesystem::path temporary = path;
    temporary += ".part";
    std::string error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
            error = "cannot write " + temporary.string();
    }
    if (error.empty()) {
        std::error_code ec;
        const auto written = std::filesystem::file_size(temporary, ec);
        if (ec || written != bytes.size()) error = "short write of " + temporary.string();
    }
    if (error.empty()) {
        const std::string unreadable = platform::VideoPlayer::CheckPlayableFile(temporary);
        if (!unreadable.empty()) error = "not a playable video: " + unreadable;
    }
    if (error.empty()) {
        std::error_code ec;
        std::filesystem::rename(temporary, path, ec);
        if (ec) error = "cannot move the video into place: " + ec.message();
    }
    if (!error.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return error;
}

void VideoFile::Discard(const std::filesystem::path& path, const std::string& why) {
    std::error_code ec;
    if (!std::filesystem::remove(path, ec)) return;
    engine::Log::WarningF("Cross promo: deleted the unplayable video {} ({})", path.string(), why);
}

}  // namespace kit
