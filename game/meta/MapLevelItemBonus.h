#pragma once
// A level-map node of a bonus level: also shows whether the level was skipped; every state
// but locked opens the bonus entry screen.
#include <string>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/meta/MapLevelItemBase.h"

namespace game {

class MapLevelItemBonus : public MapLevelItemBase {
public:
    enum class State { locked = 0, unlocked = 1, completed = 2, skipped = 3 };

    engine::Sprite competed;
    engine::Ref<engine::Image> skippedImage;

    MapLevelItemBonus* Init(int levelNo, const std::string& levelName, State state);

    static void Describe(engine::TypeBuilder<MapLevelItemBonus>& t);
};

}  // namespace game
