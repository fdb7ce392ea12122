/*
 * Defines the enums and the integer pair that the immersive ad builders and places share, and
 * gives each enum value a text name for the engine's field code.
 */
#pragma once
// The placements, shapes and fallback games of the ads that sit inside the game's scenery.
#include "engine/scene/FieldCodec.h"
#include "kit/ads/ZelvoInGameDisplayAds.h"

namespace game {

enum class ImmersiveAdPlacement { AdPlaceMap1 = 1, AdPlaceMap2 = 2, AdPlaceInLevel1 = 3, AdPlaceInLevel2 = 4, AdPlaceWinScene = 5 };
// None is a real case for its users: a builder requests a square ad for it, while a place leaves
// its shape holders untouched.
enum class ImmersiveAdAspectRatio { None = 0, OneByOne = 1, SixByFive = 2 };
enum class ImmersiveCrossPromoGames { Pelmora4 = 0, Pelmora = 1, Pelmora2 = 2, _Tollun = 3 };

struct Vector2Int {
    int x = 0, y = 0;
    bool operator==(const Vector2Int&) const = default;
};

}  // namespace game

// These tables are written by hand, apart from the enums, so a new enumerator needs its own entry
// here.
ENGINE_ENUM_NAMES(game::ImmersiveAdPlacement, {"AdPlaceMap1", game::ImmersiveAdPlacement::AdPlaceMap1},
                  {"AdPlaceMap2", game::ImmersiveAdPlacement::AdPlaceMap2},
                  {"AdPlaceInLevel1", game::ImmersiveAdPlacement::AdPlaceInLevel1},
                  {"AdPlaceInLevel2", game::ImmersiveAdPlacement::AdPlaceInLevel2},
                  {"AdPlaceWinScene", game::ImmersiveAdPlacement::AdPlaceWinScene});
ENGINE_ENUM_NAMES(game::ImmersiveAdAspectRatio, {"None", game::ImmersiveAdAspectRatio::None},
                  {"OneByOne", game::ImmersiveAdAspectRatio::OneByOne}, {"SixByFive", game::ImmersiveAdAspectRatio::SixByFive});
ENGINE_ENUM_NAMES(game::ImmersiveCrossPromoGames, {"Pelmora4", game::ImmersiveCrossPromoGames::Pelmora4},
                  {"Pelmora", game::ImmersiveCrossPromoGames::Pelmora}, {"Pelmora2", game::ImmersiveCrossPromoGames::Pelmora2},
                  {"_Tollun", game::ImmersiveCrossPromoGames::_Tollun});
// This enum belongs to the ad kit, but ImmersiveAdBuilder describes a field of its type, so it
// needs names as well.
ENGINE_ENUM_NAMES(kit::InGameAdType, {"Display3D", kit::InGameAdType::Display3D}, {"DisplayCanvas", kit::InGameAdType::DisplayCanvas});
