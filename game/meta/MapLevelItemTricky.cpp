/*
 * Sets up a tricky level's node, whose tap raises the tricky flag before the level's scene opens.
 */
#include "game/meta/MapLevelItemTricky.h"

#include "game/core/DataManager.h"

namespace game {

void MapLevelItemTricky::Describe(engine::TypeBuilder<MapLevelItemTricky>& t) {
    t.Base<MapLevelItemBase>().Field("competed", &MapLevelItemTricky::competed);
}
ENGINE_REGISTER_COMPONENT(MapLevelItemTricky);

MapLevelItemTricky* MapLevelItemTricky::Init(int levelNo, const std::string& levelName, State state) {
    // The closing false leaves the number's object as active or inactive as it already was.
    InitState(levelNo, levelName, static_cast<int>(state), competed, LevelStart::Kind::Tricky, DataManager::playerData().lastPlayedLevel + 1, false);
    return this;
}

}  // namespace game
