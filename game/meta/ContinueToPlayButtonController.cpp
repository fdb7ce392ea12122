/*
 * Sets the linked object's visibility from DataManager's pending-reward flag at the moment of
 * enabling, hiding it when there is no DataManager; a later change of the flag shows only at the
 * next enable.
 */
#include "game/meta/ContinueToPlayButtonController.h"

#include "game/core/DataManager.h"

namespace game {

void ContinueToPlayButtonController::Describe(engine::TypeBuilder<ContinueToPlayButtonController>& t) {
    t.Field("continueToPlayButtonObject", &ContinueToPlayButtonController::continueToPlayButtonObject);
}
ENGINE_REGISTER_COMPONENT(ContinueToPlayButtonController);

void ContinueToPlayButtonController::OnEnable() {
    DataManager* data = DataManager::instance();
    if (engine::GameObject* go = continueToPlayButtonObject.tryGet()) go->SetActive(data && data->ShouldGiveProgressBarReward);
}

}  // namespace game
