/*
 * Sums two mallinfo2() counts, as glibc reports mapped blocks separately.
 */
#include "engine/io/Profiler.h"

#include <malloc.h>

namespace engine {

int64_t Profiler::GetTotalAllocatedMemoryLong() {
    const struct mallinfo2 info = mallinfo2();
    return int64_t(info.uordblks + info.hblkhd);
}

}  // namespace engine
