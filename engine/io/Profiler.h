#pragma once
// What the process has allocated, as the engine's profiler reports it.
#include <cstdint>

namespace engine {

class Profiler {
public:
    // Bytes in use from the heap (small blocks and mapped large ones).
    static int64_t GetTotalAllocatedMemoryLong();
};

}  // namespace engine
