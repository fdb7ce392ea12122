#include "game/levels/Level80/Level80.h"

#include "engine/tween/TransformTweens.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kFlyIn = 1;

}  // namespace

void Level80::Describe(engine::TypeBuilder<Level80>& t) {
    t.Base<LevelBase>()
        .Field("flowerSpinning", &Level80::flowerSpinning)
        .Field("trig", &Level80::trig)
        .Field("exp", &Level80::exp)
        .Field("values", &Level80::values);
}
ENGINE_REGISTER_COMPONENT(Level80);

void Level80::Start() {
    engine::Ref<Level80> self(this);
    trig->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other) self->Drop(*other);
    });
}

// Only a dragged piece counts: anything else that reaches the target (a collider without a
// drag component) is not a drop and is left alone.
void Level80::Drop(engine::Collider2D& piece) {
    if (over) return;
    auto* drag = piece.GetComponent<DraggableItem>();
    if (!drag) return;
    levels::Sfx(flowerSpinning);
    drag->Disable();
    piece.setEnabled(false);

    engine::Transform* t = piece.transform();
    engine::DOScale(t, 0, kFlyIn);
    engine::DORotate(t, {0, 0, 360}, kFlyIn, engine::RotateMode::WorldAxisAdd);
    engine::DOMove(t, trig->transform()->position(), kFlyIn);

    const std::string& name = piece.gameObject()->name();
    if (count_ < static_cast<int>(values.size()) && name.find(values[count_]) != std::string::npos) {
        if (++count_ == static_cast<int>(values.size())) {
            over = true;
            Win(nullptr);
        }
        return;
    }
    over = true;
    levels::Show(exp, true);
    Lose(1, nullptr);
}

// The race cannot be replayed: the help opens the win scene, once.
engine::Task<bool> Level80::GetHelp() {
    if (over) co_return false;
    over = true;
    SceneTransitionManager::OpenEndLevelScene(true);
    co_return true;
}

}  // namespace game
