/*
 * Takes three coloured pieces through their states: lying in the room, held in the bar, shown in a
 * slot. snappedPlaces records where each one sits, and CheckAndWin compares it with the winning
 * order after every drop. Changing screens slides bg to the position poses holds for curPos, with
 * the arrows hidden and isCamMoving set until it arrives. The help picks its next step from the
 * taken flags, so it carries on from whatever the player has collected, and over stops further
 * wins and help.
 */
#include "game/levels/Level13/Level13.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;
using levels::Show;
using levels::Hide;
using levels::ObjectOf;
using levels::ToBar;
using levels::FromBar;
using levels::DragOf;

// Returns the tween so that callers can await it and go on only when the background has arrived, 1
// s later.
engine::Tween SlideTo(const engine::Ref<engine::RectTransform>& bg, int x) {
    return engine::DOAnchorPosX(bg, static_cast<float>(x), 1).SetEase(engine::Ease::Linear);
}

}  // namespace

void Level13::Describe(engine::TypeBuilder<Level13>& t) {
    t.Base<LevelBase>()
        .Field("openDrawer", &Level13::openDrawer)
        .Field("doorCode", &Level13::doorCode)
        .Field("text1", &Level13::text1)
        .Field("text2", &Level13::text2)
        .Field("arrowRight", &Level13::arrowRight)
        .Field("arrowLeft", &Level13::arrowLeft)
        .Field("poses", &Level13::poses)
        .Field("curPos", &Level13::curPos)
        .Field("bg", &Level13::bg)
        .Field("red", &Level13::red)
        .Field("green", &Level13::green)
        .Field("blue", &Level13::blue)
        .Field("redDraggable", &Level13::redDraggable)
        .Field("greenDraggable", &Level13::greenDraggable)
        .Field("blueDraggable", &Level13::blueDraggable)
        .Field("blueSnapped", &Level13::blueSnapped)
        .Field("redSnapped", &Level13::redSnapped)
        .Field("greenSnapped", &Level13::greenSnapped)
        .Field("drawer1", &Level13::drawer1)
        .Field("drawer2", &Level13::drawer2)
        .Field("places", &Level13::places)
        .Field("shine", &Level13::shine);
}
ENGINE_REGISTER_COMPONENT(Level13);

// Gathers what belongs to one colour so that the handlers can share their code. The flag is given
// as a member pointer, which lets Take set the right one through this. Text other than "red" or
// "green" yields the blue piece.
Level13::Piece Level13::PieceOf(const std::string& colour) const {
    if (colour == "red") return {"red", red, redDraggable, redSnapped, &Level13::redTaken};
    if (colour == "green") return {"green", green, greenDraggable, greenSnapped, &Level13::greenTaken};
    return {"blue", blue, blueDraggable, blueSnapped, &Level13::blueTaken};
}

std::vector<Level13::Piece> Level13::Pieces() const { return {PieceOf("red"), PieceOf("green"), PieceOf("blue")}; }

void Level13::Start() {
    LioraAnim::Talk(1, LioraAnim::AnimFace::normal);
    engine::Forget(text1->Play(), "Level13 text1");
    // Reading a missing key with operator[] would create it as 0, which is a real slot and the
    // winning one for blue. Starting at -1 keeps an unplaced piece from counting.
    for (const char* colour : {"red", "green", "blue"}) snappedPlaces[colour] = -1;

    engine::Ref<Level13> self(this);
    arrowRight->onPress.AddListener([self] {
        if (self) self->StartCoroutine(RightArrow(self));
    });
    arrowLeft->onPress.AddListener([self] {
        if (self) self->StartCoroutine(LeftArrow(self));
    });
    drawer1->onPress.AddListener([self] {
        if (!self) return;
        LioraAnim::Action();
        self->OpenDrawer();
    });
    // The handlers keep only the colour and build the Piece anew when called, since this one
    // belongs to a temporary list that is gone after the loop.
    for (const Piece& piece : Pieces()) {
        const std::string colour = piece.colour;
        piece.inRoom->onPress.AddListener([self, colour] {
            if (self) self->Take(self->PieceOf(colour));
        });
        piece.snapped->onPress.AddListener([self, colour] {
            if (self) self->TakeBack(self->PieceOf(colour));
        });
        ExtensionMethods::PlayPickupOnDragStart(piece.item);
        ExtensionMethods::PlayActionWhileHolding(DragOf(piece.item));
        piece.item->OnTriggerEnter2d.AddListener([self, colour](engine::Collider2D* other) {
            if (self) self->OnPieceContact(self->PieceOf(colour), other);
        });
    }
}

// The arrow handlers do not test isCamMoving, so hiding the arrows is what prevents a tap from
// starting a second slide during the first.
void Level13::HideTextsAndArrows() {
    Hide(text2);
    Hide(text1);
    Show(arrowRight, false);
    Show(arrowLeft, false);
}

// Only the ways that lead to a screen; the help also comes back to the first screen.
void Level13::ShowArrows() {
    // Screen 0 gets only the right arrow, screen 1 both and screen 2 only the left. That keeps
    // curPos a valid index into poses, as the arrow routines change it without a range check.
    Show(arrowRight, curPos < 2);
    Show(arrowLeft, curPos > 0);
}

engine::Routine Level13::RightArrow(engine::Ref<Level13> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    self->isCamMoving = true;
    self->HideTextsAndArrows();
    self->curPos += 1;
    LioraAnim::Run();
    co_await SlideTo(self->bg, self->poses.at(self->curPos));
    LioraAnim::Idle();
    self->ShowArrows();
    // flag is shared with HelpMove, so the text plays once, whichever of the two gets there first.
    // The delayed hide needs only the text, so it captures that and not the level.
    if (self->curPos == 2 && !self->flag) {
        self->flag = true;
        engine::Forget(self->text2->Play(), "Level13 text2");
        engine::Ref<AnimatingText> text = self->text2;
        ExtensionMethods::WaitAndDo(self.get(), kText2Seconds, [text] { Hide(text); });
    }
    self->isCamMoving = false;
}

engine::Routine Level13::LeftArrow(engine::Ref<Level13> self) {
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    self->isCamMoving = true;
    self->HideTextsAndArrows();
    self->curPos -= 1;
    // The figure faces left for the run and is turned back on arrival, because RightArrow runs
    // without turning and counts on it facing right.
    LioraAnim::TurnLeft_();
    LioraAnim::Run();
    co_await SlideTo(self->bg, self->poses.at(self->curPos));
    LioraAnim::Idle();
    LioraAnim::TurnRight_();
    self->ShowArrows();
    self->isCamMoving = false;
}

void Level13::Take(const Piece& piece) {
    LioraAnim::Action();
    AudioManager::PlaySnap();
    Show(piece.inRoom, false);
    ToBar(piece.item);
    // Stays true when the piece later goes into a slot or back to the bar, so the help does not
    // fetch it a second time.
    this->*piece.taken = true;
}

void Level13::OpenDrawer() {
    Sfx(openDrawer);
    ExtensionMethods::ReplaceWith(ObjectOf(drawer1), drawer2);
}

void Level13::OnPieceContact(const Piece& piece, engine::Collider2D* other) {
    // Matches a part of the name, so "place1" or "place2" would both pass; other contacts leave
    // the drag going.
    if (!other || other->gameObject()->name().find("place") == std::string::npos) return;
    // Contact comes in the middle of a drag, so the release is made by code before the item is
    // taken out of the bar.
    if (auto drag = DragOf(piece.item)) drag->OnPointerUp();
    FromBar(piece.item);
    // Reserves the slot: with its collider off, no other piece can enter it until TakeBack turns
    // it on again.
    other->setEnabled(false);
    // The slot number is the collider's index in places. One that is not in the list gives -1: the
    // piece is still shown there but cannot help to win.
    int slot = -1;
    for (size_t k = 0; k < places.size(); ++k)
        if (places[k].tryGet() == other) slot = static_cast<int>(k);
    snappedPlaces[piece.colour] = slot;
    Show(piece.snapped, true);
    piece.snapped->transform()->setPosition(other->transform()->position());
    Sfx(doorCode);
    Flash();
    CheckAndWin();
}

void Level13::TakeBack(const Piece& piece) {
    LioraAnim::Action();
    Show(piece.snapped, false);
    ToBar(piece.item);
    // A reference into the map, so the reset at the end changes the stored value. The old number
    // must be used first, to free that slot's collider.
    int& slot = snappedPlaces[piece.colour];
    if (slot >= 0 && slot < static_cast<int>(places.size()) && places[slot]) places[slot]->setEnabled(true);
    slot = -1;
}

void Level13::Flash() {
    if (!shine) return;
    // An earlier flash may still be running when pieces are placed quickly, so it is ended before
    // the alpha goes back to 0. SetId below ties the new tween to shine so that this call can find
    // it.
    engine::Tweens::Kill(shine, true);
    shine->setColor(engine::Color(1, 1, 1, 0));
    engine::DOFade(shine, 1, 0.5f).SetLoops(2, engine::LoopType::Yoyo).SetId(shine.get());
}

void Level13::CheckAndWin() {
    if (over) return;
    // Blue in 0, green in 1 and red in 2 passes; red in 0 with blue in 2 fails even though all
    // slots are full.
    if (snappedPlaces["red"] != 2 || snappedPlaces["green"] != 1 || snappedPlaces["blue"] != 0) return;
    over = true;
    // Locks the placed pieces so that a tap cannot send one back to the bar after the win.
    for (const Piece& piece : Pieces()) piece.snapped->interactable = false;
    Win(nullptr);
}

// The help's counterpart to the arrow routines. It takes a target screen and can skip one: from 0
// to 2 the background goes from 1000 to -1000 in the same 1 s.
engine::Task<> Level13::HelpMove(engine::Ref<Level13> self, int screen) {
    AudioManager::PlayMove();
    self->isCamMoving = true;
    self->HideTextsAndArrows();
    self->curPos = screen;
    if (screen == 0) LioraAnim::TurnLeft_();
    LioraAnim::Run();
    co_await SlideTo(self->bg, self->poses.at(screen));
    if (!self) co_return;
    LioraAnim::Idle();
    if (screen == 0 || screen == 1) LioraAnim::TurnRight_();
    self->ShowArrows();
    if (self->curPos == 1 && !self->flag) {
        self->flag = true;
        engine::Forget(self->text2->Play(), "Level13 text2");
        LioraAnim::Talk(1, LioraAnim::AnimFace::normal);
    }
    self->isCamMoving = false;
}

void Level13::Finish() {
    LioraAnim::Action();
    Sfx(doorCode);
    over = true;
    for (const Piece& piece : Pieces()) FromBar(piece.item);
    // The same order that CheckAndWin demands. snappedPlaces is not updated, because the win is
    // requested directly and over already blocks the check.
    const std::pair<engine::Ref<ButtonExtended>, size_t> layout[] = {{blueSnapped, 0}, {redSnapped, 2}, {greenSnapped, 1}};
    for (const auto& [snapped, slot] : layout) {
        snapped->interactable = false;
        Show(snapped, true);
        if (slot < places.size() && places[slot]) snapped->transform()->setPosition(places[slot]->transform()->position());
    }
    Flash();
    Win(1, nullptr);
}

engine::Task<bool> Level13::GetHelp() { return Help(this); }

// Does one step per call and returns false if it did none. From a fresh level, four calls take
// green on screen 0, red on screen 2 and blue on screen 1, then fill in the code on screen 2.
engine::Task<bool> Level13::Help(engine::Ref<Level13> self) {
    if (self->over || self->isCamMoving) co_return false;
    if (!self->greenTaken) {
        if (self->curPos != 0) co_await HelpMove(self, 0);
        if (!self) co_return false;
        self->Take(self->PieceOf("green"));
        co_return true;
    }
    if (!self->redTaken) {
        if (self->curPos != 2) co_await HelpMove(self, 2);
        if (!self) co_return false;
        LioraAnim::Action();
        self->OpenDrawer();
        AudioManager::PlaySnap();
        Show(self->red, false);
        ToBar(self->redDraggable);
        self->redTaken = true;
        co_return true;
    }
    if (!self->blueTaken) {
        if (self->curPos != 1) co_await HelpMove(self, 1);
        if (!self) co_return false;
        self->Take(self->PieceOf("blue"));
        co_return true;
    }
    if (self->curPos != 2) co_await HelpMove(self, 2);
    // over is read again because the player may have completed the code during the slide.
    if (!self || self->over) co_return false;
    self->Finish();
    co_return true;
}

}  // namespace game
