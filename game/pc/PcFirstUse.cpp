/*
 * Keeps the player's one-time steps as integers in the preferences, written out as soon as they
 * are marked.
 */
#include "game/pc/PcFirstUse.h"

#include "engine/io/PlayerPrefs.h"

namespace game {

bool PcFirstUse::Done(std::string_view what) { return engine::PlayerPrefs::GetInt(what, 0) == 1; }

void PcFirstUse::Mark(std::string_view what) {
    engine::PlayerPrefs::SetInt(what, 1);
    engine::PlayerPrefs::Save();
}

}  // namespace game
