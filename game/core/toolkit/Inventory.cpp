/*
 * Shows items in the bar by parenting them to slots, and keeps no list of its own: a slot's child
 * count alone tells whether it is taken. Awake makes the bar the current one, and Start wires the
 * ad button to the coin ad hooks, which are shared by all bars and may be empty.
 */
#include "game/core/toolkit/Inventory.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "game/core/BannerClearance.h"
#include "game/core/SceneRouteState.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/text/AmountLabel.h"

namespace game {

Inventory::CoinAd& Inventory::coinAd() {
    static CoinAd ad;
    return ad;
}

void Inventory::Awake() {
    cur = this;
    BannerClearance::KeepAbove(gameObject()->rectTransform());
}

void Inventory::Start() {
    int level = SceneRouteState::currentMainLevelNo;
    // On these two levels the button is hidden and the early return leaves it without a listener
    // or an amount.
    if (level == 26 || level == 61) {
        if (engine::Button* button = rewarded.tryGet()) button->gameObject()->SetActive(false);
        return;
    }
    if (engine::Button* button = rewarded.tryGet()) {
        // The listener holds a reference it checks at each click, so a click that outlives the bar
        // does nothing.
        engine::Ref<Inventory> self(this);
        button->onClick.AddListener([self] {
            if (Inventory* bar = self.tryGet()) bar->OnRewardedClick();
        });
    }
    engine::Text* text = rewardAmountText.tryGet();
    if (text && coinAd().coins) text->setText(AmountLabel(coinAd().coins()));
}

void Inventory::OnRewardedClick() {
    // The coins fly from the button, or from the bar itself when no button is set.
    if (coinAd().offer) coinAd().offer(rewarded ? rewarded->transform()->position() : transform()->position());
}

engine::Transform* Inventory::FreeSlot() const {
    for (const auto& slot : slots)
        if (engine::Transform* s = slot.tryGet(); s && s->childCount() == 0) return s;
    return nullptr;
}

void Inventory::EnableItem(engine::GameObject* item) {
    if (!item) throw engine::MissingReferenceError("Inventory.EnableItem: the item is missing");
    // An item already in a slot keeps that slot taken during the search, so it moves on to the
    // next empty one.
    engine::Transform* slot = FreeSlot();
    if (!slot) {
        // Parenting to no slot would drop the item at the scene root, out of the bar.
        engine::Log::WarningF("Inventory: every slot is taken; '{}' was not placed", item->name());
        return;
    }
    item->transform()->SetParent(slot, false);
    item->SetActive(true);
    if (engine::RectTransform* rect = item->rectTransform()) rect->setAnchoredPosition({0, 0});
}

void Inventory::DisableItem(engine::GameObject* item) {
    if (!item) throw engine::MissingReferenceError("Inventory.DisableItem: the item is missing");
    // The change of parent is what frees the slot; hiding alone would leave the item there as a
    // child.
    item->transform()->SetParent(transform(), true);
    item->SetActive(false);
}

void Inventory::PutAway() {
    // Without this guard a second call would move the bar down by another AwayDistance.
    if (_away) return;
    _away = true;
    if (engine::RectTransform* rect = gameObject()->rectTransform())
        rect->setAnchoredPosition(rect->anchoredPosition() + engine::Vector2::down() * AwayDistance);
}

void Inventory::Describe(engine::TypeBuilder<Inventory>& t) {
    t.Field("slots", &Inventory::slots)
        .Field("rewarded", &Inventory::rewarded)
        .Field("rewardAmountText", &Inventory::rewardAmountText)
        .Method("PutAway", &Inventory::PutAway);
}

ENGINE_REGISTER_COMPONENT(Inventory);

}  // namespace game
