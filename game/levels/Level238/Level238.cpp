/*
 * Runs a puzzle of four draggable heads, where a head pulled onto another trades places with it.
 * Start builds the head list and wires the listeners; a contact goes through OnContact to Swap,
 * and Swap ends in UpdateFaces, which sets the two OK flags and calls the win. The list index
 * identifies a head throughout, so the list must keep its order and size after Start. The help
 * presses the same buttons and causes the same contacts as a player, then reads those flags to
 * choose its next step.
 */
#include "game/levels/Level238/Level238.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// The search is case-sensitive and looks for "zizur" first. Any name with neither word falls into
// the Dorvin place, so both Dorvin copies share one socket value; renaming a head object can
// therefore change where it counts as sitting.
Level238::Socket SocketByName(const std::string& name) {
    if (name.find("zizur") != std::string::npos) return Level238::Socket::zizurSpeech;
    if (name.find("liora") != std::string::npos) return Level238::Socket::lioraSpeech;
    return Level238::Socket::dorvinSpeech;
}

// To 1.25 in 0.25 s, then back to 1 in 0.15 s.
void Pop(engine::Transform* t) {
    // The second tween starts only when the first completes, by which time the transform may be
    // gone; the captured Ref lets the callback check that.
    engine::Ref<engine::Transform> target(t);
    engine::DOScale(t, 1.25f, 0.25f).OnComplete([target] {
        if (target) engine::DOScale(target, 1, 0.15f);
    });
}

}  // namespace

// The item must not be null. The body reads dragger, as _drag has already been moved from. The
// place recorded here is the one the head glides back to until its first swap.
Level238::Head::Head(engine::Ref<DraggableItem> _drag) : dragger(std::move(_drag)) {
    trigger = dragger->gameObject()->GetComponent<TriggerEmitter>();
    lastPos = CanvasPlace::Of(dragger->transform());
    socket = SocketByName(dragger->gameObject()->name());
}

void Level238::Describe(engine::TypeBuilder<Level238>& t) {
    t.Base<LevelBase>()
        .Field("lioraHead", &Level238::lioraHead)
        .Field("zizurHead", &Level238::zizurHead)
        .Field("dorvinHeadL", &Level238::dorvinHeadL)
        .Field("dorvinHeadR", &Level238::dorvinHeadR)
        .Field("lioraHeadOk", &Level238::lioraHeadOk)
        .Field("zizurHeadOK", &Level238::zizurHeadOK)
        .Field("lioraSpeechEnabled", &Level238::lioraSpeechEnabled)
        .Field("zizurSpeechEnabled", &Level238::zizurSpeechEnabled)
        .Field("lioraHeadButton", &Level238::lioraHeadButton)
        .Field("zizurHeadButton", &Level238::zizurHeadButton)
        .Field("lioraSpeechBubble", &Level238::lioraSpeechBubble)
        .Field("zizurSpeechBubble", &Level238::zizurSpeechBubble)
        .Field("lioraSadFace", &Level238::lioraSadFace)
        .Field("lioraHappyface", &Level238::lioraHappyface)
        .Field("zizurSadFace", &Level238::zizurSadFace)
        .Field("zizurHappyFace", &Level238::zizurHappyFace)
        .Field("dorvinSad", &Level238::dorvinSad)
        .Field("dorvinHappy", &Level238::dorvinHappy);
}
ENGINE_REGISTER_COMPONENT(Level238);

void Level238::Start() {
    engine::Ref<Level238> self(this);
    // Lists the two Dorvin copies last. The listeners capture an index into this list, not a
    // pointer to a Head.
    for (const auto& item : {lioraHead, zizurHead, dorvinHeadL, dorvinHeadR}) heads.emplace_back(item);
    for (size_t i = 0; i < heads.size(); ++i) {
        // The glide back reads the head's place when it is let go, so it follows the swaps.
        heads[i].dragger->DragEndedEvent.AddListener([self, i] {
            if (!self) return;
            Head& head = self->heads[i];
            engine::DOMove(head.dragger->transform(), head.lastPos.World(), 0.5f);
        });
        SetTrigger(i);
    }
    lioraHeadButton->onPress.AddListener([self] {
        if (self)
            self->ShowBubble(self->lioraSpeechEnabled, self->lioraHeadButton, self->lioraSpeechBubble, self->dorvinHeadR);
    });
    zizurHeadButton->onPress.AddListener([self] {
        if (self)
            self->ShowBubble(self->zizurSpeechEnabled, self->zizurHeadButton, self->zizurSpeechBubble, self->dorvinHeadL);
    });
}

// A head without a TriggerEmitter gets no listener, so it starts no swap itself when it is the one
// being dragged.
void Level238::SetTrigger(size_t head) {
    engine::Ref<Level238> self(this);
    if (!heads[head].trigger) return;
    heads[head].trigger->OnTriggerEnter2d.AddListener([self, head](engine::Collider2D* other) {
        if (self) self->OnContact(head, other);
    });
}

// The reference shown is one of the level's own flags, which the help reads to skip a bubble that
// is already open. The bubble starts at scale zero so that Pop grows it from nothing; the Dorvin
// head inside becomes visible at the same moment.
void Level238::ShowBubble(bool& shown, const engine::Ref<ButtonExtended>& button,
                          const engine::Ref<engine::GameObject>& bubble, const engine::Ref<DraggableItem>& dorvinHead) {
    shown = true;
    button->setEnabled(false);
    bubble->transform()->setLocalScale({0, 0, 0});
    bubble->SetActive(true);
    levels::Show(dorvinHead, true);
    Pop(bubble->transform());
    Pop(dorvinHead->transform());
}

// An item that is not in the list also yields dorvinSpeech, so this answer alone does not prove
// that the item is a known head.
Level238::Socket Level238::SocketOf(const engine::Ref<DraggableItem>& item) const {
    for (const Head& head : heads)
        if (head.dragger == item) return head.socket;
    return Socket::dorvinSpeech;
}

// Swaps merely exchange sockets, so the number of heads per socket never changes. The Dorvin
// socket can hold two heads, and then the one earlier in the list is returned.
Level238::Head* Level238::FirstIn(Socket socket) {
    for (Head& head : heads)
        if (head.socket == socket) return &head;
    return nullptr;
}

// Only the held head's own contact swaps (or the pair the solution is moving); the head it hits
// does nothing.
void Level238::OnContact(size_t h, const engine::Collider2D* other) {
    auto* item = other ? other->gameObject()->GetComponent<DraggableItem>() : nullptr;
    if (!item || over) return;
    size_t o = heads.size();
    for (size_t i = 0; i < heads.size() && o == heads.size(); ++i)
        if (heads[i].dragger.get() == item) o = i;
    // Equal sockets mean there is nothing to trade. This covers the two Dorvin copies at the
    // start: exchanging them would alter no face.
    if (o == heads.size() || heads[o].socket == heads[h].socket) return;
    const Head& held = heads[h];
    const Head& hit = heads[o];
    // When two heads meet, both may report the contact. Requiring this one to be held and the
    // other not lets just one of the two reports through, so the pair is not swapped and swapped
    // back.
    const bool byPlayer = held.dragger->dragging && !hit.dragger->dragging;
    const bool byHelp = autoMovingItem == held.dragger && autoMovingOther == hit.dragger;
    if (!byPlayer && !byHelp) return;
    engine::Forget(Swap(this, h, o), "Level238 swap");
}

// Sockets and places are exchanged before the moves begin, so each head already travels to its new
// home. Dragging and triggers stay off for the one-second move, which keeps the pair from starting
// another swap on the way. The swaps_ count covers that whole time and lets MoveOnto wait for the
// end.
engine::Task<> Level238::Swap(engine::Ref<Level238> self, size_t h, size_t o) {
    ++self->swaps_;
    Head& held = self->heads[h];
    Head& hit = self->heads[o];
    held.dragger->Disable();
    held.dragger->dragging = false;
    held.trigger->setEnabled(false);
    hit.dragger->Disable();
    hit.trigger->setEnabled(false);
    // Disabling raised the drag ends, whose glide-backs would fight the swap's moves.
    engine::Tweens::Kill(held.dragger->transform());
    engine::Tweens::Kill(hit.dragger->transform());
    std::swap(held.socket, hit.socket);
    std::swap(held.lastPos, hit.lastPos);
    engine::DOMove(hit.dragger->transform(), hit.lastPos.World(), 1);
    co_await engine::DOMove(held.dragger->transform(), held.lastPos.World(), 1);
    // The level may have been destroyed during the move. Its heads belong to it, so nothing of
    // them is touched before this check.
    if (!self) co_return;
    --self->swaps_;
    Head& heldNow = self->heads[h];
    Head& hitNow = self->heads[o];
    heldNow.dragger->Enable();
    hitNow.dragger->Enable();
    heldNow.trigger->setEnabled(true);
    hitNow.trigger->setEnabled(true);
    self->UpdateFaces();
}

// Recomputes both flags from the sockets, so a head moved away again brings the sad face back.
// Zizur's place is judged first because the win test in the second half reads zizurHeadOK. Setting
// over before Win makes OnContact ignore later touches.
void Level238::UpdateFaces() {
    const Head* inZizurs = FirstIn(Socket::zizurSpeech);
    if (inZizurs && inZizurs->dragger == lioraHead) {
        ExtensionMethods::ReplaceWith(zizurSadFace, zizurHappyFace);
        zizurHeadOK = true;
    } else {
        ExtensionMethods::ReplaceWith(zizurHappyFace, zizurSadFace);
        zizurHeadOK = false;
    }
    const Head* inLioras = FirstIn(Socket::lioraSpeech);
    if (inLioras && inLioras->dragger == zizurHead) {
        ExtensionMethods::ReplaceWith(lioraSadFace, lioraHappyface);
        lioraHeadOk = true;
        if (zizurHeadOK) {
            over = true;
            ExtensionMethods::ReplaceWith(dorvinSad, dorvinHappy);
            Win(1, nullptr);
        }
    } else {
        ExtensionMethods::ReplaceWith(lioraHappyface, lioraSadFace);
        lioraHeadOk = false;
    }
}

engine::Task<bool> Level238::GetHelp() { return Help(this); }

// Does not swap anything itself: it records the pair so that OnContact accepts their touch without
// a dragging hand, then moves the item to where the target head is now. An empty place ends the
// step at once.
engine::Task<> Level238::MoveOnto(engine::Ref<Level238> self, engine::Ref<DraggableItem> item, Socket place) {
    Head* target = self->FirstIn(place);
    if (!target) co_return;
    self->autoMovingItem = item;
    self->autoMovingOther = target->dragger;
    co_await engine::DOMove(item->transform(), target->dragger->transform()->position(), 1);
    if (!self) co_return;
    co_await engine::Delay(1000);
    // The next step reads the faces that the swap sets when it ends.
    while (self && self->swaps_ > 0) co_await engine::Delay(50);
}

// A call during a running help returns true without doing anything; false means the level went
// away.
engine::Task<bool> Level238::Help(engine::Ref<Level238> self) {
    if (self->autoHelp) co_return true;
    self->autoHelp = true;
    for (const auto& item : {self->lioraHead, self->zizurHead, self->dorvinHeadL, self->dorvinHeadR})
        levels::TakeTaps(item, false);
    if (!self->lioraSpeechEnabled) {
        self->lioraHeadButton->onPress.Invoke();
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->zizurSpeechEnabled) {
        self->zizurHeadButton->onPress.Invoke();
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    // From the starting layout one move is enough: Liora's head onto Zizur's swaps the two, both
    // flags turn true and the next step is skipped. If a Dorvin head sits in Zizur's place and
    // Liora's is at home, the first move sends Dorvin to Liora's place, and the second puts
    // Zizur's head there.
    if (!self->zizurHeadOK) {
        co_await MoveOnto(self, self->lioraHead, Socket::zizurSpeech);
        if (!self) co_return false;
    }
    if (!self->lioraHeadOk) {
        co_await MoveOnto(self, self->zizurHead, Socket::lioraSpeech);
        if (!self) co_return false;
    }
    self->autoHelp = false;
    co_return true;
}

}  // namespace game
