/*
 * Gives a tricky level's node its three states and an Init that returns a node pointer, so the map
 * can set it up and store it in one expression.
 */
#pragma once
// A level-map node of a tricky level.
#include <string>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "game/meta/MapLevelItemBase.h"

namespace game {

class MapLevelItemTricky : public MapLevelItemBase {
public:
    enum class State { locked = 0, unlocked = 1, completed = 2 };

    engine::Sprite competed;

    MapLevelItemTricky* Init(int levelNo, const std::string& levelName, State state);

    static void Describe(engine::TypeBuilder<MapLevelItemTricky>& t);
};

}  // namespace game
