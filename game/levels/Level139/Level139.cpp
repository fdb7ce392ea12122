/*
 * Two things drive this level: the arrows, which scroll the room and keep pos in step, and the
 * items, which go from the room to the bar through Take and are used up by trigger contacts. Each
 * item has a button in the room and a separate draggable copy for the bar. EyepatchAt, CoinAt and
 * GemAt react when a copy touches a collider of the right name. Help scrolls and moves the same
 * copies, so its drops run through the same handlers, and it finds its place from the flags and
 * from what is shown.
 */
#include "game/levels/Level139/Level139.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// Shared by the arrows and the help, which both scroll through ScrollTo.
constexpr float kScrollSeconds = 1;

// The placeholder that an item was dropped on shows.
void ShowPlaceholder(engine::Collider2D* placeholder) {
    // Just the image is switched on here; the collider has to work while the image is still off,
    // as its contact is what leads to this call.
    if (auto* image = placeholder->gameObject()->GetComponent<engine::Image>()) image->setEnabled(true);
}

}  // namespace

void Level139::Describe(engine::TypeBuilder<Level139>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level139::pickup)
        .Field("openDrawer", &Level139::openDrawer)
        .Field("wetBrush", &Level139::wetBrush)
        .Field("dugmeyeBasma", &Level139::dugmeyeBasma)
        .Field("arrowRight", &Level139::arrowRight)
        .Field("arrowLeft", &Level139::arrowLeft)
        .Field("bg", &Level139::bg)
        .Field("bgPos2", &Level139::bgPos2)
        .Field("bgPos3", &Level139::bgPos3)
        .Field("eyepatch", &Level139::eyepatch)
        .Field("eyepatchDraggable", &Level139::eyepatchDraggable)
        .Field("cabinet", &Level139::cabinet)
        .Field("cabinetPos", &Level139::cabinetPos)
        .Field("coin1", &Level139::coin1)
        .Field("coin2", &Level139::coin2)
        .Field("coin1Draggable", &Level139::coin1Draggable)
        .Field("coin2Draggable", &Level139::coin2Draggable)
        .Field("scaleArm", &Level139::scaleArm)
        .Field("pocket1", &Level139::pocket1)
        .Field("pocket2", &Level139::pocket2)
        .Field("cabinOpen", &Level139::cabinOpen)
        .Field("gem", &Level139::gem)
        .Field("gemDraggable", &Level139::gemDraggable)
        .Field("redGemSprite", &Level139::redGemSprite)
        .Field("zelvoHorn", &Level139::zelvoHorn)
        .Field("paintingEyepatchPos", &Level139::paintingEyepatchPos)
        .Field("coin1Pos", &Level139::coin1Pos)
        .Field("coin2Pos", &Level139::coin2Pos)
        .Field("paintsPos", &Level139::paintsPos)
        .Field("gemPos", &Level139::gemPos);
}
ENGINE_REGISTER_COMPONENT(Level139);

void Level139::Start() {
    levels::Show(arrowRight, true);
    // Screen 1 has no marker of its own, so its position is read from the room before the first
    // scroll; Left and Help return to it.
    bgPos = bg->anchoredPosition();
    engine::Ref<Level139> self(this);
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(Right(self), "Level139 right");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(Left(self), "Level139 left");
    });
    // Takes pointers to members, so one lambda wires all four pairs of button and bar copy. The
    // listener keeps those pointers and looks the objects up through self at the time of the tap,
    // after testing that the level is still there.
    auto tapToBar = [self](engine::Ref<ButtonExtended> Level139::*item, engine::Ref<TriggerEmitter> Level139::*copy) {
        (self.get()->*item)->onPress.AddListener([self, item, copy] {
            if (!self) return;
            levels::Sfx(self->pickup);
            self->Take(self.get()->*item, self.get()->*copy);
        });
        levels::DragOf(self.get()->*copy)->DragStartedEvent.AddListener([] { AudioManager::PlayPickup(); });
    };
    tapToBar(&Level139::eyepatch, &Level139::eyepatchDraggable);
    tapToBar(&Level139::coin1, &Level139::coin1Draggable);
    tapToBar(&Level139::coin2, &Level139::coin2Draggable);
    tapToBar(&Level139::gem, &Level139::gemDraggable);
    eyepatchDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->EyepatchAt(other);
    });
    coin1Draggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) engine::Forget(CoinAt(self, 1, other), "Level139 coin");
    });
    coin2Draggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) engine::Forget(CoinAt(self, 2, other), "Level139 coin");
    });
    gemDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) engine::Forget(GemAt(self, other), "Level139 gem");
    });
}

// The level may be gone when the scroll ends, so callers test self again before they use it.
engine::Task<> Level139::ScrollTo(engine::Ref<Level139> self, engine::Vector2 anchored) {
    co_await engine::DOAnchorPos(self->bg, anchored, kScrollSeconds).SetEase(engine::Ease::Linear);
}

engine::Task<> Level139::Right(engine::Ref<Level139> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    if (self->pos == 0) {
        // pos names the screen being scrolled to, not the one in view: it changes before the wait,
        // so a press during the scroll already counts from the new screen.
        self->pos = 1;
        co_await ScrollTo(self, self->bgPos2->anchoredPosition());
    } else if (self->pos == 1) {
        self->pos = 2;
        // Screen 3 is the last one, so the right arrow goes before the scroll begins, while the
        // left arrow comes after it.
        levels::Show(self->arrowRight, false);
        co_await ScrollTo(self, self->bgPos3->anchoredPosition());
    }
    if (self) levels::Show(self->arrowLeft, true);
}

engine::Task<> Level139::Left(engine::Ref<Level139> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    // Mirrors Right: from 2 the room goes to bgPos2, from 1 to the saved bgPos, where the left
    // arrow has no further screen to lead to.
    if (self->pos == 1) {
        self->pos = 0;
        levels::Show(self->arrowLeft, false);
        co_await ScrollTo(self, self->bgPos);
    } else if (self->pos == 2) {
        self->pos = 1;
        co_await ScrollTo(self, self->bgPos2->anchoredPosition());
    }
    if (self) levels::Show(self->arrowRight, true);
}

void Level139::Take(const engine::Ref<ButtonExtended>& item, const engine::Ref<TriggerEmitter>& copy) {
    // Hiding the room item also records that it was taken: Help tests whether it is still shown.
    // The pickup clip is left to the tap listener, so the help takes items without it.
    levels::Hide(item);
    levels::ToBar(copy);
    AudioManager::PlaySnap();
}

void Level139::EyepatchAt(engine::Collider2D* other) {
    if (!levels::Named(other, "eyepatch")) return;
    levels::FromBar(eyepatchDraggable);
    ShowPlaceholder(other);
    engine::DOMove(cabinet, cabinetPos->position(), 0.8f).SetEase(engine::Ease::Linear);
    levels::Sfx(openDrawer);
    AudioManager::PlaySnap();
}

engine::Task<> Level139::CoinAt(engine::Ref<Level139> self, int coin, engine::Ref<engine::Collider2D> other) {
    // Each coin fits its own placeholder alone; touching the other coin's placeholder does
    // nothing.
    if (!levels::Named(other.tryGet(), coin == 1 ? "coin1" : "coin2")) co_return;
    if (coin == 2) AudioManager::PlaySnap();
    levels::FromBar(coin == 1 ? self->coin1Draggable : self->coin2Draggable);
    ShowPlaceholder(other.get());
    (coin == 1 ? self->coin1Done : self->coin2Done) = true;
    // Tip is told whether the other coin is already in. The first coin passes false and tips the
    // beam; the second passes true and levels it, in whichever order they come.
    co_await Tip(self, coin == 1 ? self->coin2Done : self->coin1Done);
    // Coin 1 snaps after Tip: at once if it is the first coin, as Tip then returns without
    // waiting, or 600 ms later if it completes the pair.
    if (self && coin == 1) AudioManager::PlaySnap();
}

// Both coins in: the beam levels and the cabin opens; one coin: the beam tips, the pockets
// staying level.
engine::Task<> Level139::Tip(engine::Ref<Level139> self, bool balanced) {
    const float beam = balanced ? 0 : -10;
    engine::DORotate(self->scaleArm, {0, 0, beam}, 0.5f);
    // The pockets turn locally by the opposite angle: with the beam at -10 they get +10, which
    // adds up to 0.
    engine::DOLocalRotate(self->pocket1, {0, 0, -beam}, 0.5f);
    engine::DOLocalRotate(self->pocket2, {0, 0, -beam}, 0.5f);
    if (!balanced) co_return;
    // Longer than the half second of the turn, so the cabin opens once the beam is level.
    co_await engine::Delay(600);
    if (self) levels::Show(self->cabinOpen, true);
}

engine::Task<> Level139::GemAt(engine::Ref<Level139> self, engine::Ref<engine::Collider2D> other) {
    // gemDone means dipped, not placed. Before the dip the gem's own placeholder is ignored, and
    // after it the paints are, so the order is forced. The flag is set before the wait, which
    // keeps a second contact during the hop from dipping again.
    if (!self->gemDone && levels::Named(other.tryGet(), "paints")) {
        self->gemDone = true;
        if (auto* image = self->gemDraggable->gameObject()->GetComponent<engine::Image>())
            image->sprite = self->redGemSprite;
        levels::Sfx(self->wetBrush);
        // Held separately because the level is not tested after the hop; the drag component is
        // tested on its own instead.
        engine::Ref<DraggableItem> drag = levels::DragOf(self->gemDraggable);
        // Ends the drag, so that the pointer does not pull the gem about while it hops and returns
        // to its place.
        drag->dragging = false;
        engine::Transform* t = self->gemDraggable->transform();
        co_await engine::DOJump(t, t->position(), 50, 1, 0.3f);
        if (drag) drag->ResetPosition();
    } else if (self->gemDone && levels::Named(other.tryGet(), "gem")) {
        levels::FromBar(self->gemDraggable);
        ShowPlaceholder(other.get());
        AudioManager::PlaySnap();
        co_await engine::Delay(500);
        if (!self) co_return;
        levels::Show(self->zelvoHorn, true);
        levels::Sfx(self->dugmeyeBasma);
        self->Win(1, nullptr);
    }
}

engine::Task<bool> Level139::GetHelp() { return Help(this); }

// Merely moves the copy; the drop itself happens when the copy touches the placeholder and the
// listener from Start runs.
engine::Task<> Level139::Carry(engine::Ref<TriggerEmitter> item, engine::Ref<engine::Transform> to) {
    co_await engine::DOMove(item->transform(), to->position(), 1);
}

engine::Task<bool> Level139::Help(engine::Ref<Level139> self) {
    // Still shown means not yet taken. It is taken on screen 3, so the room goes there first.
    if (levels::Shown(self->eyepatch)) {
        self->pos = 2;
        levels::Show(self->arrowRight, false);
        co_await ScrollTo(self, self->bgPos3->anchoredPosition());
        if (!self) co_return true;
        self->Take(self->eyepatch, self->eyepatchDraggable);
        co_await engine::Delay(600);
        if (!self) co_return true;
    }
    // Taken but not yet used. This also covers a player who tapped the eyepatch and then asked for
    // help.
    if (levels::Shown(self->eyepatchDraggable)) {
        self->pos = 1;
        levels::Show(self->arrowRight, true);
        co_await ScrollTo(self, self->bgPos2->anchoredPosition());
        if (!self) co_return true;
        co_await Carry(self->eyepatchDraggable, self->paintingEyepatchPos);
        // Leaves time for the cabinet's 0.8 second slide. The level is not touched between Carry
        // and this wait, so one test after both is enough.
        co_await engine::Delay(1000);
        if (!self) co_return true;
    }
    if (levels::Shown(self->coin1)) {
        self->Take(self->coin1, self->coin1Draggable);
        co_await engine::Delay(500);
        if (!self) co_return true;
    }
    if (levels::Shown(self->coin2)) self->Take(self->coin2, self->coin2Draggable);
    // A coin the player has already placed is skipped. The scroll is repeated per coin, since the
    // room may stand on another screen.
    for (int coin : {1, 2}) {
        if (coin == 1 ? self->coin1Done : self->coin2Done) continue;
        self->pos = 0;
        levels::Show(self->arrowLeft, false);
        co_await ScrollTo(self, self->bgPos);
        if (!self) co_return true;
        co_await Carry(coin == 1 ? self->coin1Draggable : self->coin2Draggable, coin == 1 ? self->coin1Pos : self->coin2Pos);
        if (!self) co_return true;
        // Waits only when the other coin is in too, because then the beam levels. The 700 ms
        // outlast the 600 ms in Tip, so cabinOpen is shown by the time it is tested below. With no
        // coin placed at first, coin 1 goes on without this wait and coin 2 takes it.
        if (coin == 1 ? self->coin2Done : self->coin1Done) co_await engine::Delay(700);
        if (!self) co_return true;
    }
    if (levels::Shown(self->cabinOpen) && levels::Shown(self->gem)) {
        self->Take(self->gem, self->gemDraggable);
        co_await engine::Delay(500);
        if (!self) co_return true;
    }
    // Skipped when the gem is already red; the last step below then follows directly.
    if (!self->gemDone) {
        self->pos = 1;
        co_await ScrollTo(self, self->bgPos2->anchoredPosition());
        if (!self) co_return true;
        co_await Carry(self->gemDraggable, self->paintsPos);
        co_await engine::Delay(1000);
        if (!self) co_return true;
    }
    self->pos = 2;
    levels::Show(self->arrowRight, false);
    co_await ScrollTo(self, self->bgPos3->anchoredPosition());
    if (!self) co_return true;
    co_await Carry(self->gemDraggable, self->gemPos);
    // Outlasts the 500 ms that GemAt waits before it shows the horn and calls Win.
    co_await engine::Delay(1500);
    co_return true;
}

}  // namespace game
