/*
 * Sets up a bonus level's node and adds the skipped picture, which the shared InitState knows
 * nothing of.
 */
#include "game/meta/MapLevelItemBonus.h"

#include "game/core/DataManager.h"

namespace game {

void MapLevelItemBonus::Describe(engine::TypeBuilder<MapLevelItemBonus>& t) {
    t.Base<MapLevelItemBase>().Field("competed", &MapLevelItemBonus::competed).Field("skippedImage", &MapLevelItemBonus::skippedImage);
}
ENGINE_REGISTER_COMPONENT(MapLevelItemBonus);

MapLevelItemBonus* MapLevelItemBonus::Init(int levelNo, const std::string& levelName, State state) {
    // The unlocked node one past lastPlayedLevel shows no number: after level 7, that is node 8.
    InitState(levelNo, levelName, static_cast<int>(state), competed, LevelStart::Kind::Bonus,
              DataManager::playerData().lastPlayedLevel + 1, true);
    if (state == State::skipped) skippedImage->gameObject()->SetActive(true);
    return this;
}

}  // namespace game
