#include <set>
#include <string>

#include "game/core/DataManager.h"
#include "support/GameTest.h"

using namespace game;

namespace {

class LogicPlacesTest : public test::GameTest {};

// A place is offered only when a plain level follows it: a level inserted into the order
// before a place's next level would silently take its turn away.
TEST_F(LogicPlacesTest, EveryPlaceOfTheGameStandsBeforeAPlainLevel) {
    const auto& places = DataManager::logicPlaces();
    ASSERT_FALSE(places.Empty());
    std::set<int> seen;
    for (const auto& [name, place] : places) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(place).second) << "two turns at one place give one";
        ASSERT_LT(place + 1, DataManager::GetLevelOrderCount());
        std::string next = DataManager::PeekLevelNameByIndex(place + 1);
        EXPECT_TRUE(next.starts_with("Level") && !next.starts_with("LevelTricky")) << next;
    }
}

}  // namespace
