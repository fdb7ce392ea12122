/*
 * Start sets off an endless glide of the hero and a sound on the same 4 s beat, and listens on the
 * hero's trigger. Contact with the object named "building" starts Crash, which stops both loops,
 * drops the hero and calls Win. Help only moves the building and leaves the win to that same
 * contact.
 */
#include "game/levels/Level98/Level98.h"

#include "engine/io/Application.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kGlideSeconds = 4;

}  // namespace

void Level98::Describe(engine::TypeBuilder<Level98>& t) {
    t.Base<LevelBase>()
        .Field("parasutle", &Level98::parasutle)
        .Field("appear", &Level98::appear)
        .Field("crash", &Level98::crash)
        .Field("fall", &Level98::fall)
        .Field("powerman", &Level98::powerman)
        .Field("powermanLastpos", &Level98::powermanLastpos)
        .Field("building", &Level98::building)
        .Field("vuraHeads", &Level98::vuraHeads)
        .Method("PlayParasut", &Level98::PlayParasut);
}
ENGINE_REGISTER_COMPONENT(Level98);

void Level98::Start() {
    // Read before the building is moved, because HelpHeight measures from here even after a drag.
    buildingStartY_ = building->position().y;
    // The string has to match the name given to Method in Describe.
    InvokeRepeating("PlayParasut", 0, kGlideSeconds);

    engine::Transform* hero = powerman->transform();
    // The marker's world x is used as a length, and a local move is scaled by the parent: 900
    // under a parent of scale 1.5 becomes 600 local units, which is 900 in the world again.
    const float parentScale = hero->parent() ? hero->parent()->lossyScale().x : 1;
    engine::DOLocalMoveX(hero, powermanLastpos->position().x / parentScale, kGlideSeconds)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);

    engine::Ref<Level98> self(this);
    powerman->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "building")) engine::Forget(Crash(self), "Level98 crash");
    });
    if (auto* drag = building->gameObject()->GetComponent<DraggableItem>())
        drag->DragStartedEvent.AddListener([self] {
            if (self) levels::Sfx(self->appear);
        });
}

void Level98::PlayParasut() { levels::Sfx(parasutle); }

engine::Task<> Level98::Crash(engine::Ref<Level98> self) {
    levels::Sfx(self->crash);
    self->CancelInvoke();
    engine::Transform* hero = self->powerman->transform();
    // The glide loops without end, so unless it is killed it would go on moving him sideways
    // during the fall.
    engine::Tweens::Kill(hero);
    engine::DOMoveY(hero, -1500, 3).SetRelative().SetEase(engine::Ease::InCubic);
    ExtensionMethods::Play(self->fall, 0.3f);
    co_await engine::Delay(500);
    ExtensionMethods::ReplaceWith(self->vuraHeads.at(0), self->vuraHeads.at(1));
    LioraAnim::PlayFace_(LioraAnim::AnimFace::kahkaha);
    self->Win(2.5f, nullptr);
}

// On a screen 2400 high the raise is 2400 * 180 / 1920 = 225.
float Level98::HelpHeight() const { return buildingStartY_ + engine::Screen::height() * 180 / 1920; }

engine::Task<bool> Level98::GetHelp() { return Help(this); }

// An absolute height: the skip may call the help again while the hero is still on his way,
// and a relative raise would then lift the building over his path.
engine::Task<bool> Level98::Help(engine::Ref<Level98> self) {
    levels::Sfx(self->appear);
    engine::DOMoveY(self->building, self->HelpHeight(), 1);
    // The wait equals the 1 s rise, so the answer comes once the building is up.
    co_await engine::Delay(1000);
    co_return true;
}

}  // namespace game
