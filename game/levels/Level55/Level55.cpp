/*
 * Casts spells on a timer from a fixed point and ends the level by what they touch first. Start
 * launches the CreateSpell loop, whose Cast builds a spell, hooks its trigger to SpellHit and
 * sends it flying. SpellHit then leads to KnockedDown (lost), to the first crack, or to BreakGlass
 * (won). The shared flag `over` ends the casting loop and makes help refuse. Update runs beside
 * all this and only fits Liora's size and facing to where she has been dragged.
 */
#include "game/levels/Level55/Level55.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/util/TweenHelpers.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// With the interval below, spells leave 3.5, 6.5, 9.5 s and so on after Start.
constexpr float kFirstSpellDelay = 3.5f;
constexpr float kSpellInterval = 3;
// How far along its aim a spell is sent.
constexpr float kSpellReach = 5000;

}  // namespace

void Level55::Describe(engine::TypeBuilder<Level55>& t) {
    // spellsCast_ is not registered: it is run-time state, counted up from 0 by Cast.
    t.Base<LevelBase>()
        .Field("appear", &Level55::appear)
        .Field("camKirilma", &Level55::camKirilma)
        .Field("camaİlkVurus", &Level55::camaİlkVurus)
        .Field("spellSesi", &Level55::spellSesi)
        .Field("crack", &Level55::crack)
        .Field("disableItems", &Level55::disableItems)
        .Field("enableItems", &Level55::enableItems)
        .Field("spellPos", &Level55::spellPos)
        .Field("spellTarget", &Level55::spellTarget)
        .Field("spellPrefab", &Level55::spellPrefab)
        .Field("liora", &Level55::liora)
        .Field("gem", &Level55::gem)
        .Field("gemTarget", &Level55::gemTarget)
        .Field("spellSpeed", &Level55::spellSpeed)
        .Field("lastLioraPos", &Level55::lastLioraPos);
}
ENGINE_REGISTER_COMPONENT(Level55);

void Level55::Awake() {
    // Seeds the position Update compares with, so the first frame does not read as a move and turn
    // her.
    if (liora) lastLioraPos = liora->anchoredPosition();
}

void Level55::Start() {
    engine::Ref<Level55> self(this);
    if (auto* drag = liora->GetComponent<DraggableItem>()) {
        drag->DragStartedEvent.AddListener([] { LioraAnim::Run(); });
        drag->DragEndedEvent.AddListener([self] {
            // A drag that ends after the level is decided must not replace the falling animation
            // with the idle one.
            if (self && !self->over) LioraAnim::Idle();
        });
    }
    ExtensionMethods::WaitAndDo(self, kFirstSpellDelay,
                                [self] { engine::Forget(CreateSpell(self), "Level55 spells"); });
}

// The depth: nearer the bottom she is bigger; she faces the way she moves.
void Level55::Update() {
    const engine::Vector2 p = liora->anchoredPosition();
    const float s = ExtensionMethods::MapClampedInverse(p.y, kNearY, kFarY, 0.25f, 0.5f);
    liora->setLocalScale({s, s, s});
    // An equal x changes nothing, so standing still or moving straight up or down keeps her last
    // facing.
    if (p.x > lastLioraPos.x) LioraAnim::TurnRight_();
    else if (p.x < lastLioraPos.x) LioraAnim::TurnLeft_();
    lastLioraPos = p;
}

// `over` is read before each cast, not during the wait: a level decided in the 3 s pause ends the
// loop without another spell. The handle is tested again as well, because the level may be gone
// after the wait.
engine::Task<> Level55::CreateSpell(engine::Ref<Level55> self) {
    while (self && !self->over) {
        self->Cast();
        co_await ExtensionMethods::WaitAsync(self.get(), kSpellInterval);
    }
}

void Level55::Cast() {
    levels::Sfx(spellSesi);
    ++spellsCast_;
    engine::GameObject* spell = engine::Instantiate(spellPrefab->gameObject(), transform(), false);
    // The start position must be set before the aim is worked out further down, which reads the
    // spell's anchored position.
    spell->transform()->setPosition(spellPos->position());
    spell->transform()->setRotation(engine::Quaternion::identity());
    spell->SetActive(true);
    // The spell grows from nothing to full size in 0.5 s while it is already on its way.
    spell->transform()->setLocalScale({0, 0, 0});
    engine::DOScale(spell->transform(), 1.f, 0.5f);

    engine::Ref<Level55> self(this);
    engine::Ref<engine::GameObject> spellRef(spell);
    if (auto* emitter = spell->GetComponent<TriggerEmitter>()) {
        // The listener holds handles to both the level and this spell, so a contact can be ignored
        // once the level is gone and SpellHit knows which spell to remove.
        emitter->OnTriggerEnter2d.AddListener([self, spellRef](engine::Collider2D* other) {
            if (self) self->SpellHit(spellRef, other);
        });
    }

    engine::RectTransform* rect = spell->rectTransform();
    const engine::Vector2 v = spellTarget->anchoredPosition() - rect->anchoredPosition();
    const float length = v.magnitude();
    // Reduces the aim to length 1, with a zero vector instead of a division by zero when the spell
    // starts on its target. For v = (300, 400) the length is 500, d is (0.6, 0.8) and e is (3000,
    // 4000).
    const engine::Vector2 d = length > 0.00001f ? v / length : engine::Vector2{};
    const engine::Vector2 e = d * kSpellReach;
    levels::PointRightAlong(rect, e);
    // Speed-based, so spellSpeed is units per second and not a duration. The id is the level
    // itself, which lets one Kill(this) stop the flights of all spells in the air.
    engine::DOAnchorPos(engine::Ref<engine::RectTransform>(rect), e, spellSpeed).SetSpeedBased().SetId(this);
}

// Does not look at `over`: once everything stands still no new contact comes.
void Level55::SpellHit(engine::Ref<engine::GameObject> spell, engine::Collider2D* other) {
    if (!other) return;
    if (other->gameObject() == liora->gameObject()) {
        KnockedDown();
    } else if (levels::Named(other, "trig")) {
        // The crack's visibility is the only record of the first hit: hidden means this spell
        // cracks the glass, shown means it breaks it. Hiding or showing the crack elsewhere would
        // change how many hits are needed.
        if (!levels::Shown(crack)) {
            levels::Sfx(camaİlkVurus);
            if (spell) engine::Destroy(spell.get());
            levels::Show(crack, true);
        } else {
            BreakGlass(spell);
        }
    }
}

// The spell that hit her stays where it stopped.
void Level55::KnockedDown() {
    // Set before the drag is disabled, so that if this ends a drag, the listener from Start leaves
    // the fall animation alone.
    over = true;
    engine::Tweens::Kill(this);
    if (auto* drag = liora->GetComponent<DraggableItem>()) drag->Disable();
    LioraAnim::PlayAnim_(LioraAnim::Anim::fall);
    Lose(1, nullptr);
}

void Level55::BreakGlass(engine::Ref<engine::GameObject> spell) {
    levels::Sfx(camKirilma);
    if (spell) engine::Destroy(spell.get());
    over = true;
    // Called directly because the drag-end listener no longer does it once `over` is set.
    LioraAnim::Idle();
    engine::Tweens::Kill(this);
    if (auto* drag = liora->GetComponent<DraggableItem>()) drag->Disable();

    levels::Sfx(appear);
    // An anchored position is relative to the parent, so the gem changes parent before it is sent
    // to one.
    gem->SetParent(transform(), true);
    TweenHelpers::JumpAnchorPos2(gem, gemTarget->anchoredPosition(), 250, 1);
    const engine::Vector3 e = gemTarget->localEulerAngles();
    engine::DORotate(gem,
                     {ExtensionMethods::ClampAngle0360(e.x), ExtensionMethods::ClampAngle0360(e.y),
                      ExtensionMethods::ClampAngle0360(e.z)},
                     1);

    levels::Show(crack, false);
    for (const auto& item : disableItems) levels::Show(item, false);
    for (const auto& item : enableItems) levels::Show(item, true);
    Win(3, nullptr);
}

engine::Task<bool> Level55::GetHelp() {
    if (over) co_return false;
    // Ends the casting loop at its next test and makes a further call return false.
    over = true;
    SceneTransitionManager::OpenEndLevelScene(true);
    co_return true;
}

}  // namespace game
