#pragma once
// What the audio sources were asked to do, in order: a record for tests and headless runs,
// where no sound is heard. Each engine starts it empty; it keeps the latest kCapacity entries
// so that a long headless run stays small. Every entry has a number that counts on across
// Clear, so that a reader can take a mark and later ask what came after it. Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioLogEntry {
    enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause };
    Kind kind = Kind::Play;
    std::string clip;
    std::string source;  // the source's object
    double time = 0;     // real seconds since start
    float volume = 1;    // the source's volume, times the one-shot's scale
    bool loop = false;
    bool mute = false;
    uint64_t number = 0;  // set by Record: one more than the entry before it
};

class AudioLog {
public:
    static constexpr size_t kCapacity = 4096;

    static const std::deque<AudioLogEntry>& Entries();
    // Names of the clips started (plays and one-shots), in order.
    static std::vector<std::string> Played();
    static int CountPlayed(std::string_view clip);
    // The number of the latest entry recorded (0: none yet): a mark for the two below.
    static uint64_t LastNumber();
    // Names of the clips started after `mark`, in order.
    static std::vector<std::string> PlayedSince(uint64_t mark);
    // Whether some entry after `mark` is no longer kept (dropped for the capacity, or cleared).
    static bool LostSince(uint64_t mark);
    static void Record(AudioLogEntry entry);
    static void Clear();
};

}  // namespace engine
