/*
 * Moves through two one-way steps that are polled each frame: the sun passing below its mark, then
 * the cloud passing above its own. The first brings out the cloud after a delay, the second locks
 * it and lets taps on it through. A tap starts a chain of timed callbacks that ends in the win.
 * The help moves the same two objects, so the polling reacts to them as it does to a drag, and
 * then starts the chain itself.
 */
#include "game/levels/Level105/Level105.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level105::Describe(engine::TypeBuilder<Level105>& t) {
    t.Base<LevelBase>()
        .Field("lioraNono", &Level105::lioraNono)
        .Field("disappear2", &Level105::disappear2)
        .Field("bulutAppear", &Level105::bulutAppear)
        .Field("belirme", &Level105::belirme)
        .Field("appear", &Level105::appear)
        .Field("yagmur", &Level105::yagmur)
        .Field("flowers", &Level105::flowers)
        .Field("womanLaughing", &Level105::womanLaughing)
        .Field("sun", &Level105::sun)
        .Field("constrainSun", &Level105::constrainSun)
        .Field("heat", &Level105::heat)
        .Field("cloud", &Level105::cloud)
        .Field("constrainCloud", &Level105::constrainCloud)
        .Field("cloudLastPos", &Level105::cloudLastPos)
        .Field("rain", &Level105::rain)
        .Field("rainbow", &Level105::rainbow)
        .Field("lioraFaces", &Level105::lioraFaces)
        .Field("vuras", &Level105::vuras);
}
ENGINE_REGISTER_COMPONENT(Level105);

void Level105::Start() {
    ExtensionMethods::Play(lioraNono, 1.0f);
    engine::Ref<Level105> self(this);
    sun->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->disappear2);
    });
    cloud->DragStartedEvent.AddListener([self] {
        if (self) levels::Sfx(self->appear);
    });
    if (auto* tap = cloud->gameObject()->GetComponent<ButtonExtended>())
        tap->onPress.AddListener([self] {
            // Presses made while the cloud is still being dragged into place are ignored; only the
            // locked cloud rains.
            if (self && self->done_) self->Rain();
        });
}

// The cloud's check runs while it is still hidden too.
void Level105::Update() {
    if (!sunDown_ && sun->transform()->position().y < constrainSun->position().y) {
        sunDown_ = true;
        // Turns off the dragging, so the sun cannot be pulled up again; the flag above keeps this
        // step from repeating while the sun stays below its mark.
        sun->setEnabled(false);
        levels::Show(heat, true);
        engine::Ref<Level105> self(this);
        ExtensionMethods::WaitAndDo(self, 2, [self] {
            if (!self) return;
            self->cloud->gameObject()->SetActive(true);
            levels::Sfx(self->bulutAppear);
            levels::Show(self->heat, false);
        });
    }
    if (!done_ && cloud->transform()->position().y > constrainCloud->position().y) {
        done_ = true;
        cloud->setEnabled(false);
        // The cloud may be let past the mark at any spot, so it is put at one fixed place, where
        // the bob in Rain starts and ends.
        cloud->transform()->setPosition(cloudLastPos->position());
    }
}

// Every tap replays it; the base ends the level once.
void Level105::Rain() {
    levels::Sfx(belirme);
    engine::Ref<Level105> self(this);
    // The rise of 50 and the way back take 0.3 s each. Counted from the tap, the rain comes at 0.6
    // s, the rainbow at 1.6 s and the changed looks with the win at 2.6 s.
    engine::DOMoveY(cloud->transform(), 50, 0.3f)
        .SetRelative()
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([self] {
            if (!self) return;
            levels::Show(self->rain, true);
            levels::Sfx(self->yagmur);
            ExtensionMethods::WaitAndDo(self, 1, [self] {
                if (!self) return;
                levels::Show(self->rainbow, true);
                levels::Sfx(self->flowers);
                ExtensionMethods::WaitAndDo(self, 1, [self] {
                    if (!self) return;
                    ExtensionMethods::ReplaceWith(self->lioraFaces.at(0), self->lioraFaces.at(1));
                    ExtensionMethods::ReplaceWith(self->vuras.at(0), self->vuras.at(1));
                    levels::Sfx(self->womanLaughing);
                    self->Win(1, nullptr);
                });
            });
        });
}

engine::Task<bool> Level105::GetHelp() { return Help(this); }

engine::Task<bool> Level105::Help(engine::Ref<Level105> self) {
    levels::Sfx(self->disappear2);
    // Aims 3 below the mark because the check in Update is strict: a sun stopping exactly on the
    // mark would not count as down.
    engine::DOMoveY(self->sun->transform(), self->constrainSun->position().y - 3, 0.8f);
    // The sun needs at most 0.8 s to pass the mark and the cloud comes out 2 s later, so by about
    // 2.8 s it is visible and ready to be moved.
    co_await engine::Delay(4000);
    engine::DOMoveY(self->cloud->transform(), self->cloudLastPos->position().y, 0.8f);
    levels::Sfx(self->appear);
    // Outlasts the 0.8 s climb, so the relative bob in Rain starts from a cloud at rest.
    co_await engine::Delay(1000);
    self->Rain();
    co_return true;
}

}  // namespace game
