#pragma once
// A level for the tests of the level end, the hints and the skip: its solution is whatever
// the test sets, and its scene is a canvas with the level object in it.
#include <functional>
#include <string>

#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace test {

class ScriptedLevel : public game::LevelBase, public game::IHelpableLevel {
public:
    // What each GetHelp call does; none answers false.
    std::function<engine::Task<bool>(ScriptedLevel&)> help;
    int helpCalls = 0;

    engine::Task<bool> GetHelp() override {
        ++helpCalls;
        if (!help) return engine::FromResult(false);
        return help(*this);
    }
    static void Describe(engine::TypeBuilder<ScriptedLevel>& t) { t.Base<game::LevelBase>(); }
};

class ScriptedStepsLevel : public ScriptedLevel, public game::IHelpInSteps {
public:
    static void Describe(engine::TypeBuilder<ScriptedStepsLevel>& t) { t.Base<game::LevelBase>(); }
};

// A level that cannot play its own solution.
class PlainLevel : public game::LevelBase {
public:
    static void Describe(engine::TypeBuilder<PlainLevel>& t) { t.Base<game::LevelBase>(); }
};

// A level scene: "Canvas/Level" carries `levelType`; `extra` adds root objects (with a
// leading comma).
inline std::string LevelScene(const std::string& levelType, const std::string& extra = "") {
    return R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler" } ], "children": [
      { "name": "Level", "rect": [0, 0, 100, 100], "components": [ { "type": ")" +
           levelType + R"(" } ] } ] })" + extra + "] }";
}

// The same with the shared level canvas beside it.
inline std::string LevelSceneWithCanvas(const std::string& levelType) {
    return LevelScene(levelType, R"(, { "name": "CanvasUI", "prefab": "LevelCanvas" })");
}

}  // namespace test
