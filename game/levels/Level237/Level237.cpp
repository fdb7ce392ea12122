/*
 * Tracks the tea, the tray and the two VR sets as separate jobs, each ending in a flag that Update
 * polls to declare the win. Trigger events start the work: the pot entering a cup runs Pour, the
 * tray entering the table snaps it into place, and a set leaving its head counts once teaServed()
 * holds. Help moves the same objects into or out of the same triggers, so the handlers do their
 * usual work. Coroutines and listeners hold the level by Ref and test it before going on.
 */
#include "game/levels/Level237/Level237.h"

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// A null on either side is no match, so callers may pass the event's collider unchecked.
bool IsObjectOf(const engine::Collider2D* other, const engine::GameObject* go) {
    return other && go && other->gameObject() == go;
}

void EnableBox(const engine::GameObject* go, bool on) {
    if (auto* box = go ? go->GetComponent<engine::BoxCollider2D>() : nullptr) box->setEnabled(on);
}

// Stops following the finger where it is: no glide-back, no new drag.
void StopDrag(const engine::Ref<DraggableItem>& item) {
    item->Disable();
    item->dragging = false;
}

}  // namespace

void Level237::Describe(engine::TypeBuilder<Level237>& t) {
    t.Base<LevelBase>()
        .Field("tvGlow", &Level237::tvGlow)
        .Field("tvColors", &Level237::tvColors)
        .Field("teapot", &Level237::teapot)
        .Field("tray", &Level237::tray)
        .Field("vr1", &Level237::vr1)
        .Field("vr2", &Level237::vr2)
        .Field("cup1", &Level237::cup1)
        .Field("cup2", &Level237::cup2)
        .Field("coffeTable", &Level237::coffeTable)
        .Field("potPos1", &Level237::potPos1)
        .Field("potPos2", &Level237::potPos2)
        .Field("cup1Tea", &Level237::cup1Tea)
        .Field("cup2Tea", &Level237::cup2Tea)
        .Field("trayOncoffeTablePos", &Level237::trayOncoffeTablePos)
        .Field("lioraHead", &Level237::lioraHead)
        .Field("zizurHead", &Level237::zizurHead)
        .Field("liora", &Level237::liora)
        .Field("zizur", &Level237::zizur)
        .Field("teaPouring", &Level237::teaPouring)
        .Field("zizurArmL", &Level237::zizurArmL)
        .Field("zizurArmR", &Level237::zizurArmR)
        .Field("lioraRightArm", &Level237::lioraRightArm)
        .Field("lioraRightElbow", &Level237::lioraRightElbow)
        .Field("lioraLeftArm", &Level237::lioraLeftArm)
        .Field("lioraLeftElbow", &Level237::lioraLeftElbow);
}
ENGINE_REGISTER_COMPONENT(Level237);

void Level237::Start() {
    engine::Ref<Level237> self(this);
    // Pour brings the pot back here after each cup, so it is recorded before any drag.
    firstTeapotPos = CanvasPlace::Of(teapot->transform());
    levels::GlowLoop(tvGlow, tvColors, tvGlow->transform()->localScale().x, 0.5f);
    // A player's arms swing until her set is off.
    arms.Keep({zizurArmL, zizurArmR, lioraRightArm, lioraRightElbow, lioraLeftArm, lioraLeftElbow});
    for (const auto& arm : {zizurArmL, zizurArmR}) arms.Swing(arm, [self] { return !self || self->vr2OK; });
    for (const auto& joint : {lioraRightArm, lioraRightElbow, lioraLeftArm, lioraLeftElbow})
        arms.Swing(joint, [self] { return !self || self->vr1OK; });
    // Each Cup points at a flag inside the level, so its listener must test self before using it.
    // The listeners capture copies, since this array ends with Start.
    const Cup cups[] = {{cup1, &cup1OK, potPos1, cup1Tea, false}, {cup2, &cup2OK, potPos2, cup2Tea, true}};
    for (const Cup& cup : cups)
        cup.trigger->OnTriggerEnter2d.AddListener([self, cup](engine::Collider2D* other) {
            if (self) self->OnCup(cup, other);
        });
    coffeTable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnTable(other);
    });
    // Pairs a set with the head it must leave: vr1 with Liora's, vr2 with Zizur's, matching the
    // flags that stop their arms above.
    const Set sets[] = {{vr1, lioraHead, &vr1OK}, {vr2, zizurHead, &vr2OK}};
    // A set without a TriggerEmitter gets no listener here.
    for (const Set& set : sets)
        if (auto* emitter = set.item->gameObject()->GetComponent<TriggerEmitter>())
            emitter->OnTriggerExit2d.AddListener([self, set](engine::Collider2D* other) {
                if (self) self->OnHeadLeft(set, other);
            });
}

void Level237::OnCup(const Cup& cup, const engine::Collider2D* other) {
    if (!IsObjectOf(other, teapot->gameObject()) || *cup.ok) return;
    engine::Forget(Pour(this, cup), "Level237 pour");
}

// The cup is taken by value so that the coroutine keeps its own copy across the waits.
engine::Task<> Level237::Pour(engine::Ref<Level237> self, Cup cup) {
    engine::Ref<engine::Transform> pot(self->teapot->transform());
    // Ends whatever tween is moving the pot, such as the one from ServeTea, so that it does not
    // pull against the move below.
    engine::Tweens::Kill(pot);
    StopDrag(self->teapot);
    *cup.ok = true;
    cup.trigger->setEnabled(false);
    // With its box off, the pot cannot set off the other cup's trigger on its way to the pouring
    // place and back.
    EnableBox(self->teapot->gameObject(), false);
    engine::DORotate(pot, {0, 0, 36}, 0.5f);
    co_await engine::DOMove(pot, cup.potPos->transform()->position(), 0.5f);
    if (!self) co_return;
    levels::Show(self->teaPouring, true);
    engine::DOFillAmount(self->teaPouring, 1, 0.25f);
    levels::Show(cup.tea, true);
    // The stream fills in 0.25 seconds, so it is full halfway through the 0.5 seconds the tea
    // takes to rise.
    co_await engine::DOScale(cup.tea->transform(), 1, 0.5f);
    if (!self) co_return;
    levels::Hide(self->teaPouring);
    // After the first cup the stream stays full, so a pour into the second shows it at once.
    if (cup.second) self->teaPouring->setFillAmount(0);
    engine::DORotate(pot, {0, 0, 0}, 1);
    co_await engine::DOMove(pot, self->firstTeapotPos.World(), 1);
    if (!self) co_return;
    // Touch and dragging return only when the pot is home and upright, ready for the next cup.
    EnableBox(self->teapot->gameObject(), true);
    self->teapot->Enable();
}

void Level237::OnTable(const engine::Collider2D* other) {
    if (!IsObjectOf(other, tray->gameObject())) return;
    // Must come before the DOMove below, which it would otherwise kill too.
    engine::Tweens::Kill(tray->transform());
    trayOK = true;
    StopDrag(tray);
    engine::DOMove(tray->transform(), trayOncoffeTablePos->transform()->position(), 0.5f);
}

// A set counts once, and only when the tea is served; from then on its release drops it.
void Level237::OnHeadLeft(const Set& set, const engine::Collider2D* other) {
    // A set pulled off before the tea is served is ignored, and has to leave the head's collider
    // again later to count.
    if (!IsObjectOf(other, set.head.get()) || !teaServed() || *set.ok) return;
    *set.ok = true;
    EnableBox(set.head.get(), false);
    engine::Ref<DraggableItem> item = set.item;
    // Shared, because a bool captured by value could not be changed in this lambda and would
    // differ between its copies.
    auto dropped = std::make_shared<bool>(false);
    // Leaving the head only arms the fall: the set stays with the finger until the drag ends.
    item->DragEndedEvent.AddListener([item, dropped] {
        // Disabling the item raises its drag end again: the set falls once.
        if (!item || *dropped) return;
        *dropped = true;
        Drop(item);
    });
}

void Level237::Drop(const engine::Ref<DraggableItem>& set) {
    auto* body = set->gameObject()->GetComponent<engine::Rigidbody2D>();
    if (body) {
        // Comes before the impulses, since only a dynamic body responds to forces.
        body->setBodyType(engine::RigidbodyType2D::Dynamic);
        // A push in a random direction, at most 200 strong, so the sets do not all fall alike.
        body->AddForce(engine::Random::insideUnitCircle() * 200, engine::ForceMode2D::Impulse);
        // Pushing left at a point 50 above the body's position makes the set spin as well as move.
        body->AddForceAtPosition({-150, 0}, body->position() + engine::Vector2{0, 50}, engine::ForceMode2D::Impulse);
    }
    // A solid box can collide and come to rest, where a trigger would pass through.
    if (auto* box = set->gameObject()->GetComponent<engine::BoxCollider2D>()) box->setIsTrigger(false);
    set->Disable();
}

// The set flags go up when a set leaves its head, so the win can come while the player still holds
// the last one. Setting over keeps it to a single win.
void Level237::Update() {
    if (over || !teaServed() || !vr1OK || !vr2OK) return;
    over = true;
    for (const auto& figure : {liora, zizur}) {
        const engine::Vector3 s = figure->transform()->localScale();
        engine::DOScale(figure->transform(), engine::Vector3(-s.x, s.y, s.z), 0.25f);
    }
    Win(3, nullptr);
}

engine::Task<bool> Level237::GetHelp() { return Help(this); }

engine::Task<> Level237::ServeTea(engine::Ref<Level237> self, engine::Ref<TriggerEmitter> cup) {
    co_await engine::DOMove(self->teapot->transform(), cup->transform()->position(), 1);
    if (!self) co_return;
    // Pour needs 0.5 + 0.5 + 1 = 2 seconds from touching the cup to bringing the pot home, so this
    // wait outlasts it.
    co_await engine::Delay(2500);
    if (!self) co_return;
    self->teapot->DragEndedEvent.Invoke();
}

engine::Task<> Level237::PullOff(engine::Ref<Level237> self, engine::Ref<DraggableItem> set) {
    engine::Transform* t = set->transform();
    // Lifting the set clear of the head raises the trigger exit, and OnHeadLeft then adds the
    // listener that the drag end below sets off. The other way round, the set would not fall.
    co_await engine::DOMoveY(t, t->position().y + 200, 1);
    if (!self) co_return;
    set->DragEndedEvent.Invoke();
    co_await engine::Delay(1000);
}

engine::Task<bool> Level237::Help(engine::Ref<Level237> self) {
    if (self->autoHelp) co_return true;
    self->autoHelp = true;
    // These taps are not turned back on, and autoHelp stays set, so help plays the level to its
    // end once.
    for (const auto& item : {self->teapot, self->tray, self->vr1, self->vr2}) levels::TakeTaps(item, false);
    if (!self->cup1OK) {
        co_await ServeTea(self, self->cup1);
        if (!self) co_return false;
    }
    if (!self->cup2OK) {
        co_await ServeTea(self, self->cup2);
        if (!self) co_return false;
    }
    // Cups and tray come before the sets, because OnHeadLeft ignores a set until teaServed()
    // holds.
    if (!self->trayOK) {
        co_await engine::DOMove(self->tray->transform(), self->coffeTable->transform()->position(), 1);
        if (!self) co_return false;
        // Gives OnTable's half-second snap time to finish before a set is lifted.
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->vr1OK) {
        co_await PullOff(self, self->vr1);
        if (!self) co_return false;
    }
    if (!self->vr2OK) {
        co_await PullOff(self, self->vr2);
        if (!self) co_return false;
    }
    co_return true;
}

}  // namespace game
