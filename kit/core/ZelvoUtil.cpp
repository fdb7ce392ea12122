/*
 * Holds the process's product name, "puzzle" until it is set, and derives a short form from it.
 */
#include "kit/core/ZelvoUtil.h"

#include <algorithm>

namespace kit {
namespace {

std::string& Product() {
    static std::string name = "puzzle";
    return name;
}

}  // namespace

std::string ZelvoUtil::GetShortenedAndCleanedGameName() { return ShortenedAndCleaned(ProductName()); }

std::string ZelvoUtil::ShortenedAndCleaned(std::string_view productName) {
    std::string out;
    std::copy_if(productName.begin(), productName.end(), std::back_inserter(out), [](char c) { return c != ' '; });
    // Spaces are gone before the cut and do not use up the limit: "My Puzzle Game 2" gives
    // "MyPuzzleGa". The limit counts bytes.
    if (out.size() > 10) out.resize(10);
    return out;
}

std::string ZelvoUtil::ProductName() { return Product(); }
void ZelvoUtil::SetProductName(std::string name) { Product() = std::move(name); }

}  // namespace kit
