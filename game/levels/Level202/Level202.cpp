/*
 * Snaps characters onto one another's spots and opens the door when two particular pairs hold
 * together. Every spot gets a snapping listener, while only Liora's and Kenzo's also track who
 * stands in them. Each of those two keeps a pair flag up to date and, after a delay, checks the
 * flag of the other, so the tower may be completed in either order.
 */
#include "game/levels/Level202/Level202.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level202::Describe(engine::TypeBuilder<Level202>& t) {
    t.Base<LevelBase>()
        .Field("kapakAcilirken", &Level202::kapakAcilirken)
        .Field("lioraTE", &Level202::lioraTE)
        .Field("lioraDI", &Level202::lioraDI)
        .Field("vesnaTE", &Level202::vesnaTE)
        .Field("vesnaDI", &Level202::vesnaDI)
        .Field("kenzoTE", &Level202::kenzoTE)
        .Field("kenzoDI", &Level202::kenzoDI)
        .Field("door", &Level202::door)
        .Field("lioraVesna", &Level202::lioraVesna)
        .Field("kenzoLiora", &Level202::kenzoLiora);
}
ENGINE_REGISTER_COMPONENT(Level202);

// Compares by object name, since the set holds whatever colliders entered the spot.
bool Level202::Spot::Holds(const char* name) const {
    for (const engine::GameObject* o : inside)
        if (o->name() == name) return true;
    return false;
}

void Level202::Start() {
    WireSpot(lioraTE, "vesna", vesnaDI, "kenzo", kenzoDI);
    WireSpot(vesnaTE, "liora", lioraDI, "kenzo", kenzoDI);
    WireSpot(kenzoTE, "liora", lioraDI, "vesna", vesnaDI);
    // The last argument is the flag to test later: Vesna on Liora checks kenzoLiora, and Liora on
    // Kenzo checks lioraVesna.
    WireStay(lioraTE, onLiora_, "vesna", &Level202::lioraVesna, kVesnaCheckMs, &Level202::kenzoLiora);
    WireStay(kenzoTE, onKenzo_, "liora", &Level202::kenzoLiora, kLioraCheckMs, &Level202::lioraVesna);
}

// Accepts two named characters for a spot and ignores other colliders, the spot owner's among
// them.
void Level202::WireSpot(const engine::Ref<TriggerEmitter>& spot, const char* first, const engine::Ref<DraggableItem>& firstDI,
                        const char* second, const engine::Ref<DraggableItem>& secondDI) {
    engine::Ref<Level202> self(this);
    spot->OnTriggerEnter2d.AddListener([self, spot, first, firstDI, second, secondDI](engine::Collider2D* other) {
        if (!self) return;
        if (levels::Named(other, first)) engine::Forget(Snap(self, firstDI, spot), "Level202 snap");
        else if (levels::Named(other, second)) engine::Forget(Snap(self, secondDI, spot), "Level202 snap");
    });
}

void Level202::WireStay(const engine::Ref<TriggerEmitter>& spot, Spot& inside, const char* partner, bool Level202::*flag,
                        int checkMs, const bool Level202::*other) {
    engine::Ref<Level202> self(this);
    // Points into the level itself, so the listeners test self before using it.
    Spot* held = &inside;
    spot->OnTriggerEnter2d.AddListener([self, held](engine::Collider2D* c) {
        if (self && c) held->inside.insert(c->gameObject());
    });
    spot->OnTriggerExit2d.AddListener([self, held](engine::Collider2D* c) {
        if (self && c) held->inside.erase(c->gameObject());
    });
    spot->OnTriggerStay2d.AddListener([self, held, partner, flag, checkMs, other](engine::Collider2D* c) {
        if (!self || !c) return;
        // Repeated stay events add nothing, because a set keeps each object once.
        held->inside.insert(c->gameObject());
        self.get()->*flag = held->Holds(partner);
        if (levels::Named(c, partner)) engine::Forget(CheckLater(self, checkMs, other), "Level202 tower");
    });
}

// Ends the drag and places the character exactly on the spot, then enables its dragging again
// after kSnapLockMs, which keeps it from being pulled off at once.
engine::Task<> Level202::Snap(engine::Ref<Level202> self, engine::Ref<DraggableItem> who, engine::Ref<TriggerEmitter> spot) {
    levels::StopDragHere(who.get());
    who->transform()->setPosition(spot->transform()->position());
    AudioManager::PlaySnap();
    co_await engine::Delay(kSnapLockMs);
    if (who) who->setEnabled(true);
}

engine::Task<> Level202::CheckLater(engine::Ref<Level202> self, int ms, const bool Level202::*other) {
    co_await engine::Delay(ms);
    // The flag is read after the delay, not when the contact happened. Stay events can queue many
    // of these checks, and over lets just the first successful one open the door.
    if (!self->over && self.get()->*other) self->OpenDoor();
}

void Level202::OpenDoor() {
    over = true;
    if (door) engine::DOFillAmount(door, 1, 0.6f).SetEase(engine::Ease::Linear);
    levels::Sfx(kapakAcilirken);
    Win(1.5f, nullptr);
}

engine::Task<bool> Level202::GetHelp() { return Help(this); }

// Builds the tower from the bottom: Liora goes first because Vesna's target is Liora's own spot.
// The 1300 ms wait outlasts the 1 s move, so that spot has arrived before its position is read.
engine::Task<bool> Level202::Help(engine::Ref<Level202> self) {
    engine::DOMove(self->lioraDI->transform(), self->kenzoTE->transform()->position(), 1);
    co_await engine::Delay(1300);
    engine::DOMove(self->vesnaDI->transform(), self->lioraTE->transform()->position(), 1);
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
