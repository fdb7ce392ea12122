#include "kit/qa/Ulid.h"

#include <chrono>
#include <mutex>
#include <random>

#include <pthread.h>

namespace kit {
namespace {

std::mt19937_64 Seeded() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
}

std::mutex generatorMutex;

// Seeded from the system's entropy: a fixed seed would give every device the same sequence,
// and the back end drops a repeated id as a duplicate. A forked process (as apps are forked
// from a common parent) seeds anew, and the lock is held across the fork so that the child
// never inherits it taken.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator = [] {
        pthread_atfork([] { generatorMutex.lock(); }, [] { generatorMutex.unlock(); },
                       [] {
                           Generator() = Seeded();
                           generatorMutex.unlock();
                       });
        return Seeded();
    }();
    return generator;
}

}  // namespace

std::string Ulid::FromParts(uint64_t unixMilliseconds, const uint8_t (&random)[16]) {
    std::string id(26, '0');
    for (int i = 9; i >= 0; --i) {
        id[i] = Alphabet[unixMilliseconds & 31];
        unixMilliseconds >>= 5;
    }
    for (int i = 0; i < 16; ++i) id[10 + i] = Alphabet[random[i] & 31];
    return id;
}

std::string Ulid::NewId() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const uint64_t ms = uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    uint8_t random[16];
    {
        std::lock_guard lock(generatorMutex);
        std::uniform_int_distribution<int> draw(0, 31);
        for (auto& r : random) r = uint8_t(draw(Generator()));
    }
    return FromParts(ms, random);
}

}  // namespace kit
