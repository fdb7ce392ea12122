/*
 * Opens the store page for the running application and keeps the popup's canvas hidden at scene
 * start. The two components do not call each other: one handles the button, the other switches off
 * the canvas object it references.
 */
#include "game/services/UpdatePopup.h"

#include "engine/io/Application.h"
#include "game/core/util/OutsideAddress.h"
#include "kit/ads/AppOpenAdAdapter.h"

namespace game {

void UpdatePopup::Describe(engine::TypeBuilder<UpdatePopup>& t) {
    t.Field("storePageLink", &UpdatePopup::storePageLink).Method("OpenStorePage", &UpdatePopup::OpenStorePage);
}
ENGINE_REGISTER_COMPONENT(UpdatePopup);

// Coming back from the store shows no app-open ad.
void UpdatePopup::OpenStorePage() {
    // Marked before the address is opened, since opening it can take the player out of the game.
    kit::AppOpenAdAdapter::SetSafeExit(2);
    // The escaped identifier is simply appended, so a changed storePageLink must still end right
    // where the identifier belongs.
    OutsideAddress::Open(storePageLink + OutsideAddress::Escape(engine::Application::identifier()));
}

void UpdatePopUpCanvasController::Describe(engine::TypeBuilder<UpdatePopUpCanvasController>& t) {
    t.Field("UpdateCanvasPopup", &UpdatePopUpCanvasController::UpdateCanvasPopup);
}
ENGINE_REGISTER_COMPONENT(UpdatePopUpCanvasController);

void UpdatePopUpCanvasController::Start() { StartCoroutine(HideAtStart()); }

engine::Routine UpdatePopUpCanvasController::HideAtStart() {
    if (engine::GameObject* popup = UpdateCanvasPopup.tryGet()) popup->SetActive(false);
    // Nothing follows this wait; it is what makes the function a coroutine that can return a
    // Routine.
    co_await engine::NextFrame();
}

}  // namespace game
