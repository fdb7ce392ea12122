/*
 * Keeps a single controller alive across scene loads and opens its panel on request. Awake settles
 * which copy stays, Open creates that copy when none has claimed the place, and both Open and the
 * registered method show the panel through EnablePlayerTaghangePanel.
 */
#include "game/services/ZelvoStudioPlayerTagChangePanelController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/util/SingleInstance.h"

namespace game {

using Controller = ZelvoStudioPlayerTagChangePanelController;

void Controller::Describe(engine::TypeBuilder<Controller>& t) {
    t.Field("playerTagChangePanel", &Controller::playerTagChangePanel)
        .Method("EnablePlayerTaghangePanel", &Controller::EnablePlayerTaghangePanel);
}
ENGINE_REGISTER_COMPONENT(ZelvoStudioPlayerTagChangePanelController);

Controller* Controller::Instance() { return SingleInstance<Controller>::Get(); }

void Controller::Awake() {
    if (!SingleInstance<Controller>::Claim(this)) {
        // The whole object goes, not just this component, so the later copy's panel does not
        // linger beside the first.
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
}

void Controller::Open() {
    if (!Instance()) {
        if (!engine::Prefabs::Exists(PrefabName)) return engine::Log::Error("The player tag panel's prefab is missing");
        engine::Prefabs::Instantiate(PrefabName);
    }
    // Asked again because a fresh copy becomes the instance in its own Awake; if none claimed the
    // place, nothing is shown.
    if (Controller* controller = Instance()) controller->EnablePlayerTaghangePanel();
}

void Controller::EnablePlayerTaghangePanel() {
    ZelvoStudioPlayerTagChangePanel* panel = playerTagChangePanel.tryGet();
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    panel->transform()->SetAsLastSibling();
    panel->Initialize();
}

void Controller::ResetForTests() { SingleInstance<Controller>::Clear(); }

}  // namespace game
