/*
 * Runs a chase whose state lives in a few flags that Update reads every frame. Until the hat is
 * on, the monster steers at Kenzo; afterwards it keeps a straight line, and allDone stops it for
 * good. Drops, taps and trigger contacts change those flags, and Res restores the start from
 * places recorded in Start.
 */
#include "game/families/bonus/Bonus2.h"

#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/families/bonus/BonusRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

namespace {
// Both triggers may be touched by other colliders, so contacts without the Enemy tag, and null
// ones, are ignored.
bool IsEnemy(const engine::Collider2D* other) { return other && other->gameObject()->CompareTag("Enemy"); }
}  // namespace

void Bonus2::Describe(engine::TypeBuilder<Bonus2>& t) {
    t.Base<LevelBase>()
        .Field("kurtSound", &Bonus2::kurtSound)
        .Field("move", &Bonus2::move)
        .Field("releaseYerlesme", &Bonus2::releaseYerlesme)
        .Field("fall", &Bonus2::fall)
        .Field("kenzo", &Bonus2::kenzo)
        .Field("kenzoPos", &Bonus2::kenzoPos)
        .Field("monster", &Bonus2::monster)
        .Field("monsterHat", &Bonus2::monsterHat)
        .Field("hat", &Bonus2::hat)
        .Field("border", &Bonus2::border)
        .Field("kenzoFaces", &Bonus2::kenzoFaces);
}
ENGINE_REGISTER_COMPONENT(Bonus2);

void Bonus2::Start() {
    Sfx(kurtSound);
    // Recorded before anything has moved; Res reads these places back to restart the chase.
    monsterPs = CanvasPlace::Of(monster.get());
    hatSp = CanvasPlace::Of(hat->transform());
    engine::Ref<Bonus2> self(this);
    if (auto* button = kenzo->GetComponent<ButtonExtended>())
        button->onPress.AddListener([self] {
            if (self) self->Move();
        });
    kenzo->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Caught(other);
    });
    border->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Fall(other);
    });
    hat->DragEndedEvent.AddListener([self] {
        if (self) self->HatDropped();
    });
}

void Bonus2::Update() {
    if (allDone) return;
    float step = speed * engine::Time::deltaTime();
    if (hatDone) {
        monster->setPosition(monster->position() + engine::Vector3(-step, 0, 0));
    } else {
        engine::Vector3 to = kenzo->transform()->position() - monster->position();
        float length = to.magnitude();
        // Scaling by step / length gives a move of exactly one step: at distance 200 with a step
        // of 0.5, the factor is 0.0025. The length check avoids dividing by zero when the two
        // positions coincide.
        if (length > 0.00001f) monster->setPosition(monster->position() + to * (step / length));
    }
    // Raised after the move, so the first frame still uses 30; after 200 frames the speed is 60.
    speed += SpeedStep;
}

void Bonus2::Move() {
    // Taps during the 1 s move are dropped, since the place test below only makes sense while
    // Kenzo stands still.
    if (kenzoMoving) return;
    kenzoMoving = true;
    engine::Transform* k = kenzo->transform();
    // Any position other than place 0 counts as the second one, so Kenzo is then sent to place 0.
    bool atFirst = k->position() == kenzoPos.at(0)->position();
    engine::Ref<Bonus2> self(this);
    engine::DOMove(k, (atFirst ? kenzoPos.at(1) : kenzoPos.at(0))->position(), 1).SetId(this).OnComplete([self] {
        if (self) self->kenzoMoving = false;
    });
    Sfx(move);
}

void Bonus2::HatDropped() {
    engine::Vector3 d = hat->transform()->position() - monsterHat->position();
    // A drop 100 or more away on either axis changes nothing here, and the monster keeps chasing.
    if (std::abs(d.x) >= 100 || std::abs(d.y) >= 100) return;
    hat->gameObject()->SetActive(false);
    monsterHat->gameObject()->SetActive(true);
    hatDone = true;
    Sfx(releaseYerlesme);
}

void Bonus2::Caught(engine::Collider2D* other) {
    if (!IsEnemy(other)) return;
    engine::Ref<Bonus2> self(this);
    bonus::WrongMove(*this, 1, [self] {
        if (self) self->Res();
    });
}

void Bonus2::Fall(engine::Collider2D* other) {
    if (!IsEnemy(other)) return;
    // Stops Update from moving the monster, which would otherwise fight the fall tween below.
    allDone = true;
    engine::DORotate(monster, engine::Vector3(0, 0, 90), 1).SetId(this);
    // Relative, so the monster drops 1400 from wherever it crossed the border.
    engine::DOMoveY(monster, -1400, 1.7f).SetRelative().SetId(this);
    ExtensionMethods::ReplaceWith(kenzoFaces.at(0), kenzoFaces.at(1));
    Win(1.5f, nullptr);
    Sfx(fall);
}

void Bonus2::Res() {
    kenzo->transform()->setPosition(kenzoPos.at(0)->position());
    engine::Vector3 m = monsterPs.World(), h = hatSp.World();
    monster->setPosition({m.x, m.y, 0});
    hat->transform()->setPosition({h.x, h.y, 0});
    // Back under Kenzo, the hat travels with him again when he dodges.
    hat->transform()->SetParent(kenzo->transform());
    hat->gameObject()->SetActive(true);
    monsterHat->gameObject()->SetActive(false);
    // Returns Update to the chasing branch; the speed must drop too, or the new chase would open
    // at the pace of the last one.
    hatDone = false;
    speed = StartSpeed;
}

engine::Task<bool> Bonus2::GetHelp() { return bonus::SkipAsHelp(); }

}  // namespace game
