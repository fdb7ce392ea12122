/*
 * Returns the path fixed at compile time by the PUZZLE_SOURCE_DIR macro.
 */
#include "support/SourceDir.h"

namespace test {

std::filesystem::path SourceDir() { return PUZZLE_SOURCE_DIR; }

}  // namespace test
