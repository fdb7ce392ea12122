/*
 * Keeps a bounded queue of audio requests and answers questions about it by walking it from oldest
 * to newest. Numbers rise by one with each Record and are not reset, so a mark taken from
 * LastNumber stays meaningful after entries are dropped or cleared.
 */
#include "engine/audio/AudioLog.h"

namespace engine {
namespace {

std::deque<AudioLogEntry>& entries() {
    static std::deque<AudioLogEntry> e;
    return e;
}

uint64_t lastNumber = 0;
// Entries leave from the front in number order, so this one number describes everything lost.
uint64_t lostThrough = 0;  // the latest number no longer kept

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

uint64_t AudioLog::LastNumber() { return lastNumber; }

std::vector<std::string> AudioLog::PlayedSince(uint64_t mark) {
    std::vector<std::string> out;
    for (const auto& e : entries())
        if (e.number > mark && Started(e)) out.push_back(e.clip);
    return out;
}

// Once 4097 entries are recorded with no Clear, number 1 is gone: a mark of 0 has lost something,
// a mark of 1 has not.
bool AudioLog::LostSince(uint64_t mark) { return lostThrough > mark; }

void AudioLog::Record(AudioLogEntry entry) {
    auto& e = entries();
    if (e.size() >= kCapacity) {
        lostThrough = e.front().number;
        e.pop_front();
    }
    entry.number = ++lastNumber;
    e.push_back(std::move(entry));
}

void AudioLog::Clear() {
    entries().clear();
    // Everything recorded so far counts as lost for older marks, while a mark equal to the last
    // number has missed nothing.
    lostThrough = lastNumber;
}

}  // namespace engine
