#pragma once

#include <filesystem>

namespace test {

// The checkout's top folder, for fixtures that tests read from the source tree.
std::filesystem::path SourceDir();

}  // namespace test
