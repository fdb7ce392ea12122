/*
 * Measures how fast a carpet is pulled to the right and wins when the pull is fast enough. A drag
 * from the resting place calls StartYank, which notes position and time; Update then compares the
 * carpet with two marker points each frame and decides the win. Help moves the same carpet and
 * leaves that decision to Update.
 */
#include "game/levels/Level227/Level227.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void Level227::Describe(engine::TypeBuilder<Level227>& t) {
    t.Base<LevelBase>()
        .Field("carpet", &Level227::carpet)
        .Field("snapPoint", &Level227::snapPoint)
        .Field("swipeRightPoint", &Level227::swipeRightPoint)
        .Field("vura", &Level227::vura)
        .Field("body1", &Level227::body1)
        .Field("body2", &Level227::body2)
        .Field("isCarpetInInitPos", &Level227::isCarpetInInitPos)
        .Field("swipingCarpet", &Level227::swipingCarpet);
}
ENGINE_REGISTER_COMPONENT(Level227);

// The result is signed, so a pull to the left comes out negative and can't reach kYankSpeed. Going
// from x 100 to 400 in 0.5 seconds gives 600, in a full second 300.
float Level227::YankSpeed(float startX, float x, double startTime, double now) {
    const double elapsed = now - startTime;
    if (elapsed <= 0) return 0;
    return static_cast<float>((x - startX) / elapsed);
}

void Level227::Awake() {
    for (const auto& figure : {vura, body1, body2})
        if (figure) figure->setEnabled(false);
}

void Level227::Start() {
    engine::Ref<Level227> self(this);
    firstCarpetPos_ = CanvasPlace::Of(carpet->transform());
    carpet->DragStartedEvent.AddListener([self] {
        if (self && self->isCarpetInInitPos) self->StartYank();
    });
    carpet->DragEndedEvent.AddListener([self] {
        if (self) self->swipingCarpet = false;
    });
}

void Level227::StartYank() {
    swipingCarpet = true;
    swipeStarPos_ = carpet->transform()->position();
    timer_ = engine::Time::timeAsDouble();
}

void Level227::Update() {
    const float x = carpet->transform()->position().x;
    const float snapX = snapPoint->transform()->position().x;
    const double now = engine::Time::timeAsDouble();
    // The flag changes only when the carpet crosses the snap point, and standing exactly on it
    // counts as resting. Crossing leftward therefore ends the drag once, not in every frame spent
    // there.
    if (isCarpetInInitPos) {
        if (x > snapX) isCarpetInInitPos = false;
    } else if (x <= snapX) {
        isCarpetInInitPos = true;
        timer_ = now;
        // It rests here: the drag that brought it ends, and the yank takes a new one.
        if (!swipingCarpet) carpet->dragging = false;
    }
    // Speed counts only from the right-hand marker on, so a quick jerk near the start isn't
    // enough.
    if (!swipingCarpet || x < swipeRightPoint->transform()->position().x) return;
    const float speed = YankSpeed(swipeStarPos_.x, x, timer_, now);
    if (speed < kYankSpeed || over) return;
    engine::Log::InfoF("Level227: carpet yanked at {} units a second", speed);
    for (const auto& figure : {vura, body1, body2})
        if (figure) figure->setEnabled(true);
    carpet->dragging = false;
    swipingCarpet = false;
    over = true;
    Win(2, nullptr);
}

engine::Task<bool> Level227::GetHelp() { return Help(this); }

// The solution's yank starts its own measure when it sets off, as a player's drag does.
engine::Task<bool> Level227::Help(engine::Ref<Level227> self) {
    engine::Transform* t = self->carpet->transform();
    if (!self->isCarpetInInitPos) {
        co_await engine::DOMoveX(t, self->snapPoint->transform()->position().x, 1);
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    self->StartYank();
    // Covering 300 units in 0.5 seconds averages 600 a second, above kYankSpeed. Update gives the
    // win on the way.
    co_await engine::DOMoveX(t, self->firstCarpetPos_.World().x, 0.5f);
    co_return static_cast<bool>(self);
}

}  // namespace game
