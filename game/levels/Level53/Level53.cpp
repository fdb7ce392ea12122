/*
 * What is shown on screen is the level's state: the book, its bar copy and its sliding picture
 * tell Help which step comes next, and the switch pictures are what the win test reads. Dropping
 * the copy on the trigger starts PlaceBook, and Help awaits the same method, so both paths leave
 * the same state behind. Switch presses go through Flip and then ChechAndWin, which sets `over` on
 * success.
 */
#include "game/levels/Level53/Level53.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using ExtensionMethods::ReplaceWith;
using levels::Shown;

}  // namespace

void Level53::Describe(engine::TypeBuilder<Level53>& t) {
    t.Base<LevelBase>()
        .Field("shift", &Level53::shift)
        .Field("move", &Level53::move)
        .Field("moveFast", &Level53::moveFast)
        .Field("text1", &Level53::text1)
        .Field("book", &Level53::book)
        .Field("bookD", &Level53::bookD)
        .Field("bookAnim", &Level53::bookAnim)
        .Field("bookAnimTarget", &Level53::bookAnimTarget)
        .Field("switch1", &Level53::switch1)
        .Field("switch2", &Level53::switch2)
        .Field("switch3", &Level53::switch3)
        .Field("switch1Up", &Level53::switch1Up)
        .Field("switch1Down", &Level53::switch1Down)
        .Field("switch2Up", &Level53::switch2Up)
        .Field("switch2Down", &Level53::switch2Down)
        .Field("switch3Up", &Level53::switch3Up)
        .Field("switch3Down", &Level53::switch3Down)
        .Field("hole", &Level53::hole)
        .Field("lid", &Level53::lid)
        .Field("lidTarget", &Level53::lidTarget)
        .Field("shelf", &Level53::shelf)
        .Field("shelfTarget", &Level53::shelfTarget);
}
ENGINE_REGISTER_COMPONENT(Level53);

void Level53::Start() {
    engine::Forget(text1->Play(), "Level53 text");
    LioraAnim::Talk(2, LioraAnim::AnimFace::normal);

    engine::Ref<Level53> self(this);
    ExtensionMethods::SendInventoryOnPress(book, levels::ObjectOf(bookD));
    ExtensionMethods::PlayActionWhileHolding(levels::DragOf(bookD));
    bookD->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "trig")) engine::Forget(PlaceBook(self), "Level53 book");
    });
    const struct {
        engine::Ref<ButtonExtended> button;
        engine::Ref<engine::GameObject> up, down;
    } switches[] = {
        {switch1, switch1Up, switch1Down}, {switch2, switch2Up, switch2Down}, {switch3, switch3Up, switch3Down}};
    for (const auto& s : switches) {
        // The two pictures are captured by copy, since the table is local to Start and gone by the
        // time a button is pressed.
        s.button->onPress.AddListener([self, up = s.up, down = s.down] {
            if (!self) return;
            levels::Sfx(self->shift);
            LioraAnim::Action();
            self->Flip(up, down);
            self->ChechAndWin();
        });
    }
}

void Level53::Flip(const engine::Ref<engine::GameObject>& up, const engine::Ref<engine::GameObject>& down) {
    if (Shown(up)) ReplaceWith(up, down);
    else ReplaceWith(down, up);
}

// The book slides into the shelf, which then moves aside. A drag still held on the hidden copy
// is let go, so that it does not follow the finger out of the bar.
engine::Task<> Level53::PlaceBook(engine::Ref<Level53> self) {
    levels::FromBarEndingDrag(self->bookD);
    // From here on, bookAnim being shown tells Help that the book is placed, even while the slide
    // is still running.
    levels::Show(self->bookAnim, true);
    levels::Sfx(self->moveFast);
    co_await engine::DOAnchorPos(self->bookAnim, self->bookAnimTarget->anchoredPosition(), 1);
    if (!self) co_return;
    ExtensionMethods::Play(self->move, 1.f);
    // Not awaited: PlaceBook returns when the book has arrived, while the shelf waits one second
    // and then moves for 1.5. A help call is thus answered about 2.5 seconds before the shelf
    // comes to rest.
    engine::DOAnchorPos(self->shelf, self->shelfTarget->anchoredPosition(), 1.5f).SetDelay(1);
}

void Level53::ChechAndWin() {
    // Of the eight switch combinations only up, down, down gets past this line. The book plays no
    // part in the test.
    if (!Shown(switch1Up) || !Shown(switch2Down) || !Shown(switch3Down)) return;
    over = true;
    // `over` is not tested at the top; disabling the switches is what keeps a later press from
    // flipping a solved one and winning again.
    for (const auto& s : {switch1, switch2, switch3}) s->interactable = false;
    levels::Show(hole, true);
    levels::Sfx(move);
    levels::Show(lid, true);
    engine::DOAnchorPos(lid, lidTarget->anchoredPosition(), 1);
    LioraAnim::PlayFace_(LioraAnim::AnimFace::sasirma);
    Win(2, nullptr);
}

engine::Task<bool> Level53::GetHelp() { return Help(this); }

engine::Task<bool> Level53::Help(engine::Ref<Level53> self) {
    if (Shown(self->book)) {
        AudioManager::PlaySnap();
        LioraAnim::Action();
        levels::Hide(self->book);
        levels::ToBar(self->bookD);
        co_return true;
    }
    if (Shown(self->bookD)) {
        LioraAnim::Action();
        co_await PlaceBook(self);
        co_return true;
    }
    // Once the hole is open the last step is done.
    if (Shown(self->bookAnim) && !self->over) {
        LioraAnim::Action();
        levels::Sfx(self->shift);
        // Each call names the picture to end on. Flip would not do here, as it would turn a switch
        // the player had already set right: switch 1, if up, would go down.
        ReplaceWith(self->switch1Down, self->switch1Up);
        ReplaceWith(self->switch2Up, self->switch2Down);
        ReplaceWith(self->switch3Up, self->switch3Down);
        self->ChechAndWin();
        co_return true;
    }
    co_return false;
}

}  // namespace game
