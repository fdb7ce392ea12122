/*
 * The descent tween started in Start decides the level: if it completes, the level is won. A touch
 * of the car or the lid goes to Crash, which stops that tween, and with it the win, and then
 * loses. The player and Help thus have only the time of the fall to clear the way.
 */
#include "game/levels/Level125/Level125.h"

#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level125::Describe(engine::TypeBuilder<Level125>& t) {
    t.Base<LevelBase>()
        .Field("spiderCry", &Level125::spiderCry)
        .Field("elektrik", &Level125::elektrik)
        .Field("parasutle", &Level125::parasutle)
        .Field("crash", &Level125::crash)
        .Field("carHonk", &Level125::carHonk)
        .Field("tasiDondurme", &Level125::tasiDondurme)
        .Field("powerman", &Level125::powerman)
        .Field("car", &Level125::car)
        .Field("lid", &Level125::lid);
}
ENGINE_REGISTER_COMPONENT(Level125);

void Level125::Start() {
    levels::Sfx(spiderCry);
    levels::Sfx(elektrik);
    ExtensionMethods::Play(parasutle, 0.5f);
    engine::Ref<Level125> self(this);
    car->gameObject()->GetComponent<DraggableItem>()->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->carHonk);
    });
    // The fall is 1200 world units whatever the parent's scale.
    engine::Transform* t = powerman->transform();
    // The tween works in local units: under a parent scale of 2 it moves 600, which is 1200 in the
    // world. Without a parent the two agree, hence 1.
    const float parentScale = t->parent() ? t->parent()->lossyScale().y : 1;
    engine::DOLocalMoveY(t, t->localPosition().y - kDrop / parentScale, kDescentSeconds)
        .SetEase(engine::Ease::InSine)
        .OnComplete([self] {
            if (self) self->Win(0.5f, nullptr);
        });
    powerman->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Crash(other);
    });
    lid->swipeOptions.at(0).onSwiped.AddListener([self] {
        if (!self) return;
        self->PushLid();
        levels::Sfx(self->tasiDondurme);
    });
}

void Level125::Crash(engine::Collider2D* other) {
    if (!levels::Named(other, "lid") && !levels::Named(other, "car")) return;
    engine::Transform* t = powerman->transform();
    // Stopped without completing: the fall's completion callback calls Win, which must not follow
    // a crash.
    engine::Tweens::Kill(t, false);
    t->setRotation(engine::Quaternion::Euler(0, 0, 100));
    Lose(1, nullptr);
    levels::Sfx(crash);
}

// The offset is relative, so each push moves the lid 300 further left from wherever it is.
void Level125::PushLid() { engine::DOMove(lid->transform(), {-300, 0, 0}, 0.3f).SetRelative(); }

engine::Task<bool> Level125::GetHelp() { return Help(this); }

engine::Task<bool> Level125::Help(engine::Ref<Level125> self) {
    levels::Sfx(self->carHonk);
    engine::DOMove(self->car, {500, 0, 0}, 0.3f).SetRelative();
    // Lets the car's 0.3 s move end before the lid's begins. If the help starts together with the
    // fall, both are aside after 0.6 s, when the slow start has brought him down only about 33 of
    // the 1200 units.
    co_await engine::Delay(300);
    if (!self) co_return true;
    self->PushLid();
    // As long as the whole descent, so the fall is over by then, however late the help was called.
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game
