/*
 * Prepares a local file by checking its MP4 structure and moves through the player's states
 * without decoding anything. Prepare strips the scheme from the URL and lets CheckPlayableFile
 * walk the top-level boxes; an empty reason means prepared. Play and Stop then only switch between
 * Prepared and Playing.
 */
#include "platform/VideoPlayer.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace platform {
namespace {

constexpr std::string_view FileScheme = "file://";

// The first byte weighs most: 00 00 01 10 gives 272. Up to eight bytes fit the result.
std::uint64_t BigEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

void VideoPlayer::SetUrl(std::string url) {
    url_ = std::move(url);
    // Even setting the same URL again drops the prepared state, so Prepare must follow before Play
    // has an effect.
    state_ = State::Idle;
    error_.clear();
}

void VideoPlayer::Prepare() {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    if (url_.rfind(FileScheme, 0) != 0) {
        state_ = State::Failed;
        error_ = "not a local file: " + url_;
        return;
    }
    error_ = CheckPlayableFile(url_.substr(FileScheme.size()));
    state_ = error_.empty() ? State::Prepared : State::Failed;
}

void VideoPlayer::Play() {
    if (IsPrepared()) state_ = State::Playing;
}

void VideoPlayer::Stop() {
    if (state_ == State::Playing) state_ = State::Prepared;
}

std::string VideoPlayer::OutputTexture() const { return IsPrepared() ? "video:" + url_ : std::string(); }

std::string VideoPlayer::CheckPlayableFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return "cannot read " + file.string() + ": " + ec.message();
    // Without this check the loop below would not run and an empty file would pass as whole.
    if (size == 0) return "empty file " + file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot open " + file.string();
    std::uint64_t offset = 0;
    bool first = true;
    while (offset < size) {
        std::array<unsigned char, 16> head{};
        // The seek is needed each round because the last read stopped just after a header, not at
        // the next box.
        if (size - offset < 8 || !in.seekg(static_cast<std::streamoff>(offset)) ||
            !in.read(reinterpret_cast<char*>(head.data()), 8))
            return "truncated box header at byte " + std::to_string(offset);
        std::uint64_t boxSize = BigEndian(head.data(), 4);
        const std::string type(reinterpret_cast<const char*>(head.data() + 4), 4);
        if (first && type != "ftyp") return "no MP4 file type box at the start";
        first = false;
        std::uint64_t headerSize = 8;
        if (boxSize == 1) {
            // A size field of 1 means the real size follows as 64 bits. The stream already stands
            // there, so no seek is needed.
            if (size - offset < 16 || !in.read(reinterpret_cast<char*>(head.data() + 8), 8))
                return "truncated box header at byte " + std::to_string(offset);
            boxSize = BigEndian(head.data() + 8, 8);
            headerSize = 16;
        } else if (boxSize == 0) {
            boxSize = size - offset;  // runs to the end of the file
        }
        // A box must at least cover its own header; a 64-bit size of 0 would otherwise keep the
        // offset still and loop forever.
        if (boxSize < headerSize) return "bad box size at byte " + std::to_string(offset);
        // Compared with the bytes left, since adding a huge 64-bit size to the offset could wrap
        // around.
        if (boxSize > size - offset)
            return "box \"" + type + "\" at byte " + std::to_string(offset) + " runs past the end of the file";
        offset += boxSize;
    }
    return {};
}

}  // namespace platform
