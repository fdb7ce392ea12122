/*
 * Sets up a Borrick node, whose tap opens the scene named after its level.
 */
#include "game/meta/MapLevelItemBorrick.h"

#include "game/core/DataManager.h"

namespace game {

void MapLevelItemBorrick::Describe(engine::TypeBuilder<MapLevelItemBorrick>& t) {
    t.Base<MapLevelItemBase>().Field("competed", &MapLevelItemBorrick::competed);
}
ENGINE_REGISTER_COMPONENT(MapLevelItemBorrick);

MapLevelItemBorrick* MapLevelItemBorrick::Init(int levelNo, const std::string& levelName, State state) {
    // The closing true switches the number's object on for an unlocked or completed node.
    InitState(levelNo, levelName, static_cast<int>(state), competed, LevelStart::Kind::Borrick, DataManager::playerData().lastPlayedLevel + 1, true);
    return this;
}

}  // namespace game
