/*
 * Runs a puzzle room of three screens, where finds are tapped into the inventory bar and dragged
 * from there. Start wires it up: a tap hides the find and puts its draggable copy in the bar, and
 * the copies then act through trigger contacts, food on the slime, one door half on the other, the
 * whole piece on the door. The arrows and the help share pos, the current screen's index, which
 * changes before a slide begins. Help moves the copies onto their targets, so it depends on the
 * same trigger listeners.
 */
#include "game/levels/Level208/Level208.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level208::Describe(engine::TypeBuilder<Level208>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level208::pickup)
        .Field("dugmeyeBasma", &Level208::dugmeyeBasma)
        .Field("kasaAcilma", &Level208::kasaAcilma)
        .Field("yemekYeme", &Level208::yemekYeme)
        .Field("hulkLaugh", &Level208::hulkLaugh)
        .Field("doorOpen", &Level208::doorOpen)
        .Field("arrowRight", &Level208::arrowRight)
        .Field("arrowLeft", &Level208::arrowLeft)
        .Field("bg", &Level208::bg)
        .Field("bgPos2", &Level208::bgPos2)
        .Field("bgPos3", &Level208::bgPos3)
        .Field("squares", &Level208::squares)
        .Field("colors", &Level208::colors)
        .Field("safes", &Level208::safes)
        .Field("safeHandle", &Level208::safeHandle)
        .Field("slime", &Level208::slime)
        .Field("chicken", &Level208::chicken)
        .Field("chickenDraggable", &Level208::chickenDraggable)
        .Field("apple", &Level208::apple)
        .Field("appleDraggable", &Level208::appleDraggable)
        .Field("banana", &Level208::banana)
        .Field("bananaDraggable", &Level208::bananaDraggable)
        .Field("slimeFaces", &Level208::slimeFaces)
        .Field("doorPiece1", &Level208::doorPiece1)
        .Field("doorPiece1Draggable", &Level208::doorPiece1Draggable)
        .Field("doorPiece2", &Level208::doorPiece2)
        .Field("doorPiece2Draggable", &Level208::doorPiece2Draggable)
        .Field("doorPieceFullDraggable", &Level208::doorPieceFullDraggable)
        .Field("doors", &Level208::doors)
        .Field("piecePlace", &Level208::piecePlace)
        .Field("pos", &Level208::pos)
        .Field("safeDone", &Level208::safeDone);
}
ENGINE_REGISTER_COMPONENT(Level208);

namespace {

void IntoBar(engine::GameObject* item) {
    if (Inventory* bar = Inventory::cur.tryGet(); bar && item) bar->EnableItem(item);
}

void OutOfBar(engine::GameObject* item) {
    if (Inventory* bar = Inventory::cur.tryGet(); bar && item) bar->DisableItem(item);
}

void Hop(engine::Transform* t) { engine::DOJump(t, t->position(), 20, 1, 0.5f); }

template <class C>
engine::GameObject* ObjOf(const engine::Ref<C>& c) {
    return c ? c->gameObject() : nullptr;
}

}  // namespace

void Level208::Start() {
    engine::Ref<Level208> self(this);
    levels::Show(arrowRight, true);
    // Taken before any slide moves bg: ScreenPos hands this value back for screen 0, which has no
    // marker object of its own.
    bgPos = bg->anchoredPosition();
    squareColorsIndexes = kStartColours;
    arrowRight->onPress.AddListener([self] {
        if (self) engine::Forget(Press(self, true), "Level208 slide");
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) engine::Forget(Press(self, false), "Level208 slide");
    });
    // i is captured by value, so each listener keeps the index of its own square. A square whose
    // object has no ButtonExtended gets no listener.
    for (size_t i = 0; i < squares.size(); ++i)
        if (auto* button = squares[i]->gameObject()->GetComponent<ButtonExtended>())
            button->onPress.AddListener([self, i] {
                if (self) self->TapSquare(i);
            });
    // The flag turns on the free-slot test. It is off for the apple alone, which can still be
    // taken when slots 0 to 2 are occupied.
    WirePickUp(chicken, ObjOf(chickenDraggable), true);
    WirePickUp(apple, ObjOf(appleDraggable), false);
    WirePickUp(banana, ObjOf(bananaDraggable), true);
    WirePickUp(doorPiece1, ObjOf(doorPiece1Draggable), true);
    WirePickUp(doorPiece2, ObjOf(doorPiece2Draggable), true);
    for (DraggableItem* drag : {chickenDraggable.tryGet(), appleDraggable.tryGet(), bananaDraggable.tryGet(),
                                levels::DragOf(doorPiece1Draggable).tryGet(), levels::DragOf(doorPiece2Draggable).tryGet()})
        if (drag) drag->DragStartedEvent.AddListener([] { AudioManager::PlayPickup(); });
    slime->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Feed(other);
    });
    doorPiece1Draggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Join(other);
    });
    doorPieceFullDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "piecePlace")) engine::Forget(MendDoor(self), "Level208 door");
    });
}

engine::Vector2 Level208::ScreenPos(int screen) const {
    return screen == 0 ? bgPos : screen == 1 ? bgPos2->anchoredPosition() : bgPos3->anchoredPosition();
}

engine::Task<> Level208::Slide(engine::Ref<Level208> self, int to) {
    auto slide = engine::DOAnchorPos(self->bg, self->ScreenPos(to), 1).SetEase(engine::Ease::Linear);
    co_await slide;
}

// pos is set before the slide is awaited, so a second press during the slide counts from the new
// screen. Going right from 1 sets pos to 2, hides the right arrow at once, slides for 1 s and then
// shows the left arrow. At either end of the range the slide is skipped.
engine::Task<> Level208::Press(engine::Ref<Level208> self, bool right) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    const int from = self->pos;
    if (right && from < 2) {
        self->pos = from + 1;
        if (self->pos == 2) levels::Hide(self->arrowRight);
        auto slide = Slide(self, self->pos);
        co_await slide;
    } else if (!right && from > 0) {
        self->pos = from - 1;
        if (self->pos == 0) levels::Hide(self->arrowLeft);
        auto slide = Slide(self, self->pos);
        co_await slide;
    }
    levels::Show(right ? self->arrowLeft : self->arrowRight, true);
}

// Finds the first empty slot and compares its index with kAppleSlot. With slots 0 and 1 occupied
// that is 2, so the answer is false; with 0 to 2 occupied it is 3, so the answer is true although
// a slot is free. A missing bar counts as full, which leaves the tested finds where they lie.
bool Level208::SlotsFull() const {
    const Inventory* bar = Inventory::cur.tryGet();
    if (!bar) return true;
    for (int i = 0; i < static_cast<int>(bar->slots.size()); ++i)
        if (bar->slots[i] && bar->slots[i]->childCount() == 0) return i >= kAppleSlot;
    return true;
}

// The listener outlives this call, so it holds refs of its own instead of the reference and raw
// pointer passed in. The slot test runs at each press, not at wiring time.
void Level208::WirePickUp(const engine::Ref<ButtonExtended>& thing, engine::GameObject* copy, bool slotTest) {
    if (!thing || !copy) return;
    engine::Ref<Level208> self(this);
    engine::Ref<ButtonExtended> from = thing;
    engine::Ref<engine::GameObject> to(copy);
    from->onPress.AddListener([self, from, to, slotTest] {
        if (!self || !from || !to) return;
        if (slotTest && self->SlotsFull()) return;
        self->PickUp(from.get(), to.get());
    });
}

void Level208::PickUp(ButtonExtended* thing, engine::GameObject* copy) {
    levels::Sfx(pickup);
    thing->gameObject()->SetActive(false);
    IntoBar(copy);
    AudioManager::PlaySnap();
}

// Steps one square through colours 0, 1, 2 and back to 0, then compares all the squares with the
// combination. Getting from 0, 1, 0, 2 to 1, 2, 2, 0 takes five taps: one, one, two and one. The
// index moves on even if colors has no entry for it; only the repaint is skipped.
void Level208::TapSquare(size_t i) {
    if (safeDone || i >= squareColorsIndexes.size() || colors.empty()) return;
    int& index = squareColorsIndexes[i];
    index = (index + 1) % 3;
    if (index < static_cast<int>(colors.size())) squares[i]->setColor(colors[index]);
    levels::Sfx(dugmeyeBasma);
    if (squareColorsIndexes != kCombination) return;
    // Set before the wait begins, so further taps cannot change the squares or start CrackSafe
    // twice, and Help passes over the safe.
    safeDone = true;
    engine::Forget(CrackSafe(this), "Level208 safe");
}

void Level208::OpenSafe() {
    engine::DORotate(safeHandle, {0, 0, -180}, 1.5f).SetEase(engine::Ease::Linear);
    levels::Sfx(kasaAcilma);
}

// The handle turns for 1.5 s, so the 1.8 s wait lets it finish before the safes are swapped, 2.3 s
// after the last tap.
engine::Task<> Level208::CrackSafe(engine::Ref<Level208> self) {
    co_await engine::Delay(500);
    self->OpenSafe();
    co_await engine::Delay(1800);
    levels::SwapPair(self->safes);
}

// Each of the three foods is eaten, but just the banana moves the puzzle on. The apple or the
// chicken takes only itself out of the bar; the banana clears out all three.
void Level208::Feed(engine::Collider2D* other) {
    const bool banana = levels::Named(other, "bananaDraggable");
    if (!banana && !levels::Named(other, "appleDraggable") && !levels::Named(other, "chickenDraggable")) return;
    if (banana) {
        for (auto* food : {ObjOf(bananaDraggable), ObjOf(appleDraggable), ObjOf(chickenDraggable)}) OutOfBar(food);
    } else {
        OutOfBar(other->gameObject());
    }
    AudioManager::PlaySnap();
    levels::Sfx(yemekYeme);
    Hop(slime->transform());
    if (!banana) return;
    levels::SwapPair(slimeFaces);
    ExtensionMethods::Play(hulkLaugh, yemekYeme.length());
    // Makes the second door half available. Help looks for it only after its feeding step for this
    // reason.
    levels::Show(doorPiece2, true);
}

void Level208::Join(engine::Collider2D* other) {
    if (!levels::Named(other, "doorPiece2Draggable")) return;
    OutOfBar(ObjOf(doorPiece1Draggable));
    OutOfBar(ObjOf(doorPiece2Draggable));
    IntoBar(ObjOf(doorPieceFullDraggable));
    AudioManager::PlaySnap();
}

engine::Task<> Level208::MendDoor(engine::Ref<Level208> self) {
    OutOfBar(ObjOf(self->doorPieceFullDraggable));
    AudioManager::PlaySnap();
    levels::ShowChild(self->piecePlace.get(), 0, true);
    co_await engine::Delay(1000);
    levels::SwapPair(self->doors);
    levels::Sfx(self->doorOpen);
    self->Win(1, nullptr);
}

engine::Task<bool> Level208::GetHelp() { return Help(this); }

// Each step looks at what is still to do, so the help finishes from any partial state: a half
// left lying where it was found is taken whichever way it came there. It answers whether the
// level is ending.
engine::Task<bool> Level208::Help(engine::Ref<Level208> self) {
    // Sets pos and both arrows at once, where Press waits for the slide to show one. Screen 1 has
    // both arrows, 0 only the right one and 2 only the left. The caller awaits the returned slide.
    auto toScreen = [self](int screen) {
        self->pos = screen;
        levels::Show(self->arrowLeft, screen > 0);
        levels::Show(self->arrowRight, screen < 2);
        return Slide(self, screen);
    };
    auto moveOnto = [](engine::Transform* item, const engine::Transform* target) {
        return engine::DOMove(item, target->position(), 1);
    };
    if (levels::Shown(self->banana)) {
        auto pan1 = toScreen(2);
        co_await pan1;
        // A direct call, so the slot test in the press listener does not apply to the help.
        self->PickUp(self->banana.get(), ObjOf(self->bananaDraggable));
        co_await engine::Delay(600);
    }
    // The first face still showing is read as the banana not yet fed. Moving the copy onto the
    // slime sets off Feed through the trigger.
    if (!self->slimeFaces.empty() && levels::Shown(self->slimeFaces[0])) {
        auto pan2 = toScreen(1);
        co_await pan2;
        auto feed = moveOnto(self->bananaDraggable->transform(), self->slime->transform());
        co_await feed;
        co_await engine::Delay(600);
    }
    if (levels::Shown(self->doorPiece2)) {
        auto pan3 = toScreen(1);
        co_await pan3;
        self->PickUp(self->doorPiece2.get(), ObjOf(self->doorPiece2Draggable));
        co_await engine::Delay(600);
    }
    if (!self->safeDone) {
        auto pan4 = toScreen(1);
        co_await pan4;
        for (size_t i = 0; i < self->squares.size() && i < kCombination.size(); ++i)
            if (kCombination[i] < static_cast<int>(self->colors.size())) self->squares[i]->setColor(self->colors[kCombination[i]]);
        levels::Sfx(self->dugmeyeBasma);
        co_await engine::Delay(500);
        self->OpenSafe();
        co_await engine::Delay(1800);
        levels::SwapPair(self->safes);
        co_await engine::Delay(500);
    }
    // Comes after the safe step, as this half lies in the safe. activeInHierarchy is false while a
    // parent is inactive, so a half still shut away is not taken.
    if (self->doorPiece1 && self->doorPiece1->gameObject()->activeInHierarchy()) {
        auto pan5 = toScreen(1);
        co_await pan5;
        self->PickUp(self->doorPiece1.get(), ObjOf(self->doorPiece1Draggable));
        co_await engine::Delay(600);
    }
    if (levels::Shown(self->doorPiece1Draggable) && levels::Shown(self->doorPiece2Draggable)) {
        auto join = moveOnto(self->doorPiece1Draggable->transform(), self->doorPiece2Draggable->transform());
        co_await join;
        co_await engine::Delay(600);
    }
    auto pan6 = toScreen(0);
    co_await pan6;
    // Not awaited: the 3.5 s below cover the 1 s move, the 1 s wait in MendDoor and the 1 s before
    // the win.
    if (levels::Shown(self->doorPieceFullDraggable)) moveOnto(self->doorPieceFullDraggable->transform(), self->piecePlace.get());
    co_await engine::Delay(3500);
    co_return self->IsEnding();
}

}  // namespace game
