#pragma once
// What the audio sources were asked to do, in order: a record for tests and headless runs,
// where no sound is heard. Each engine starts it empty; it keeps the latest kCapacity entries
// so that a long headless run stays small. Main thread only.
#include <cstddef>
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
};

class AudioLog {
public:
    static constexpr size_t kCapacity = 4096;

    static const std::deque<AudioLogEntry>& Entries();
    // Names of the clips started (plays and one-shots), in order.
    static std::vector<std::string> Played();
    static int CountPlayed(std::string_view clip);
    static void Record(AudioLogEntry entry);
    static void Clear();
};

}  // namespace engine
