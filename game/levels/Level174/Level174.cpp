/*
 * Turns a swipe on the carpet into a timed fall of two figures and a win. Swiped lets the first
 * swipe through and Fall plays the steps, which the help awaits directly. Both figure lists are
 * stepped through by index, so they need three pictures apiece in the order of the fall.
 */
#include "game/levels/Level174/Level174.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level174::Describe(engine::TypeBuilder<Level174>& t) {
    t.Base<LevelBase>()
        .Field("appear", &Level174::appear)
        .Field("crash", &Level174::crash)
        .Field("carpet", &Level174::carpet)
        .Field("vuras", &Level174::vuras)
        .Field("dovirs", &Level174::dovirs);
}
ENGINE_REGISTER_COMPONENT(Level174);

void Level174::Start() {
    engine::Ref<Level174> self(this);
    carpet->swipeOptions.at(0).onSwiped.AddListener([self] {
        if (self) engine::Forget(Swiped(self), "Level174 swipe");
    });
}

engine::Task<> Level174::Swiped(engine::Ref<Level174> self) {
    // Without this, a second swipe during the 600 ms of Fall would start the steps over again.
    if (self->over) co_return;
    self->over = true;
    co_await Fall(self);
}

engine::Task<> Level174::Fall(engine::Ref<Level174> self) {
    // Relative, so a carpet at x 50 ends at 250; it has stopped by the time Vura slips at 200 ms.
    // Dovir slips at 400 ms and both lie at 600 ms.
    engine::DOMoveX(self->carpet->transform(), 200, 0.2f).SetRelative();
    levels::Sfx(self->appear);
    co_await engine::Delay(200);
    if (!self) co_return;
    ExtensionMethods::ReplaceWith(self->vuras[0], self->vuras[1]);
    co_await engine::Delay(200);
    if (!self) co_return;
    ExtensionMethods::ReplaceWith(self->dovirs[0], self->dovirs[1]);
    co_await engine::Delay(200);
    if (!self) co_return;
    levels::Sfx(self->crash);
    ExtensionMethods::ReplaceWith(self->vuras[1], self->vuras[2]);
    ExtensionMethods::ReplaceWith(self->dovirs[1], self->dovirs[2]);
    self->Win(2, nullptr);
}

engine::Task<bool> Level174::GetHelp() { return Help(this); }

engine::Task<bool> Level174::Help(engine::Ref<Level174> self) {
    co_await Fall(self);
    // If the level went away during Fall, this wait still runs, which is fine as it no longer uses
    // the level.
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
