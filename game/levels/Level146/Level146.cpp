/*
 * Records which pieces lie on each of three slots and ends the level once every slot's kind is the
 * key. The slots' trigger events run Enter, Stay and Exit, which keep a slot's set of colliders
 * and its kind up to date; Refill reads the sets to see where a copy is due, and Update polls the
 * kinds. Start has to fill slots_ first, and one index ties items, slots_ and the kind constants
 * together.
 */
#include "game/levels/Level146/Level146.h"

#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level146::Describe(engine::TypeBuilder<Level146>& t) {
    t.Base<LevelBase>()
        .Field("dugmeyeBasma", &Level146::dugmeyeBasma)
        .Field("pickup", &Level146::pickup)
        .Field("doorCodeAccept", &Level146::doorCodeAccept)
        .Field("oldManLaugh", &Level146::oldManLaugh)
        .Field("button", &Level146::button)
        .Field("pos1", &Level146::pos1)
        .Field("pos2", &Level146::pos2)
        .Field("pos3", &Level146::pos3)
        .Field("items", &Level146::items)
        .Field("fanuses", &Level146::fanuses)
        .Field("fatherFaces", &Level146::fatherFaces)
        .Field("dorvinFaces", &Level146::dorvinFaces)
        .Field("father", &Level146::father);
}
ENGINE_REGISTER_COMPONENT(Level146);

// Looks for a word inside the object's name, so a copy counts as long as its name still holds that
// word; a name with none of them gives kNone.
int Level146::KindOf(const engine::Collider2D* piece) {
    if (levels::NameContains(piece, "key")) return kKey;
    if (levels::NameContains(piece, "loki")) return kLoki;
    if (levels::NameContains(piece, "lock")) return kLock;
    return kNone;
}

namespace {

// Rejects null as well, so the handlers may use the collider after this test.
bool IsPiece(const engine::Collider2D* other) { return other && other->gameObject()->CompareTag("Player"); }

}  // namespace

void Level146::Start() {
    engine::Ref<Level146> self(this);
    for (auto& item : items)
        item->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->pickup);
        });
    button->onPress.AddListener([self] {
        if (self) self->Refill();
    });
    const engine::Ref<TriggerEmitter> emitters[] = {pos1, pos2, pos3};
    for (int i = 0; i < 3; ++i) {
        Slot& slot = slots_[i];
        slot.emitter = emitters[i];
        // The index serves as the kind because kKey, kLoki and kLock are 0, 1 and 2, the order of
        // items.
        slot.kind = i;
        // Each slot starts holding its own piece.
        if (auto* collider = items.at(i)->gameObject()->GetComponent<engine::Collider2D>()) slot.inside.insert(collider);
        slot.emitter->OnTriggerEnter2d.AddListener([self, i](engine::Collider2D* other) {
            if (self) self->Enter(self->slots_[i], other);
        });
        slot.emitter->OnTriggerStay2d.AddListener([self, i](engine::Collider2D* other) {
            if (self) self->Stay(self->slots_[i], other);
        });
        slot.emitter->OnTriggerExit2d.AddListener([self, i](engine::Collider2D* other) {
            if (self) self->Exit(self->slots_[i], other);
        });
    }
}

// Only a piece entering an empty slot is pulled from the drag and snapped into place; a further
// one is just recorded. The emptiness is read before the insert, after which the set is never
// empty.
void Level146::Enter(Slot& slot, engine::Collider2D* other) {
    if (!IsPiece(other)) return;
    const bool wasEmpty = slot.inside.empty();
    slot.inside.insert(other);
    if (!wasEmpty) return;
    slot.kind = KindOf(other);
    if (auto* drag = other->gameObject()->GetComponent<DraggableItem>()) drag->dragging = false;
    other->transform()->setPosition(slot.emitter->transform()->position());
    AudioManager::PlaySnap();
}

// With two pieces on the slot, the one reported last sets the kind.
void Level146::Stay(Slot& slot, engine::Collider2D* other) {
    if (IsPiece(other)) slot.kind = KindOf(other);
}

// Falls back to a piece that is still there: when a key has passed over a slot holding the lock,
// erasing the key leaves the lock and the kind returns to 2. An empty set gives -1, which blocks
// the win.
void Level146::Exit(Slot& slot, engine::Collider2D* other) {
    if (!IsPiece(other)) return;
    slot.inside.erase(other);
    slot.kind = slot.inside.empty() ? kNone : KindOf(*slot.inside.begin());
}

// Copies the original piece wherever it now lies, so the position and active flag are set afresh.
// Recording the copy in slot.inside is left to the caller.
engine::GameObject* Level146::CopyOf(int item, Slot& slot) {
    engine::GameObject* copy = engine::Instantiate(items.at(item)->gameObject(), transform(), false);
    copy->transform()->setPosition(slot.emitter->transform()->position());
    copy->SetActive(true);
    return copy;
}

void Level146::Refill() {
    bool refilled = false;
    for (int i = 0; i < 3; ++i) {
        Slot& slot = slots_[i];
        if (!slot.inside.empty()) continue;
        engine::GameObject* copy = CopyOf(i, slot);
        engine::Ref<Level146> self(this);
        if (auto* drag = copy->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([self] {
                if (self) levels::Sfx(self->pickup);
            });
        // The copy counts from now on; its own trigger enter finds it already there.
        if (auto* collider = copy->GetComponent<engine::Collider2D>()) slot.inside.insert(collider);
        slot.kind = i;
        refilled = true;
    }
    // With all slots occupied nothing is copied and no sound plays.
    if (refilled) levels::Sfx(dugmeyeBasma);
}

void Level146::Update() {
    if (over) return;
    for (const Slot& slot : slots_)
        if (slot.kind != kKey) return;
    // Set before the ending starts, so later frames return at the top and Win is called once from
    // here.
    over = true;
    ExtensionMethods::ReplaceWith(fanuses.at(0), fanuses.at(1));
    ExtensionMethods::ReplaceWith(fatherFaces.at(0), fatherFaces.at(1));
    ExtensionMethods::ReplaceWith(dorvinFaces.at(0), dorvinFaces.at(1));
    levels::Sfx(doorCodeAccept);
    ExtensionMethods::Play(oldManLaugh, doorCodeAccept.length());
    father->SetAsLastSibling();
    engine::DOJump(father, pos2->transform()->position(), 100, 1, 0.8f);
    engine::DOScale(father, 1, 0.8f);
    Win(2, nullptr);
}

engine::Task<bool> Level146::GetHelp() { return Help(this); }

// Moves the original key and one copy aside, leaves a second copy on the first slot, clears the
// other two slots and then fills them with the keys. It does not call Win: the trigger events
// change the kinds and Update ends the level.
engine::Task<bool> Level146::Help(engine::Ref<Level146> self) {
    levels::Sfx(self->pickup);
    co_await engine::DOMoveY(self->items.at(0)->transform(), -400, 1).SetRelative();
    engine::GameObject* copyA = self->CopyOf(0, self->slots_[0]);
    levels::Sfx(self->dugmeyeBasma);
    co_await engine::Delay(500);
    levels::Sfx(self->pickup);
    // Goes 600 down where the first key went 400, so the two keys do not end on the same spot.
    co_await engine::DOMoveY(copyA->transform(), -600, 1).SetRelative();
    self->CopyOf(0, self->slots_[0]);
    levels::Sfx(self->dugmeyeBasma);
    co_await engine::DOMoveY(self->items.at(1)->transform(), -400, 1).SetRelative();
    co_await engine::DOMoveY(self->items.at(2)->transform(), -400, 1).SetRelative();
    co_await engine::DOMove(self->items.at(0)->transform(), self->pos2->transform()->position(), 1);
    co_await engine::DOMove(copyA->transform(), self->pos3->transform()->position(), 1);
    co_return true;
}

}  // namespace game
