#pragma once
// The "x25" beside a reward's icon. An amount not known yet (the remote settings not read, or
// set to nothing) shows no number rather than a "x0" the player would never get.
#include <string>

#include <fmt/format.h>

namespace game {

// fmt, not "x" + std::to_string: g++ 12 warns falsely on inserting at the front of a temporary.
inline std::string AmountLabel(int amount) { return amount > 0 ? fmt::format("x{}", amount) : std::string(); }

}  // namespace game
