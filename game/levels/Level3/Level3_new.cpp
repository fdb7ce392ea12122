/*
 * Sets two outcomes against each other: tilting the device rolls the barrel and wins, while
 * dragging the lever onto the lid prises it open and loses. Each outcome has a one-way flag,
 * barrelRolled_ or lidOpened_, and each path tests both before it starts, so whichever comes first
 * shuts out the other. Meanwhile coroutines keep the thugs moving, each round starting the next,
 * until the barrel's collider is switched on. That collider then strikes the thugs through their
 * triggers.
 */
#include "game/levels/Level3/Level3_new.h"

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DeviceMotion.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/Level3/Level3BarrelAnimator.h"
#include "game/services/TutorialConsent.h"

namespace game {
namespace {

// Played once and stopped by a scene change.
void SceneSfx(const engine::AudioClip& clip) { ExtensionMethods::Play(clip, true); }

constexpr float ThrowImpulse = 300;
// Applied 50 above the body's position, this sideways push also turns it: 50 × 150 = 7500
// anticlockwise about that point.
const engine::Vector2 SpinImpulse{-150, 0};
const engine::Vector2 SpinOffset{0, 50};

}  // namespace

void Level3_new::Describe(engine::TypeBuilder<Level3_new>& t) {
    t.Base<LevelBase>()
        .Field("lever", &Level3_new::lever)
        .Field("barrelLid", &Level3_new::barrelLid)
        .Field("thug1", &Level3_new::thug1)
        .Field("thug2", &Level3_new::thug2)
        .Field("dragParent", &Level3_new::dragParent)
        .Field("liora", &Level3_new::liora)
        .Field("thug1Head", &Level3_new::thug1Head)
        .Field("thug2Head", &Level3_new::thug2Head)
        .Field("thug2RightArm", &Level3_new::thug2RightArm)
        .Field("leverTarget", &Level3_new::leverTarget)
        .Field("thug1Shooting", &Level3_new::thug1Shooting)
        .Field("tutorial", &Level3_new::tutorial)
        .Field("thug1Smile", &Level3_new::thug1Smile)
        .Field("thug1Angry", &Level3_new::thug1Angry)
        .Field("thug2Smile", &Level3_new::thug2Smile)
        .Field("thug2Angry", &Level3_new::thug2Angry)
        .Field("barrel", &Level3_new::barrel)
        .Field("barrelCollider", &Level3_new::barrelCollider)
        .Field("pickUp", &Level3_new::pickUp)
        .Field("move", &Level3_new::move)
        .Field("barrelHit", &Level3_new::barrelHit)
        .Field("homurtu_3_1", &Level3_new::homurtu_3_1)
        .Field("homurtu_3_2", &Level3_new::homurtu_3_2)
        .Field("levye_acma", &Level3_new::levye_acma)
        .Field("lioraYakalanma_3", &Level3_new::lioraYakalanma_3)
        .Field("pain", &Level3_new::pain);
}
ENGINE_REGISTER_COMPONENT(Level3_new);

void Level3_new::Start() {
    SetDragStart(lever);
    if (TutorialConsent::IsTutorialsOn()) StartCoroutine(Tutorial());
    // The last argument names the member that holds this coroutine's handle, so that every later
    // round can store its own handle there for OnThugHit to stop.
    thug1HeadShakeCor = StartCoroutine(HeadShake(thug1Head, thug1Smile, -1, &Level3_new::thug1HeadShakeCor));
    thug2HeadShakeCor = StartCoroutine(HeadShake(thug2Head, thug2Smile, 1, &Level3_new::thug2HeadShakeCor));
    StartCoroutine(Thug2ArmShake());
    StartCoroutine(PlaySoundAfter(homurtu_3_1, 1));
    StartCoroutine(PlaySoundAfter(homurtu_3_2, 2));
    engine::Ref<Level3_new> self(this);
    barrelLid->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnLidTrigger(other);
    });
    thug1->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnThugHit(1, other);
    });
    thug2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnThugHit(2, other);
    });
}

// Moves the item under dragParent for the length of a drag and puts it back afterwards. One
// tempParent and tempIndex serve every dragger, so only one drag can be tracked at a time.
void Level3_new::SetDragStart(const engine::Ref<DraggableItem>& dragger) {
    if (!dragger) return;
    engine::Ref<Level3_new> self(this);
    dragger->DragStartedEvent.AddListener([self, dragger] {
        if (!self || !dragger) return;
        if (dragger->gameObject()->name() == "Lever") SceneSfx(self->pickUp);
        engine::Transform* t = dragger->transform();
        self->tempParent = t->parent();
        // Read before SetParent, which changes it. An item at index 3 sits at 0 under dragParent
        // and returns to 3.
        self->tempIndex = t->GetSiblingIndex();
        if (!self->dragParent) return;
        t->SetParent(self->dragParent.get());
        t->SetAsFirstSibling();
    });
    dragger->DragEndedEvent.AddListener([self, dragger] {
        if (!self || !dragger) return;
        if (dragger->gameObject()->name() == "Lever") SceneSfx(self->move);
        // A drag that began before this listener existed has no parent to return to.
        if (!self->tempParent) return;
        engine::Transform* t = dragger->transform();
        // The parent goes first because the index counts among that parent's children.
        t->SetParent(self->tempParent.get());
        t->SetSiblingIndex(self->tempIndex);
        self->tempParent = nullptr;
        self->tempIndex = 0;
    });
}

void Level3_new::Update() {
    // Without this test a device held tilted would roll the barrel and call Win again on each
    // frame.
    if (lidOpened_ || barrelRolled_) return;
    if (DeviceMotion::Acceleration().x > TiltThreshold) RollBarrel();
}

void Level3_new::RollBarrel() {
    barrelRolled_ = true;
    barrelLid->gameObject()->SetActive(false);
    barrel->setEnabled(true);
    // Does two jobs: the barrel can now touch the thugs' triggers, and Rolling() turns true, which
    // ends the idle movements.
    barrelCollider->setEnabled(true);
    Win(3, nullptr);
}

// Reads the collider and not barrelRolled_, so the collider has to start disabled or the thugs
// would never move. A missing collider counts as not rolling.
bool Level3_new::Rolling() const { return barrelCollider && barrelCollider->enabled(); }

void Level3_new::OnThugHit(int thug, engine::Collider2D* other) {
    if (!other || !barrelCollider || other->gameObject() != barrelCollider->gameObject()) return;
    // A reference to the slot, because HeadShake replaces its handle each round and only the
    // latest one can still be stopped.
    engine::Coroutine& cor = thug == 1 ? thug1HeadShakeCor : thug2HeadShakeCor;
    StopCoroutine(cor);
    const engine::Ref<TriggerEmitter>& emitter = thug == 1 ? thug1 : thug2;
    if (auto* animator = emitter->GetComponent<engine::Animator>()) animator->setEnabled(true);
    SceneSfx(barrelHit);
    // Only the first thug cries out, so a barrel that hits both gives one cry.
    if (thug == 1) StartCoroutine(PlaySoundAfter(pain, 0.1f));
}

void Level3_new::OnLidTrigger(engine::Collider2D* other) {
    if (lidOpened_ || barrelRolled_ || !other || !lever || other->gameObject() != lever->gameObject()) return;
    engine::Forget(PriseLid(this), "Level3_new lid");
}

engine::Task<> Level3_new::PriseLid(engine::Ref<Level3_new> self) {
    // Set before the first wait, so another contact while the lever is moving can't start a second
    // run.
    self->lidOpened_ = true;
    self->lever->setEnabled(false);
    engine::Transform* lv = self->lever->transform();
    // Ends any tween still moving the lever, which would otherwise pull against the sequence
    // below.
    engine::Tweens::Kill(lv);
    engine::Sequence sequence = engine::Tweens::Sequence();
    // The steps run one after another: 0.15 + 0.25 + 0.25 + 0.2 = 0.85 seconds until the lever and
    // lid are thrown. The loss follows a second later, at about 1.85.
    sequence.Append(engine::DOMove(lv, self->leverTarget->position(), 0.15f).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOScale(lv, engine::Vector3(-1, 1, 1), 0.25f))
        .Append(engine::DOScale(lv, engine::Vector3(-1, 1, 1), 0.25f))
        .Append(engine::DORotate(lv, engine::Vector3(0, 0, -30), 0.2f).OnStart([clip = self->levye_acma] { SceneSfx(clip); }));
    co_await sequence;
    if (!self) co_return;
    ThrowItem(self->lever->GetComponent<engine::Rigidbody2D>());
    ThrowItem(self->barrelLid->GetComponent<engine::Rigidbody2D>());
    if (self->liora) engine::DOScaleY(self->liora, 0.7f, 1);
    LioraAnim::PlayFace_(LioraAnim::AnimFace::korkma);
    SceneSfx(self->lioraYakalanma_3);
    co_await engine::Delay(1000);
    if (!self) co_return;
    ExtensionMethods::ReplaceWith(self->thug1->gameObject(), self->thug1Shooting);
    ExtensionMethods::ReplaceWith(self->thug1Smile, self->thug1Angry);
    ExtensionMethods::ReplaceWith(self->thug2Smile, self->thug2Angry);
    self->Lose(nullptr);
}

void Level3_new::ThrowItem(engine::Rigidbody2D* body) {
    if (!body) return;
    // A kinematic body ignores forces, so this has to come before the impulses. With its trigger
    // setting off, the box collides as a solid.
    body->setIsKinematic(false);
    if (auto* box = body->GetComponent<engine::BoxCollider2D>()) box->setIsTrigger(false);
    // A random point in the unit circle gives both direction and strength, so the impulse is
    // anywhere from 0 to 300.
    body->AddForce(engine::Random::insideUnitCircle() * ThrowImpulse, engine::ForceMode2D::Impulse);
    engine::Vector3 at = body->transform()->position();
    body->AddForceAtPosition(SpinImpulse, engine::Vector2(at.x, at.y) + SpinOffset, engine::ForceMode2D::Impulse);
}

// Plays one round of the head and face movement, then starts the next as a new coroutine.
// direction mirrors the tilt: -10 degrees for the first thug, 10 for the second.
engine::Routine Level3_new::HeadShake(engine::Ref<engine::Transform> head, engine::Ref<engine::GameObject> face,
                                      int direction, RoutineSlot cor) {
    if (Rolling()) co_return;
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(2, 5)));
    if (Rolling() || !head || !face) co_return;
    engine::Ref<Level3_new> self(this);
    engine::DOLocalRotate(head, engine::Vector3(0, 0, 10.0f * direction), 0.5f).OnComplete([self, head] {
        if (self && head && !self->Rolling()) engine::DOLocalRotate(head, engine::Vector3(0, 0, 0), 0.5f);
    });
    engine::Transform* faceT = face->transform();
    // Each round takes the current place as the rest position. That holds because the face is back
    // after 0.5 + 0.5 seconds, while the next round waits at least 2; a wait under a second would
    // let the face drift.
    engine::Vector3 rest = faceT->localPosition();
    float spread = thug1Smile->transform()->position().x - thug2Smile->transform()->position().x;
    // The jitter is at most a tenth of the distance between the two faces: 0.4 if they are 4
    // apart.
    engine::Vector2 jitter = engine::Random::insideUnitCircle() * 0.1f * spread;
    engine::DOLocalMove(faceT, engine::Vector3(rest.x + jitter.x, rest.y + jitter.y, rest.z), 0.5f)
        .OnComplete([face, rest] {
            if (face) engine::DOLocalMove(face->transform(), rest, 0.5f);
        });
    this->*cor = StartCoroutine(HeadShake(head, face, direction, cor));
}

engine::Routine Level3_new::Thug2ArmShake() {
    if (Rolling()) co_return;
    co_await engine::WaitForSeconds(engine::Random::Range(1.0f, 2.0f));
    if (Rolling() || !thug2RightArm) co_return;
    // The arm isn't brought back to rest; each round swings it from wherever it is to a new angle
    // between -60 and -25 degrees.
    engine::DOLocalRotate(thug2RightArm, engine::Vector3(0, 0, engine::Random::Range(-60.0f, -25.0f)),
                          engine::Random::Range(1.0f, 2.0f));
    co_await engine::NextFrame();
    if (!Rolling()) StartCoroutine(Thug2ArmShake());
}

engine::Routine Level3_new::Tutorial() {
    co_await engine::WaitForSeconds(TutorialDelay);
    // A player who settles the level within the delay never sees the hint. If the barrel has
    // already rolled, the wait below ends at once.
    if (!barrelRolled_ && !lidOpened_ && tutorial) tutorial->SetActive(true);
    auto rolled = [this] { return barrelRolled_; };
    co_await engine::WaitUntil(rolled);
    if (tutorial) tutorial->SetActive(false);
}

// The clip is taken by value because the coroutine goes on after the caller's expression has
// ended.
engine::Routine Level3_new::PlaySoundAfter(engine::AudioClip clip, float interval) {
    co_await engine::WaitForSeconds(interval);
    SceneSfx(clip);
}

engine::Task<bool> Level3_new::GetHelp() { return Help(this); }

// Wins directly by rolling the barrel, with no tilt needed. It returns false once either outcome
// has begun, so help can't undo an opened lid.
engine::Task<bool> Level3_new::Help(engine::Ref<Level3_new> self) {
    if (self->barrelRolled_ || self->lidOpened_) co_return false;
    self->RollBarrel();
    co_await engine::Delay(1000);
    co_return true;
}

}  // namespace game
