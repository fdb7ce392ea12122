/*
 * Drives the mouse, the wand and the closing chase with coroutines and chained tweens. The mouse
 * wanders around a current point, which contact with the trap replaces by another. Each of three
 * things touching the wand tip sets its own flag, and the third starts the conjuring, whose last
 * step runs the chase and the win. The wander routine's handle is kept in mouseCor, because both
 * the flight from the trap and the chase must stop it before they move the mouse themselves.
 */
#include "game/families/wizard/Borrick_2.h"

#include "engine/io/Application.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/families/wizard/WizardSeries.h"

namespace game {

using levels::Sfx;

void Borrick_2::Describe(engine::TypeBuilder<Borrick_2>& t) {
    t.Base<LevelBase>()
        .Field("mouse", &Borrick_2::mouse)
        .Field("wandTip", &Borrick_2::wandTip)
        .Field("mouseFleePoints", &Borrick_2::mouseFleePoints)
        .Field("wandGlow", &Borrick_2::wandGlow)
        .Field("trap", &Borrick_2::trap)
        .Field("potion", &Borrick_2::potion)
        .Field("rope", &Borrick_2::rope)
        .Field("fishBone", &Borrick_2::fishBone)
        .Field("catGlow", &Borrick_2::catGlow)
        .Field("dragParent", &Borrick_2::dragParent)
        .Field("spellBall", &Borrick_2::spellBall)
        .Field("bubbles", &Borrick_2::bubbles)
        .Field("crystal", &Borrick_2::crystal)
        .Field("poof", &Borrick_2::poof)
        .Field("angryCat", &Borrick_2::angryCat);
}
ENGINE_REGISTER_COMPONENT(Borrick_2);

void Borrick_2::Start() {
    for (auto* item : {&trap, &potion, &rope, &fishBone}) wizard::DragToFront(*item, dragParent);
    // Point 0 matches the initial currentFleePointIndex of 0, so the first flight leads to a
    // different point.
    currentMouseFleePoint = mouseFleePoints.at(0)->transform()->position();
    mouseCor = StartCoroutine(MouseWander());
    engine::Ref<Borrick_2> self(this);
    mouse->OnTriggerStay2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnTrapContact(other);
    });
    wandTip->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnWandContact(other);
    });
    // Has to be stored before the bubble routine starts, which puts the bubbles back here at the
    // start of each round.
    firstbubblePosition = CanvasPlace::Of(bubbles->transform());
    StartCoroutine(BubbleAnimation());
}

// One round of wandering: pause, step to a random spot near the current point, pause, then start
// the next round as a new coroutine. mouseCor is replaced each time, so it refers to the round
// that is running.
engine::Routine Borrick_2::MouseWander() {
    co_await engine::WaitForSeconds(1);
    // The spot lies within 5% of the screen width of the point; on a screen 1000 wide that is up
    // to 50 in x and y together.
    engine::Vector2 jitter = engine::Random::insideUnitCircle() * (0.05f * static_cast<float>(engine::Screen::width()));
    engine::Vector3 target(currentMouseFleePoint.x + jitter.x, currentMouseFleePoint.y + jitter.y, currentMouseFleePoint.z);
    engine::Transform* m = mouse->transform();
    // A negative x scale mirrors the mouse, which makes it face left when the target is to its
    // left.
    m->setLocalScale(target.x - m->position().x < 0 ? engine::Vector3(-1, 1, 1) : engine::Vector3(1, 1, 1));
    co_await engine::DOMove(m, target, engine::Random::Range(0.25f, 0.75f)).SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(0.5f);
    mouseCor = StartCoroutine(MouseWander());
}

// Sends the mouse to another point when the trap touches it. Once all three things are in the wand
// the trap has no effect, so it can't disturb the conjuring.
void Borrick_2::OnTrapContact(engine::Collider2D* other) {
    if (!other || other->gameObject() != trap->gameObject()) return;
    if (ropeOK && fishboneOK && potionOK) return;
    // The emitter is switched off for the flight and on again at its end, as stay contacts would
    // otherwise keep coming while the mouse is still near the trap.
    mouse->setEnabled(false);
    StopCoroutine(mouseCor);
    RandomFleePoint();
    engine::Transform* m = mouse->transform();
    // Stopping the coroutine prevents further rounds, while this ends a wander step already under
    // way, which would compete with the flight for the mouse's position.
    engine::Tweens::Kill(m);
    m->setLocalScale(currentMouseFleePoint.x > m->position().x ? engine::Vector3(1, 1, 1) : engine::Vector3(-1, 1, 1));
    engine::Ref<Borrick_2> self(this);
    engine::DOMove(m, currentMouseFleePoint, 0.25f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        self->mouseCor = self->StartCoroutine(self->MouseWander());
        self->mouse->setEnabled(true);
    });
}

// Picks among the points other than the current one, so the mouse really leaves: at index 1 of
// three points the choice is between 0 and 2.
void Borrick_2::RandomFleePoint() {
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(mouseFleePoints.size()); ++i)
        if (i != currentFleePointIndex) candidates.push_back(i);
    // With a single point there is nowhere else to go, and the current point stays as it is.
    if (candidates.empty()) return;
    currentFleePointIndex = candidates.at(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size()))));
    currentMouseFleePoint = mouseFleePoints.at(static_cast<size_t>(currentFleePointIndex))->transform()->position();
}

// Takes the things in any order, each once, because its flag blocks a repeated contact. A null
// collider matches none of them.
void Borrick_2::OnWandContact(engine::Collider2D* other) {
    engine::GameObject* entering = other ? other->gameObject() : nullptr;
    if (entering == potion->gameObject() && !potionOK) TakeIn(potion, potionOK);
    else if (entering == fishBone->gameObject() && !fishboneOK) TakeIn(fishBone, fishboneOK);
    else if (entering == rope->gameObject() && !ropeOK) TakeIn(rope, ropeOK);
    if (potionOK && ropeOK && fishboneOK && !conjured_) Conjure();
}

// The flag comes in by reference and is set at once, before the animation, so a further contact
// during the shrinking isn't counted as new.
void Borrick_2::TakeIn(const engine::Ref<DraggableItem>& thing, bool& ok) {
    Sfx(crystal);
    ok = true;
    wizard::SwitchOff(thing);
    engine::Transform* t = thing->transform();
    engine::DOMove(t, wandTip->transform()->position(), 0.3f);
    engine::Sequence shrink = engine::Tweens::Sequence();
    // From scale 1 the thing swells to 2 in 0.15 s and shrinks to 0 in 0.25 s; the move to the tip
    // ends at 0.3 s, before it has vanished.
    shrink.Append(engine::DOScale(t, t->localScale().x * 2, 0.15f)).Append(engine::DOScale(t, 0.0f, 0.25f));
}

// A chain in which each step starts when the one before completes: the wand glow swells and
// settles (0.4 s), the ball grows (0.25 s) and flies to the cat (0.5 s), and the cat swells and
// settles (0.4 s). The chase therefore begins about 1.55 s after the third thing. Each callback
// tests the level first, as it may be gone by then.
void Borrick_2::Conjure() {
    conjured_ = true;
    engine::Ref<Borrick_2> self(this);
    wandGlow->gameObject()->SetActive(true);
    engine::Transform* glow = wandGlow->transform();
    // Starts from zero so that the glow grows out of the tip instead of appearing at full size.
    glow->setLocalScale(engine::Vector3(0, 0, 0));
    engine::DOScale(glow, 1.25f, 0.15f).OnComplete([self] {
        if (!self) return;
        engine::DOScale(self->wandGlow->transform(), 1.0f, 0.25f).OnComplete([self] {
            if (!self) return;
            self->spellBall->SetActive(true);
            engine::DOScale(self->spellBall->transform(), 1.0f, 0.25f).OnComplete([self] {
                if (!self) return;
                engine::DOMove(self->spellBall->transform(), self->catGlow->transform()->position(), 0.5f)
                    .SetEase(engine::Ease::OutCubic)
                    .OnComplete([self] {
                        if (!self) return;
                        self->spellBall->SetActive(false);
                        Sfx(self->poof);
                        engine::DOScale(self->catGlow->transform(), 1.25f, 0.15f).OnComplete([self] {
                            if (!self) return;
                            engine::DOScale(self->catGlow->transform(), 1.0f, 0.25f).OnComplete([self] {
                                if (!self) return;
                                // Only the image component is switched off; the object stays
                                // active, since RunMouseRun still has to move it.
                                self->catGlow->setEnabled(false);
                                self->StartCoroutine(self->RunMouseRun());
                            });
                        });
                    });
            });
        });
    });
}

// The closing run: the mouse hops in place, turns left and runs, with the cat behind it.
engine::Routine Borrick_2::RunMouseRun() {
    StopCoroutine(mouseCor);
    engine::Vector3 offset = mouseFleePoints.at(1)->transform()->position() - mouseFleePoints.at(0)->transform()->position();
    // Without the height difference, d is the spacing of the first two points and the unit for the
    // whole run. With d = 200 the hop is 70 high and the run 600 long.
    offset.y = 0;
    float d = offset.magnitude();
    engine::Transform* m = mouse->transform();
    engine::Tweens::Kill(m);
    co_await engine::DOMoveY(m, m->position().y + 0.35f * d, 0.25f);
    // The height is read again after the upward move has finished, so the same amount down brings
    // the mouse back to where it started.
    co_await engine::DOMoveY(m, m->position().y - 0.35f * d, 0.25f).SetEase(engine::Ease::InSine);
    m->setLocalScale(engine::Vector3(-1, 1, 1));
    engine::DOMoveX(m, m->position().x - 3 * d, 0.5f).SetEase(engine::Ease::Linear);
    Sfx(angryCat);
    engine::Transform* cat = catGlow->transform();
    // Same distance and duration as the mouse's run, so the gap between the two stays constant.
    engine::DOMoveX(cat, cat->position().x - 3 * d, 0.5f).SetEase(engine::Ease::Linear);
    // The two runs aren't awaited: the win is reported one frame after they start, while they are
    // still playing.
    co_await engine::NextFrame();
    Win(nullptr);
}

// Loops without end. Each round restores the full colour and the start place, then fades and
// drifts for the same 3 seconds, so the jump back happens while the bubbles are invisible.
engine::Routine Borrick_2::BubbleAnimation() {
    while (true) {
        bubbles->setColor(engine::Color::white());
        engine::Transform* b = bubbles->transform();
        b->setPosition(firstbubblePosition.World());
        // Measured anew each round, so the drift follows a potion that has been dragged elsewhere.
        // The bubbles go half the way in y and z and keep their x: a potion 200 below gives a
        // drift of 100 down.
        engine::Vector3 toPotion = potion->transform()->position() - b->position();
        engine::DOFade(bubbles, 0, 3);
        co_await engine::DOMove(b, engine::Vector3(0, toPotion.y / 2, toPotion.z / 2), 3).SetRelative();
    }
}

engine::Task<bool> Borrick_2::GetHelp() { return Help(this); }

// Carries each thing not yet taken in to the wand tip, where the contact does the rest through
// OnWandContact. The flags are read just before each move, so a thing the player delivers in the
// meantime is skipped.
engine::Task<bool> Borrick_2::Help(engine::Ref<Borrick_2> self) {
    if (!self->potionOK) {
        co_await wizard::HelpMove(self->potion, self->wandTip->transform()->position());
        co_await engine::Delay(500);
    }
    // The level can disappear during an await, so the reference is tested again before its fields
    // are read.
    if (self && !self->ropeOK) {
        co_await wizard::HelpMove(self->rope, self->wandTip->transform()->position());
        co_await engine::Delay(500);
    }
    if (self && !self->fishboneOK) co_await wizard::HelpMove(self->fishBone, self->wandTip->transform()->position());
    co_return true;
}

}  // namespace game
