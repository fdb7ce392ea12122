// The game reaches the SDKs that the service kit adapts only through the kit: no file of game/
// includes their stand-ins.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "support/SourceDir.h"

namespace {

TEST(LayersTest, GameCodeReachesTheSdksTheKitAdaptsOnlyThroughTheKit) {
    namespace fs = std::filesystem;
    const std::regex adapted(
        R"(#include\s+"platform/(Analytics|Attribution|ConsentInformation|FirebaseApp|RemoteConfig|SocialSdk)\.h"|#include\s+"platform/(aps|gma|max)/)");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(test::SourceDir() / "game")) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            EXPECT_FALSE(std::regex_search(line, adapted)) << entry.path().string() << ":" << n << ": " << line;
    }
    EXPECT_GT(files, 100);
}

}  // namespace
