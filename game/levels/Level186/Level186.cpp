/*
 * Runs the plane's endless patrol as a looping tween and checks in each frame whether a mountain
 * still touches the house. The first uncovered frame stops the patrol, starts the dive and wins.
 * The help just pushes the mountains aside, so its win comes through the same check in Update.
 */
#include "game/levels/Level186/Level186.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// The help's push for each mountain, in order: each takes it clear of the house.
constexpr float kHelpPush[] = {-500, 500, 500, -500, -500};

}  // namespace

void Level186::Describe(engine::TypeBuilder<Level186>& t) {
    t.Base<LevelBase>()
        .Field("appear", &Level186::appear)
        .Field("fall", &Level186::fall)
        .Field("plane", &Level186::plane)
        .Field("planeLastPos", &Level186::planeLastPos)
        .Field("houseCol", &Level186::houseCol)
        .Field("mountainCols", &Level186::mountainCols);
}
ENGINE_REGISTER_COMPONENT(Level186);

void Level186::Start() {
    engine::Ref<Level186> self(this);
    // A mountain without a draggable item gets no sound but still counts as cover.
    for (auto& mountain : mountainCols)
        if (auto* drag = mountain->gameObject()->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([self] {
                if (self) levels::Sfx(self->appear);
            });
    Patrol();
}

// Out to the far end and back, turning at each end, forever.
void Level186::Patrol() {
    engine::Transform* p = plane.get();
    const float startX = p->localPosition().x;
    const engine::Transform* parent = p->parent();
    const engine::Vector3 far = planeLastPos->position();
    // The patrol moves in local space, so the far end's world position is converted through the
    // plane's parent; without a parent the two spaces are the same.
    const float farX = parent ? parent->InverseTransformPoint(far).x : far.x;
    engine::Ref<engine::Transform> turned(p);
    engine::Sequence patrol = engine::Tweens::Sequence();
    patrol.Append(engine::DOLocalMoveX(p, farX, kPatrolSeconds).SetEase(engine::Ease::Linear))
        .AppendCallback([turned] {
            if (turned) turned->setLocalScale({-1, 1, 1});
        })
        .Append(engine::DOLocalMoveX(p, startX, kPatrolSeconds).SetEase(engine::Ease::Linear))
        .AppendCallback([turned] {
            if (turned) turned->setLocalScale({1, 1, 1});
        });
    // The target ties the sequence to the plane, which lets Update stop it by killing the plane's
    // tweens.
    patrol.SetLoops(-1).SetTarget(p);
}

// The contacts are known before the first physics step, so the covered start never wins at once.
bool Level186::Covered() const {
    // One touching mountain is enough; an empty list counts as uncovered.
    for (auto& mountain : mountainCols)
        if (mountain && houseCol->IsTouching(mountain.get())) return true;
    return false;
}

void Level186::Update() {
    if (over || !houseCol) return;
    isCovered_ = Covered();
    if (isCovered_) return;
    over = true;
    // The patrol must go first, or it would keep writing the plane's x during the dive.
    engine::Tweens::Kill(plane);
    engine::DOMove(plane, houseCol->transform()->position(), kDiveSeconds);
    levels::Sfx(fall);
    Win(nullptr);
}

engine::Task<bool> Level186::GetHelp() { return Help(this); }

engine::Task<bool> Level186::Help(engine::Ref<Level186> self) {
    // The pushes are relative: a mountain at x 100 with a push of -500 ends at -400. The shorter
    // of the two lists sets how many move.
    for (size_t i = 0; i < self->mountainCols.size() && i < std::size(kHelpPush); ++i)
        engine::DOMoveX(self->mountainCols[i]->transform(), kHelpPush[i], 1).SetRelative();
    levels::Sfx(self->appear);
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
