#include "app/LevelEndWatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/flow/level/LevelBase.h"

namespace app {
namespace {

// A level that has lost without a mark of the base's own (it plays out its loss itself).
bool SomeLevelHasLost() {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects())
            for (const game::LevelBase* level : root->GetComponentsInChildren<game::LevelBase>(true))
                if (level->HasLost()) return true;
    return false;
}

}  // namespace

LevelEndWatch::LevelEndWatch() : single_(engine::SceneManager::GetActiveScene().name()) {
    winId_ = game::LevelBase::OnPlayerWin.AddListener([this] { won_ = true; });
    loseId_ = game::LevelBase::OnPlayerLose.AddListener([this] { lost_ = true; });
    loadId_ = engine::SceneManager::sceneLoaded().AddListener([this](engine::Scene s, engine::LoadSceneMode mode) {
        const std::string& name = s.name();
        if (name == "NextLevelWin") won_ = true;
        if (name == "NextLevelLose") lost_ = true;
        if (mode != engine::LoadSceneMode::Single) return;
        // A scene that loads itself again is a level starting over: only a loss does that.
        if (name == single_) lost_ = true;
        single_ = name;
    });
}

LevelEndWatch::~LevelEndWatch() {
    game::LevelBase::OnPlayerWin.RemoveListener(winId_);
    game::LevelBase::OnPlayerLose.RemoveListener(loseId_);
    engine::SceneManager::sceneLoaded().RemoveListener(loadId_);
}

bool LevelEndWatch::lost() const {
    if (!lost_) lost_ = SomeLevelHasLost();
    return lost_;
}

std::string LevelEndWatch::Describe() const {
    const bool loss = lost();
    if (won_ && loss) return "a win and a loss";
    if (won_) return "a win";
    return loss ? "a loss" : "no win and no loss";
}

}  // namespace app
