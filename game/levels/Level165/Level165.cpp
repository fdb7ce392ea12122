/*
 * Makes lemonade from parts: a press on an object hides it and enables its draggable copy in the
 * inventory, and the copies act through trigger contacts. The faucet's contact turns the water on,
 * the lemon's brings up the juice, and the pitcher's contacts advance pitcherState from 0 to 1
 * with water, 2 with juice and 3 when served. Each stage accepts only its own partner, so that
 * order is fixed. Help moves the same copies into contact and lets these handlers do the work.
 */
#include "game/levels/Level165/Level165.h"

#include <utility>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/WideScene.h"

namespace game {

using ExtensionMethods::ReplaceWith;

void Level165::Describe(engine::TypeBuilder<Level165>& t) {
    t.Base<LevelBase>()
        .Field("openChest", &Level165::openChest)
        .Field("musluguAcma", &Level165::musluguAcma)
        .Field("suAkmasi", &Level165::suAkmasi)
        .Field("belirme", &Level165::belirme)
        .Field("drinkLemonade", &Level165::drinkLemonade)
        .Field("dorvinShocked", &Level165::dorvinShocked)
        .Field("arrowRight", &Level165::arrowRight)
        .Field("arrowLeft", &Level165::arrowLeft)
        .Field("bg", &Level165::bg)
        .Field("bgPos2", &Level165::bgPos2)
        .Field("cabinetClose", &Level165::cabinetClose)
        .Field("blueFaucet", &Level165::blueFaucet)
        .Field("blueFaucetDraggable", &Level165::blueFaucetDraggable)
        .Field("lemon", &Level165::lemon)
        .Field("lemonDraggable", &Level165::lemonDraggable)
        .Field("lemonJuice", &Level165::lemonJuice)
        .Field("lemonJuiceDraggable", &Level165::lemonJuiceDraggable)
        .Field("pitcher", &Level165::pitcher)
        .Field("pitcherDraggable", &Level165::pitcherDraggable)
        .Field("sinkFaucet", &Level165::sinkFaucet)
        .Field("sinkWater", &Level165::sinkWater)
        .Field("pitcherSprites", &Level165::pitcherSprites)
        .Field("lioras", &Level165::lioras)
        .Field("dorvinFaces", &Level165::dorvinFaces)
        .Field("blueFaucetPlaced", &Level165::blueFaucetPlaced)
        .Field("pitcherState", &Level165::pitcherState);
}
ENGINE_REGISTER_COMPONENT(Level165);

void Level165::Start() {
    levels::Show(arrowRight, true);
    // PanLeft returns to this place, so it has to be read before the first pan.
    bgPos = bg->anchoredPosition();
    engine::Ref<Level165> self(this);
    levels::PanOnPress(arrowRight, self, [](engine::Ref<Level165> level) { return level->PanRight(); });
    levels::PanOnPress(arrowLeft, self, [](engine::Ref<Level165> level) { return level->PanLeft(); });
    cabinetClose->onPress.AddListener([self] {
        if (self) self->OpenCabinet();
    });
    // Pairs each button in the scene with its inventory copy, so all four get the same press and
    // pickup handling.
    const std::pair<const engine::Ref<ButtonExtended>*, const engine::Ref<TriggerEmitter>*> items[] = {
        {&blueFaucet, &blueFaucetDraggable}, {&lemonJuice, &lemonJuiceDraggable}, {&lemon, &lemonDraggable},
        {&pitcher, &pitcherDraggable}};
    for (const auto& [button, item] : items) {
        engine::Ref<engine::GameObject> go = levels::ObjectOf(*button), copy = levels::ObjectOf(*item);
        (*button)->onPress.AddListener([self, go, copy] {
            if (self && go && copy) self->Add2Inventory(go.get(), copy.get());
        });
        if (auto drag = levels::DragOf(*item)) drag->DragStartedEvent.AddListener([] { AudioManager::PlayPickup(); });
    }
    blueFaucetDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other) self->FitFaucet(other);
    });
    lemonDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other) self->Squeeze(other);
    });
    pitcherDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other) engine::Forget(self->PitcherMet(other->gameObject()), "Level165 pitcher");
    });
}

void Level165::Add2Inventory(engine::GameObject* go, engine::GameObject* draggableGo) {
    go->SetActive(false);
    // With no current inventory the object still disappears and the snap still plays, but no copy
    // is enabled.
    if (Inventory::cur) Inventory::cur->EnableItem(draggableGo);
    AudioManager::PlaySnap();
}

engine::Task<> Level165::PanRight() {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    // The pressed arrow goes at once and the opposite one appears only after the tween has ended,
    // so a second pan is not offered while the background moves.
    levels::Hide(arrowRight);
    co_await engine::DOAnchorPos(bg, bgPos2->anchoredPosition(), levels::kPanSeconds).SetEase(engine::Ease::Linear);
    levels::Show(arrowLeft, true);
}

engine::Task<> Level165::PanLeft() {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    levels::Hide(arrowLeft);
    co_await engine::DOAnchorPos(bg, bgPos, levels::kPanSeconds).SetEase(engine::Ease::Linear);
    levels::Show(arrowRight, true);
}

void Level165::OpenCabinet() {
    levels::Hide(cabinetClose);
    levels::Sfx(openChest);
}

void Level165::FitFaucet(engine::Collider2D* other) {
    if (!levels::Named(other, "faucet")) return;
    // PitcherMet tests this flag: the water counts only once the faucet is in place.
    blueFaucetPlaced = true;
    levels::FromBarEndingDrag(blueFaucetDraggable);
    AudioManager::PlaySnap();
    levels::Show(sinkFaucet, true);
    engine::DOFillAmount(sinkWater, 1, 0.6f).SetEase(engine::Ease::Linear);
    levels::Sfx(musluguAcma);
}

void Level165::Squeeze(engine::Collider2D* other) {
    if (!levels::Named(other, "squeezer")) return;
    levels::FromBarEndingDrag(lemonDraggable);
    AudioManager::PlaySnap();
    // The squeezer that was touched gives way to the juice button, which can then be pressed into
    // the inventory like the other objects.
    ReplaceWith(other->gameObject(), levels::ObjectOf(lemonJuice));
    levels::Sfx(belirme);
    engine::Transform* juice = lemonJuice->transform();
    engine::DOJump(juice, juice->position(), 10, 1, 0.5f);
}

// Contacts are judged on entry only, so a partner met too early, such as the juice while the
// pitcher is still empty, has to be met again at the right stage. The object is taken by value
// because the coroutine can go on after the caller returns.
engine::Task<> Level165::PitcherMet(engine::Ref<engine::GameObject> other) {
    const std::string& name = other->name();
    engine::Transform* jug = pitcherDraggable->transform();
    auto* picture = pitcherDraggable->gameObject()->GetComponent<engine::Image>();
    if (pitcherState == 0 && name == "water" && blueFaucetPlaced) {
        // Advanced before the wait, so that touching the water again during the 1.8 seconds does
        // not start another filling.
        pitcherState = 1;
        auto drag = levels::DragOf(pitcherDraggable);
        levels::StopDragHere(drag.get());
        engine::DOMoveY(jug, 10, 1).SetRelative().SetLoops(2, engine::LoopType::Restart);
        levels::Sfx(suAkmasi);
        co_await engine::Delay(1800);
        if (picture) picture->sprite = pitcherSprites.at(0);
        if (drag) {
            drag->setEnabled(true);
            drag->ResetPosition();
        }
        AudioManager::PlaySnap();
    } else if (pitcherState == 1 && name == "lemonJuiceDraggable") {
        pitcherState = 2;
        levels::FromBarEndingDrag(lemonJuiceDraggable);
        if (picture) picture->sprite = pitcherSprites.at(1);
        levels::Sfx(belirme);
        engine::DOJump(jug, jug->position(), 10, 1, 0.5f);
    } else if (pitcherState == 2 && name == "liora") {
        // No branch accepts state 3, so later contacts change nothing and the win happens once.
        pitcherState = 3;
        levels::FromBarEndingDrag(pitcherDraggable);
        ReplaceWith(lioras.at(0), lioras.at(1));
        ReplaceWith(dorvinFaces.at(0), dorvinFaces.at(1));
        levels::Sfx(drinkLemonade);
        ExtensionMethods::Play(dorvinShocked, 0.3f);
        Win(nullptr);
    }
}

engine::Task<bool> Level165::GetHelp() { return Help(); }

// Replays every step from the first, whatever is done already.
engine::Task<bool> Level165::Help() {
    auto moveTo = [](const engine::Ref<TriggerEmitter>& item, engine::Transform* target, float seconds) {
        engine::DOMove(item->transform(), target->position(), seconds);
    };
    // Each item goes into the inventory before it is moved, since the enabled copy is what makes
    // the contacts.
    Add2Inventory(blueFaucet->gameObject(), blueFaucetDraggable->gameObject());
    co_await engine::Delay(500);
    Add2Inventory(pitcher->gameObject(), pitcherDraggable->gameObject());
    co_await engine::Delay(500);
    co_await PanRight();
    // The faucet has to be in place before the pitcher goes to the water, or that contact would be
    // ignored; 1.5 seconds covers the 1 second move.
    moveTo(blueFaucetDraggable, sinkFaucet->transform(), 1);
    co_await engine::Delay(1500);
    moveTo(pitcherDraggable, sinkWater->transform(), 1);
    // Leaves room for the 1 second move and the 1.8 second filling, 2.8 in all, before the next
    // item.
    co_await engine::Delay(4000);
    Add2Inventory(lemon->gameObject(), lemonDraggable->gameObject());
    co_await engine::Delay(500);
    OpenCabinet();
    co_await engine::Delay(500);
    moveTo(lemonDraggable, lemonJuice->transform(), 1);
    co_await engine::Delay(1500);
    Add2Inventory(lemonJuice->gameObject(), lemonJuiceDraggable->gameObject());
    co_await engine::Delay(500);
    // The juice is what moves, but the pitcher's trigger is what reacts, and it accepts the juice
    // only while pitcherState is 1.
    moveTo(lemonJuiceDraggable, pitcherDraggable->transform(), 0.5f);
    co_await engine::Delay(1000);
    co_await PanLeft();
    // Contact with Liora wins only from state 2. Help returns without waiting for this move to
    // end.
    moveTo(pitcherDraggable, lioras.at(0)->transform(), 1);
    co_return true;
}

}  // namespace game
