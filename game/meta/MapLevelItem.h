#pragma once
// A level-map node of a plain level; its unlocked node at the last reached level shows no number.
#include <string>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "game/meta/MapLevelItemBase.h"

namespace game {

class MapLevelItem : public MapLevelItemBase {
public:
    enum class State { locked = 0, unlocked = 1, completed = 2 };

    engine::Sprite completed;

    MapLevelItem* Init(int levelNo, const std::string& levelName, State state);

    static void Describe(engine::TypeBuilder<MapLevelItem>& t);
};

}  // namespace game
