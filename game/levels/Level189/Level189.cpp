#include "game/levels/Level189/Level189.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/Accelerometer.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kShakeSeconds = 0.5f, kShakeStrength = 15, kFallSeconds = 1;

}  // namespace

void Level189::Describe(engine::TypeBuilder<Level189>& t) {
    t.Base<LevelBase>()
        .Field("fall", &Level189::fall)
        .Field("yelling", &Level189::yelling)
        .Field("bat", &Level189::bat)
        .Field("dracula", &Level189::dracula);
}
ENGINE_REGISTER_COMPONENT(Level189);

// The shake detector lives for the whole run; this makes sure there is one.
void Level189::Start() { Accelerometer::Instance(); }

void Level189::Update() {
    if (over || !Accelerometer::isShaking) return;
    over = true;
    Drop();
}

// The scene shakes there and back, then the bat falls to Dracula's height and gives way to him.
void Level189::Drop() {
    engine::Ref<Level189> self(this);
    engine::DOShakePosition(transform(), kShakeSeconds, kShakeStrength, 10, 90, false, true)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([self] {
            if (!self || !self->bat || !self->dracula) return;
            levels::Sfx(self->fall);
            engine::DOMoveY(self->bat, self->dracula->position().y, kFallSeconds).OnComplete([self] {
                if (!self) return;
                ExtensionMethods::ReplaceWith(levels::ObjectOf(self->bat), levels::ObjectOf(self->dracula));
                self->Win(1, nullptr);
                levels::Sfx(self->yelling);
            });
        });
}

engine::Task<bool> Level189::GetHelp() { return Help(this); }

engine::Task<bool> Level189::Help(engine::Ref<Level189> self) {
    self->over = true;
    self->Drop();
    co_await engine::Delay(3000);
    co_return true;
}

}  // namespace game
