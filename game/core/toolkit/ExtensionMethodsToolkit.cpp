/*
 * Connects buttons, draggable items, the inventory bar, sounds and the character through event
 * listeners. Most functions only subscribe and return, their effects coming at a later press or
 * drag; MergeInInventory acts at once.
 */
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game::ExtensionMethods {

engine::Task<> WaitForClick(const engine::Ref<ButtonExtended>& button) {
    ButtonExtended* target = button.get();
    engine::TaskCompletionSource<> source;
    source.BindOwner(target);
    engine::Task<> task = source.task();
    // The listener carries its own copy of the source, so the press can still complete the task
    // after this function has returned.
    AddListenerOnce(target->onPress, [source]() mutable { source.TrySetResult(); });
    return task;
}

void SendInventoryOnPress(const engine::Ref<ButtonExtended>& me, const engine::Ref<engine::GameObject>& target,
                          std::function<void()> extraAction) {
    engine::Ref<ButtonExtended> button = me;
    button->onPress.AddListener([button, target, extraAction] {
        if (LioraAnim::instance()) LioraAnim::Action();
        AudioManager::PlaySnap();
        button->gameObject()->SetActive(false);
        // The bar is looked up at the press, not when subscribing, so the item goes to the one
        // current then.
        Inventory::cur->EnableItem(target);
        if (extraAction) extraAction();
    });
}

void MergeInInventory(const engine::Ref<TriggerEmitter>& me, const engine::Ref<TriggerEmitter>& other,
                      const engine::Ref<TriggerEmitter>& final) {
    AudioManager::PlaySnap();
    Inventory& bar = *Inventory::cur;
    // Both parts leave before the result enters: in a full bar holding both, their two slots are
    // free by the time EnableItem looks for one.
    bar.DisableItem(me->gameObject());
    bar.DisableItem(other->gameObject());
    bar.EnableItem(final->gameObject());
}

void PlayPickupOnDragStart(const engine::Ref<TriggerEmitter>& item) {
    auto* drag = item->GetComponent<DraggableItem>();
    if (!drag) {
        engine::Log::ErrorF("PlayPickupOnDragStart: '{}' has no DraggableItem", item->name());
        return;
    }
    drag->DragStartedEvent.AddListener([] { AudioManager::PlayPickup(); });
}

void PlayActionWhileHolding(const engine::Ref<DraggableItem>& itemDI) {
    DraggableItem& item = *itemDI;
    // Shared by the listeners below and living as long as they do. A drag start clears it, the
    // first ending sets it and goes idle, and a second ending of the same drag finds it set and
    // returns.
    auto isAnimEnded = std::make_shared<bool>(false);
    item.DragStartedEvent.AddListener([isAnimEnded] {
        LioraAnim::PlayAnim_(LioraAnim::Anim::hamle);
        *isAnimEnded = false;
    });
    // A drop that disables the item and the drag's own end both come here: idle only once.
    auto end = [isAnimEnded] {
        if (*isAnimEnded) return;
        *isAnimEnded = true;
        LioraAnim::Idle();
    };
    item.DragEndedEvent.AddListener(end);
    item.DisabledEvent.AddListener(end);
}

}  // namespace game::ExtensionMethods
