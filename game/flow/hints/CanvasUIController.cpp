/*
 * Runs a level scene's canvas: it sets out the bottom buttons once at start, then opens and closes
 * the shop, the skip offer and the skip-solution button for callers that reach it through
 * instance(). Start places the buttons first, lifts the unplaced ones off the inventory bar, gives
 * the row to BannerClearance and last runs the hooks that other code has added to startHooks.
 */
#include "game/flow/hints/CanvasUIController.h"

#include <algorithm>
#include <utility>

#include "engine/core/RectTransform.h"
#include "game/core/BannerClearance.h"
#include "game/core/toolkit/Inventory.h"
#include "game/flow/hints/SkipLevelPanel.h"
#include "game/flow/hints/SkipSolutionButton.h"
#include "game/meta/InGameIntegratedShopPanel.h"

namespace game {

void CanvasUIController::Describe(engine::TypeBuilder<CanvasUIController>& t) {
    t.Field("inGameIntegratedShopPanel", &CanvasUIController::inGameIntegratedShopPanel)
        .Field("skipLevelPanel", &CanvasUIController::skipLevelPanel)
        .Field("skipSolutionButton", &CanvasUIController::skipSolutionButton)
        .Field("bottomButtonHolder", &CanvasUIController::bottomButtonHolder)
        .Field("disableInputBackground", &CanvasUIController::disableInputBackground)
        .Field("hintButtonPlace", &CanvasUIController::hintButtonPlace)
        .Field("helpButtonPlace", &CanvasUIController::helpButtonPlace)
        .Method("EnableDisableShopPanel", &CanvasUIController::EnableDisableShopPanel)
        .Method("EnableDisableSkipLevelPanel", &CanvasUIController::EnableDisableSkipLevelPanel)
        .Method("EnableSkipSolutionButton", &CanvasUIController::EnableSkipSolutionButton)
        .Method("HideBottomButtons", &CanvasUIController::HideBottomButtons);
}
ENGINE_REGISTER_COMPONENT(CanvasUIController);

namespace {

// The meta game's coin and gem counters open the level's shop through this.
[[maybe_unused]] const bool levelShopInstalled = [] {
    // The controller is looked up at each call, not captured, because it belongs to a scene and
    // this hook does not; with no level canvas the request does nothing.
    InGameIntegratedShopPanel::openInLevel() = [] {
        if (CanvasUIController* canvas = CanvasUIController::instance()) canvas->EnableDisableShopPanel(true);
    };
    return true;
}();

}  // namespace

std::vector<std::function<void(CanvasUIController&)>>& CanvasUIController::startHooks() {
    // A function-local static is built on first use, so other files can add hooks during static
    // initialisation, whatever the order.
    static std::vector<std::function<void(CanvasUIController&)>> hooks;
    return hooks;
}

void CanvasUIController::PlaceButton(const char* name, engine::Vector2 place) {
    if ((place.x == 0 && place.y == 0) || !bottomButtonHolder) return;
    engine::RectTransform* row = bottomButtonHolder->rectTransform();
    engine::Transform* button = row ? row->Find(name) : nullptr;
    auto* rect = button ? dynamic_cast<engine::RectTransform*>(button) : nullptr;
    // The place is measured from the canvas centre but the button sits inside the row, so the
    // row's own offset comes off: (300, -400) in a row at (0, -500) becomes (300, 100).
    if (rect) rect->setAnchoredPosition(place - row->anchoredPosition());
}

namespace {

float Top(const engine::RectTransform& r) {
    float top = -1e9f;
    for (const engine::Vector3& c : r.GetWorldCorners()) top = std::max(top, c.y);
    return top;
}
float Bottom(const engine::RectTransform& r) {
    float bottom = 1e9f;
    for (const engine::Vector3& c : r.GetWorldCorners()) bottom = std::min(bottom, c.y);
    return bottom;
}

}  // namespace

// An inventory bar along the bottom takes the row's place: the buttons the scene did not place
// stand just above it.
void CanvasUIController::KeepButtonsAboveInventory() {
    Inventory* bar = Inventory::cur.tryGet();
    engine::RectTransform* barRect = bar ? dynamic_cast<engine::RectTransform*>(bar->transform()) : nullptr;
    if (!barRect || !bottomButtonHolder) return;
    engine::RectTransform* row = bottomButtonHolder->rectTransform();
    if (!row) return;
    float barTop = Top(*barRect);
    for (auto [name, place] : {std::pair{"HintButton", hintButtonPlace}, {"HelpButton", helpButtonPlace}}) {
        if (place.x != 0 || place.y != 0) continue;
        auto* button = dynamic_cast<engine::RectTransform*>(row->Find(name));
        // Only a button that overlaps the bar in height is moved: one already above the bar, or
        // wholly below a bar that lies higher up, stays put.
        if (!button || Bottom(*button) >= barTop || Top(*button) <= Bottom(*barRect)) continue;
        float height = Top(*button) - Bottom(*button);
        engine::Vector3 at = button->position();
        // With a centred pivot, half the height puts the button's lower edge on the bar's top and
        // the other tenth is a gap: bar top 100 and height 50 give y = 130, with the edge at 105.
        button->setPosition({at.x, barTop + height * 0.6f, at.z});
    }
}

void CanvasUIController::Start() {
    // A second controller removed itself at creation.
    if (IsDestroyPending()) return;
    // Comes before the banner step, because PlaceButton subtracts the row's position and would get
    // another result once the row had been shifted.
    PlaceButton("HintButton", hintButtonPlace);
    PlaceButton("HelpButton", helpButtonPlace);
    KeepButtonsAboveInventory();
    if (bottomButtonHolder)
        if (engine::RectTransform* row = bottomButtonHolder->rectTransform()) BannerClearance::KeepAbove(row);
    for (const auto& hook : startHooks()) hook(*this);
}

void CanvasUIController::EnableDisableShopPanel(bool ON) {
    if (ON) inGameIntegratedShopPanel->EnableShopPanel();
    else inGameIntegratedShopPanel->DisableShopPanel();
}

void CanvasUIController::EnableDisableSkipLevelPanel(bool ON) {
    if (ON) skipLevelPanel->EnableSkipLevelPanel();
    else skipLevelPanel->DisableSkipLevelPanel();
}

void CanvasUIController::EnableSkipSolutionButton() {
    HideBottomButtons();
    if (disableInputBackground) disableInputBackground->SetActive(true);
    // The button is used without a test, so a scene that calls this must have one set; the cover
    // and the row are optional.
    skipSolutionButton->ShowButton();
}

void CanvasUIController::HideBottomButtons() {
    if (bottomButtonHolder) bottomButtonHolder->SetActive(false);
    if (Inventory* bar = Inventory::cur.tryGet()) bar->PutAway();
}

}  // namespace game
