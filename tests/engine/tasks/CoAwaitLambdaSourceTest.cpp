// g++ 12 destroys a lambda written inside a co_await expression twice; a lambda that captures a
// Ref then frees the handle's shared count early, and the crash comes much later, when a scene
// closes. The sources name such lambdas in a local before the co_await; this keeps it so.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/SourceDir.h"

namespace {

namespace fs = std::filesystem;

std::string WithoutLineComments(const std::string& text) {
    std::string out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        auto comment = line.find("//");
        out += (comment == std::string::npos ? line : line.substr(0, comment)) + '\n';
    }
    return out;
}

// "file:line" of every co_await whose statement, up to its first ';', opens a lambda.
std::vector<std::string> LambdasInsideCoAwait(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = WithoutLineComments(buffer.str());
    static const std::regex lambda(R"([(,]\s*\[[^\]\[]*\]\s*(\(|\{|mutable))");
    std::vector<std::string> found;
    for (auto at = text.find("co_await"); at != std::string::npos; at = text.find("co_await", at + 1)) {
        auto end = text.find(';', at);
        const std::string statement = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (std::regex_search(statement, lambda))
            found.push_back(file.string() + ":" + std::to_string(1 + std::count(text.begin(), text.begin() + at, '\n')));
    }
    return found;
}

TEST(CoAwaitLambdaSourceTest, NoLambdaIsWrittenInsideACoAwaitExpression) {
    std::vector<std::string> found;
    for (const char* layer : {"engine", "platform", "api", "kit", "game", "app"}) {
        const fs::path root = test::SourceDir() / layer;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            for (auto& place : LambdasInsideCoAwait(entry.path())) found.push_back(place);
        }
    }
    std::string list;
    for (auto& place : found) list += "\n  " + place;
    EXPECT_TRUE(found.empty()) << "name the lambda in a local before the co_await:" << list;
}

}  // namespace
