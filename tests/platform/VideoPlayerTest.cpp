// The video player stand-in prepares only a whole MP4 file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/VideoPlayer.h"

namespace {

using namespace std::string_literals;

// An MP4 box: a 4-byte size, highest byte first, then a type of four characters and the payload.
// The size counts the 8 header bytes too, so Box("ftyp", 8) states 16.
std::string Box(const std::string& type, size_t payload) {
    const auto size = static_cast<uint32_t>(8 + payload);
    return std::string{static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                       static_cast<char>(size)} +
           type + std::string(payload, 'x');
}

// The long form of a box: a 32-bit size of 1 says that the real size follows the type as 64 bits.
// The header is then 16 bytes, so a payload of 100 states 116.
std::string LargeBox(const std::string& type, size_t payload) {
    const uint64_t size = 16 + payload;
    // The s suffix keeps the zero bytes; as a plain literal the string would end at the first one.
    std::string b = "\0\0\0\1"s + type;
    for (int shift = 56; shift >= 0; shift -= 8) b += static_cast<char>(size >> shift);
    return b + std::string(payload, 'y');
}

TEST(VideoPlayerTest, PreparesOnlyAFileWhoseBoxesFillItExactly) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("video-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()) + ".mp4");
    // 16 + 28 + 116 = 160 bytes. Cut by one, the last box still states 116 with only 115 left.
    const std::string whole = Box("ftyp", 8) + Box("moov", 20) + LargeBox("mdat", 100);
    struct Case {
        const char* what;
        std::string bytes;
        bool playable;
    } cases[] = {
        {"whole", whole, true},
        {"media box running to the end", Box("ftyp", 8) + "\0\0\0\0mdat"s + "frames", true},
        {"cut in the media box", whole.substr(0, whole.size() - 1), false},
        {"cut in a box header", whole + "\0\0"s, false},
        {"empty", "", false},
        {"no file-type box first", Box("moov", 8) + Box("ftyp", 8), false},
        {"a box smaller than its header", Box("ftyp", 8) + "\0\0\0\3free"s, false},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the player opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        platform::VideoPlayer player;
        player.SetUrl("file://" + file.string());
        player.Prepare();
        EXPECT_EQ(player.IsPrepared(), c.playable) << c.what << ": " << player.Error();
        player.Play();
        EXPECT_EQ(player.IsPlaying(), c.playable) << c.what;
    }
    // Once removed, the same path serves as the missing file below.
    std::filesystem::remove(file);
    platform::VideoPlayer missing;
    missing.SetUrl("file://" + file.string());
    missing.Prepare();
    EXPECT_EQ(missing.state(), platform::VideoPlayer::State::Failed);
    missing.SetUrl("https://content.invalid/a.mp4");
    missing.Prepare();
    EXPECT_FALSE(missing.IsPrepared()) << "plays local files only";
}

}  // namespace
