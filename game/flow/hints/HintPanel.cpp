/*
 * Shows the level's hints as a list of slots and sells them in order for coins. Awake hooks the
 * close button, the locked boxes and the player record; opening pauses the game and redraws the
 * slots, and the record's event redraws them when the opened hints change. LevelHints knows which
 * hints are shown and opened, and the panel keeps no copy of that.
 */
#include "game/flow/hints/HintPanel.h"
#include "game/core/util/PauseRequests.h"

#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/flow/hints/LevelHints.h"
#include "game/flow/hints/CanvasUIController.h"
#include "game/services/LevelAnalytics.h"

namespace game {
namespace {

engine::Ref<HintPanel>& Current() {
    static engine::Ref<HintPanel> panel;
    return panel;
}

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    // Gives null for a missing slot as well as for an empty reference, so the lists may differ in
    // length.
    return i < list.size() ? list[i].tryGet() : nullptr;
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void HintPanel::Describe(engine::TypeBuilder<HintPanel>& t) {
    t.Field("closeButton", &HintPanel::closeButton)
        .Field("hintBoxes", &HintPanel::hintBoxes)
        .Field("hintBoxesLocked", &HintPanel::hintBoxesLocked)
        .Field("priceImages", &HintPanel::priceImages)
        .Field("lockIcons", &HintPanel::lockIcons)
        .Field("hintBtn", &HintPanel::hintBtn)
        .Method("OpenPanel", &HintPanel::OpenPanel)
        .Method("ClosePanel", &HintPanel::ClosePanel)
        .Method("UnlockNextHint", &HintPanel::UnlockNextHint)
        .Call("UpdateVisuals", [](HintPanel& p) { p.UpdateVisuals(); });
}
ENGINE_REGISTER_COMPONENT(HintPanel);

HintPanel* HintPanel::cur() { return Current().tryGet(); }

int HintPanel::cost() {
    // The first sale that is on decides, lowest price first: with the sales priced 12 and 20 both
    // active, a hint costs 12.
    if (DataManager::IsTemp50Sale()) return 12;
    if (DataManager::IsTemp25Sale()) return 18;
    if (DataManager::IsTemp20Sale()) return 20;
    if (DataManager::IsTemp10Sale()) return 22;
    return FullPrice;
}

bool HintPanel::AreAllHintsUnlocked() { return LevelHints::AreAllUnlocked(); }

// The panel may sit hidden in its scene until first opened, so its listeners are hooked as
// soon as it exists rather than at its first frame.
void HintPanel::Awake() {
    // A second pass would add the listeners twice, and one press on a locked box could then buy
    // two hints.
    if (hooked_) return;
    hooked_ = true;
    engine::Ref<HintPanel> self(this);
    if (closeButton) closeButton->onPress.AddListener([self] {
        if (self) self->ClosePanel();
    });
    hintsListener_ = DataManager::playerData().OnHintsOpenedChanged.AddListener([self](int i) {
        if (self) self->UpdateVisuals(i);
    });
    for (const auto& locked : hintBoxesLocked)
        if (locked) locked->onClick.AddListener([self] {
            if (self) self->UnlockNextHint();
        });
}

void HintPanel::Start() {
    Current() = this;
    transform()->SetAsLastSibling();
}

// The player record outlives every scene: its listener must not outlive the panel.
void HintPanel::OnDestroy() {
    if (hintsListener_) DataManager::playerData().OnHintsOpenedChanged.RemoveListener(hintsListener_);
}

void HintPanel::OpenPanel() {
    // A pause already held is kept, so opening twice does not take a second one that ClosePanel
    // would have no token to release.
    if (pause_ == PauseRequests::None) pause_ = PauseRequests::Pause();
    AudioManager::PlayClick();
    UpdateVisuals();
    gameObject()->SetActive(true);
    if (hintBtn) engine::Tweens::Kill(hintBtn.get());
}

void HintPanel::ClosePanel() {
    PauseRequests::Resume(pause_);
    gameObject()->SetActive(false);
}

void HintPanel::UpdateVisuals(int) {
    size_t slots = hintBoxes.size();
    // With three shown slots and only the first opened, slot 0 shows its hint, slot 1 its price
    // and slot 2 a lock.
    for (size_t i = 0; i < slots; ++i) {
        int slot = static_cast<int>(i);
        bool shown = LevelHints::IsShown(slot);
        bool opened = shown && LevelHints::IsOpened(slot);
        ShowSlot(i, shown, opened);
        // Strictly in order: the first slot, and the slot after an opened one, can be bought.
        if (i == 0) ShowPrice(0, true);
        if (i + 1 < slots) ShowPrice(i + 1, opened);
    }
}

void HintPanel::ShowSlot(size_t slot, bool shown, bool opened) {
    // A slot that is not shown hides both of its boxes; a shown one has either the hint or the
    // locked box visible.
    SetShown(At(hintBoxes, slot), shown && opened);
    if (engine::Button* locked = At(hintBoxesLocked, slot)) SetShown(locked->gameObject(), shown && !opened);
}

void HintPanel::ShowPrice(size_t slot, bool buyable) {
    if (engine::Button* locked = At(hintBoxesLocked, slot)) locked->interactable = buyable;
    SetShown(At(priceImages, slot), buyable);
    SetShown(At(lockIcons, slot), !buyable);
}

// Sells the next hint in order, whichever locked box was pressed, as the listeners pass no slot
// number.
void HintPanel::UnlockNextHint() {
    // With every shown hint open there is nothing to sell, whatever the coins.
    std::optional<int> next = LevelHints::NextToSell();
    if (!next) return;
    PlayerData& pd = DataManager::playerData();
    int price = cost();
    // Having exactly the price is enough. With less, the shop opens instead, but only in a scene
    // whose type is not Others and that has a level canvas.
    if (pd.Coins() < price) {
        if (SceneTransitionManager::GetLevelType(engine::SceneManager::GetActiveScene().name()) !=
            SceneTransitionManager::Level_Type::Others)
            if (CanvasUIController* canvas = CanvasUIController::instance()) canvas->EnableDisableShopPanel(true);
        return;
    }
    // With 20 coins and a price of 18, 2 remain. Nothing here redraws the slots; that is left to
    // the listener on OnHintsOpenedChanged.
    pd.SetCoins(pd.Coins() - price);
    LevelHints::Open(*next);
    AudioManager::PlayHint();
    LevelAnalytics::HintUsed();
}

}  // namespace game
