#pragma once
// A quick reader for the exact compact form the game writes (no spaces, exact member names,
// plain integers, flags of printable ASCII without escapes). It declines anything else,
// leaving the full JSON reader to read it or to report what is wrong, so that it never
// decides a question of validity on its own.
#include <string_view>

#include "game/core/save/PlayerRecordMembers.h"

namespace game {

class PlayerData;

namespace record {

// Fills a fresh record and the integer members; false (the record then half filled and to
// be thrown away) when the text is not in the compact form.
bool ReadCompactRecord(std::string_view json, PlayerData& data, IntMembers& ints);

}  // namespace record
}  // namespace game
