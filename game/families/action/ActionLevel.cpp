#include "game/families/action/ActionLevel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/hints/HelpButton.h"
#include "game/flow/level/SceneComponents.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/services/LevelAnalytics.h"

namespace game {

void ActionLevel::Describe(engine::TypeBuilder<ActionLevel>& t) { t.Base<LevelBase>(); }

engine::Task<bool> ActionLevel::GetHelp() {
    Win(nullptr);
    co_return false;
}

void ActionLevel::Res(engine::Transform* markParent) {
    // A skip bought before the crash plays on to its win; the restart would take away the
    // level it was paid for.
    if (crashed_ || !BeginOwnLoss()) return;
    crashed_ = true;
    PlaceWrongMark(markParent ? markParent : transform());
    // A skip bought now would win on an icon that the restart below takes away with the scene;
    // the lost level refuses it without taking coins.
    DisableHelp();
    LevelAnalytics::LevelFailed();
    ExtensionMethods::WaitAndDo(this, RestartDelay, [] { SceneTransitionManager::RestartLevel(); });
}

void ActionLevel::PlaceWrongMark(engine::Transform* parent) {
    engine::GameObject* mark = nullptr;
    if (DataManager* data = DataManager::instance()) mark = data->bonusWrongIconTemplate.tryGet();
    // A level scene opened without the start-up scene still shows the mark.
    if (!mark && engine::Prefabs::Exists("BonusWrongIcon")) mark = engine::Prefabs::Template("BonusWrongIcon");
    if (!mark) {
        engine::Log::ErrorF("{}: no wrong-move mark to place", name());
        return;
    }
    engine::Instantiate(mark, parent)->SetActive(true);
}

void ActionLevel::DisableHelp() {
    HelpButton* help = SceneComponents::First<HelpButton>(SceneComponents::SceneOf(*this));
    if (help && help->button) help->button->interactable = false;
}

}  // namespace game
