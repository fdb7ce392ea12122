/*
 * Plays a chain of three hands, each described by a Stage that names the word that beats it and
 * the hand that follows. The horn steps index through the player's shapes, while contact with a
 * hand goes to Dropped, which compares names. A match runs Beaten, which swaps in the next hand
 * or, when there is none, wins. A mismatch sends the hand at Liora and loses. Help plays through
 * the same contact path by moving the shapes itself.
 */
#include "game/levels/Level155/Level155.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/SceneTweens.h"

namespace game {

void Level155::Describe(engine::TypeBuilder<Level155>& t) {
    t.Base<LevelBase>()
        .Field("lokiLaugh", &Level155::lokiLaugh)
        .Field("lioraNo", &Level155::lioraNo)
        .Field("flipon", &Level155::flipon)
        .Field("makas", &Level155::makas)
        .Field("disappearFly", &Level155::disappearFly)
        .Field("boing", &Level155::boing)
        .Field("belirme", &Level155::belirme)
        .Field("zelvoHorn", &Level155::zelvoHorn)
        .Field("yellows", &Level155::yellows)
        .Field("scissorsGreen", &Level155::scissorsGreen)
        .Field("rockGreen", &Level155::rockGreen)
        .Field("paperGreen", &Level155::paperGreen)
        .Field("liora", &Level155::liora)
        .Field("loki", &Level155::loki)
        .Field("index", &Level155::index);
}
ENGINE_REGISTER_COMPONENT(Level155);

void Level155::Start() {
    engine::Ref<Level155> self(this);
    levels::Sfx(lokiLaugh);
    // The second argument is a delay, so her answer starts when the laugh ends.
    ExtensionMethods::Play(lioraNo, lokiLaugh.length());
    zelvoHorn->onPress.AddListener([self] {
        if (self) self->NextShape();
    });
    const Stage stages[] = {{scissorsGreen, "rock", rockGreen, true},
                            {rockGreen, "paper", paperGreen, false},
                            {paperGreen, "scissors", {}, false}};
    // Each listener captures its own copy of the stage, because the array is gone once Start
    // returns.
    for (const Stage& stage : stages)
        stage.hand->OnTriggerEnter2d.AddListener([self, stage](engine::Collider2D* other) {
            if (self && other) self->Dropped(stage, other);
        });
    levels::Show(scissorsGreen, true);
}

void Level155::NextShape() {
    const int count = static_cast<int>(yellows.size());
    if (index == -1) {
        levels::Show(yellows.at(0), true);
        index = 0;
    } else {
        // Steps round the list: with three shapes, index 0 goes to 1, 1 to 2 and 2 back to 0.
        // Beaten hides a shape without touching index, so after rock (1) has won, the next press
        // brings scissors (2).
        const int next = index + 1 < count ? index + 1 : 0;
        // A shape still in the finger goes back to its start before it is put away.
        auto& shown = yellows.at(index);
        shown->dragging = false;
        shown->ResetPosition();
        ExtensionMethods::ReplaceWith(shown->gameObject(), yellows.at(next)->gameObject());
        index = next;
    }
    levels::Sfx(flipon);
}

void Level155::Dropped(const Stage& stage, engine::Collider2D* other) {
    engine::Ref<engine::GameObject> shape(other->gameObject());
    // The word may stand anywhere in the object's name. An object without it counts as a losing
    // shape, so renaming the shapes in the scene changes the rules.
    if (shape->name().find(stage.beatenBy) != std::string::npos) {
        engine::Forget(Beaten(stage, shape), "Level155 beaten");
        return;
    }
    shape->SetActive(false);
    FlyAtLiora(stage);
    Lose(2, nullptr);
}

// The stage is taken by value because a coroutine keeps its own copy of such parameters across the
// waits; a reference would depend on the caller's object living that long.
engine::Task<> Level155::Beaten(Stage stage, engine::Ref<engine::GameObject> shape) {
    if (auto* drag = shape->GetComponent<DraggableItem>()) drag->dragging = false;
    engine::DOPunchScale(shape->transform(), {0.1f, 0.1f, 0}, 0.5f, 10, 1);
    // A stage without a successor is the paper hand, beaten by scissors, hence the cutting sound.
    if (!stage.next) levels::Sfx(makas);
    co_await engine::Delay(400);
    engine::DOShakePosition(loki, 0.5f, 10, 10, 90, false, true);
    levels::Sfx(boing);
    co_await engine::Delay(700);
    if (stage.next) {
        ExtensionMethods::ReplaceWith(stage.hand->gameObject(), stage.next->gameObject());
        engine::Transform* next = stage.next->transform();
        engine::DOJump(next, next->position(), 50, 1, 0.4f);
        if (shape) shape->SetActive(false);
        levels::Sfx(belirme);
    } else {
        levels::Hide(stage.hand);
        if (shape) shape->SetActive(false);
        Win(nullptr);
    }
}

void Level155::FlyAtLiora(const Stage& stage) {
    engine::Ref<Level155> self(this);
    // Copied out of the stage because the callback runs half a second later, when the reference
    // may no longer be valid.
    const bool scissors = stage.scissors;
    engine::DOMove(stage.hand->transform(), liora->position(), 0.5f).SetEase(engine::Ease::InSine).OnComplete([self, scissors] {
        if (!self) return;
        levels::RemoveSceneAnimation(self->liora->gameObject());
        engine::DOMoveX(self->liora, 1000, 0.6f).SetRelative().SetEase(engine::Ease::InSine);
        engine::DORotate(self->liora, {0, 0, -60}, 0.4f).SetEase(engine::Ease::InSine);
        if (scissors) levels::Sfx(self->makas);
        levels::Sfx(self->disappearFly);
    });
}

engine::Task<bool> Level155::GetHelp() { return Help(); }

engine::Task<bool> Level155::Help() {
    // A press during the help would swap the shape being played, so the horn goes off first.
    zelvoHorn->setEnabled(false);
    for (auto& shape : yellows) levels::Hide(shape);
    // Paper beats rock, rock beats scissors, scissors beat paper; stages already won are skipped.
    const std::pair<engine::Ref<TriggerEmitter>, int> plays[] = {{scissorsGreen, 1}, {rockGreen, 0}, {paperGreen, 2}};
    for (const auto& [hand, shapeIndex] : plays) {
        // Tested anew on each round, since winning one round is what reveals the next hand. The
        // 2.5 s wait below leaves room for that: 1 s of movement plus 1.1 s in Beaten.
        if (!levels::Shown(hand)) continue;
        auto& shape = yellows.at(shapeIndex);
        levels::Show(shape, true);
        co_await engine::Delay(500);
        engine::DOMove(shape->transform(), hand->transform()->position(), 1);
        co_await engine::Delay(2500);
    }
    co_return true;
}

}  // namespace game
