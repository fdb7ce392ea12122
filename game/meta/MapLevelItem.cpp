/*
 * Sets up a plain level's node through the shared InitState.
 */
#include "game/meta/MapLevelItem.h"

#include "game/core/DataManager.h"

namespace game {

void MapLevelItem::Describe(engine::TypeBuilder<MapLevelItem>& t) {
    t.Base<MapLevelItemBase>().Field("completed", &MapLevelItem::completed);
}
ENGINE_REGISTER_COMPONENT(MapLevelItem);

MapLevelItem* MapLevelItem::Init(int levelNo, const std::string& levelName, State state) {
    // The state is passed as an int, so the enum's values must stay equal to the base's Locked,
    // Unlocked and Completed.
    InitState(levelNo, levelName, static_cast<int>(state), completed, LevelStart::Kind::Plain, DataManager::playerData().LastReachedLevel(), false);
    return this;
}

}  // namespace game
