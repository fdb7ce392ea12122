#pragma once
// Stand-in for the phone's video player, which plays local files only. Preparing reads the file
// as the decoder would: it must exist, be an MP4 whose first box is "ftyp", and its top-level
// boxes must fill it exactly, so a truncated or half-written file never prepares. The stand-in
// decodes no frames; its output picture is a name the panel shows.
#include <filesystem>
#include <string>

namespace platform {

class VideoPlayer {
public:
    enum class State { Idle, Prepared, Failed, Playing };

    // "file://" followed by a local path; anything else fails to prepare.
    void SetUrl(std::string url);
    const std::string& Url() const { return url_; }
    void Prepare();
    void Play();
    void Stop();

    State state() const { return state_; }
    bool IsPrepared() const { return state_ == State::Prepared || state_ == State::Playing; }
    bool IsPlaying() const { return state_ == State::Playing; }
    // Why the last prepare failed.
    const std::string& Error() const { return error_; }
    // The picture the player draws into, once prepared.
    std::string OutputTexture() const;

    // Empty when the file is a whole MP4, else the reason it is not.
    static std::string CheckPlayableFile(const std::filesystem::path& file);

private:
    std::string url_;
    State state_ = State::Idle;
    std::string error_;
};

}  // namespace platform
