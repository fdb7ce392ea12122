#include "engine/audio/AudioLog.h"

namespace engine {
namespace {

std::deque<AudioLogEntry>& entries() {
    static std::deque<AudioLogEntry> e;
    return e;
}

bool Started(const AudioLogEntry& e) {
    return e.kind == AudioLogEntry::Kind::Play || e.kind == AudioLogEntry::Kind::PlayOneShot;
}

}  // namespace

const std::deque<AudioLogEntry>& AudioLog::Entries() { return entries(); }

std::vector<std::string> AudioLog::Played() {
    std::vector<std::string> out;
    for (const auto& e : entries())
        if (Started(e)) out.push_back(e.clip);
    return out;
}

int AudioLog::CountPlayed(std::string_view clip) {
    int n = 0;
    for (const auto& e : entries())
        if (Started(e) && e.clip == clip) ++n;
    return n;
}

void AudioLog::Record(AudioLogEntry entry) {
    auto& e = entries();
    if (e.size() >= kCapacity) e.pop_front();
    e.push_back(std::move(entry));
}

void AudioLog::Clear() { entries().clear(); }

}  // namespace engine
