/*
 * Two plugs are dragged to their sockets while their cables are redrawn to follow them. A trigger
 * contact reaches PlugIn, which accepts a plug only at its own socket, locks it there and sets its
 * flag; whichever plug comes second plays the ending. The help merely pulls the plugs and relies
 * on the same contacts to lock them and win. The laptop button is independent of all this and only
 * flashes a sign.
 */
#include "game/levels/Level84/Level84.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Directions.h"

namespace game {
namespace {

constexpr float kHelpPull = 500;
constexpr float kHelpSeconds = 3;

// Turns the cable from its fixed end toward its plug and stretches it along `axis` (1: its
// height along its up axis, 0: its width along its right axis).
void Stretch(engine::RectTransform& cable, const engine::RectTransform& plug, int axis) {
    // Both anchored positions must be measured in the same frame for this difference to be the
    // cable's span. A plug 30 right of and 40 above the fixed end gives a cable 50 long.
    const engine::Vector2 toPlug = plug.anchoredPosition() - cable.anchoredPosition();
    const engine::Vector3 direction{toPlug.x, toPlug.y, 0};
    engine::Vector2 size = cable.sizeDelta();
    if (axis == 1) {
        levels::PointUp(cable, direction);
        // Only the side along the axis changes, so the cable keeps its thickness however far it is
        // pulled.
        size.y = toPlug.magnitude();
    } else {
        levels::PointRight(cable, direction);
        size.x = toPlug.magnitude();
    }
    cable.setSizeDelta(size);
}

}  // namespace

void Level84::Describe(engine::TypeBuilder<Level84>& t) {
    t.Base<LevelBase>()
        .Field("dugmeyeBasma", &Level84::dugmeyeBasma)
        .Field("dracLaugh", &Level84::dracLaugh)
        .Field("laptopBtn", &Level84::laptopBtn)
        .Field("noCharge", &Level84::noCharge)
        .Field("asgarScene", &Level84::asgarScene)
        .Field("handle1", &Level84::handle1)
        .Field("handle2", &Level84::handle2)
        .Field("cable1", &Level84::cable1)
        .Field("cable2", &Level84::cable2)
        .Field("dracFaces", &Level84::dracFaces);
}
ENGINE_REGISTER_COMPONENT(Level84);

void Level84::Start() {
    engine::Ref<Level84> self(this);
    laptopBtn->onPress.AddListener([self] {
        if (self) engine::Forget(FlashNoCharge(self), "Level84 laptop button");
    });
    // The flag passed to PlugIn tells which plug was touched; the first belongs to the laptop, the
    // second to Drac.
    handle1->gameObject()->GetComponent<TriggerEmitter>()->OnTriggerEnter2d.AddListener(
        [self](engine::Collider2D* other) {
            if (self) self->PlugIn(true, other);
        });
    handle2->gameObject()->GetComponent<TriggerEmitter>()->OnTriggerEnter2d.AddListener(
        [self](engine::Collider2D* other) {
            if (self) self->PlugIn(false, other);
        });
}

// Every press runs to its end, so an earlier press's end hides the sign of a later one.
engine::Task<> Level84::FlashNoCharge(engine::Ref<Level84> self) {
    levels::Sfx(self->dugmeyeBasma);
    levels::Show(self->noCharge, true);
    co_await engine::Delay(500);
    levels::Show(self->noCharge, false);
}

void Level84::PlugIn(bool first, engine::Collider2D* other) {
    // Contact with anything else, including the other plug's socket, changes nothing.
    if (!levels::Named(other, first ? "laptop" : "drac")) return;
    const engine::Ref<engine::RectTransform>& plug = first ? handle1 : handle2;
    // A plug the help is pulling stops where it touched.
    engine::Tweens::Kill(plug);
    // With dragging off the player cannot pull the plug out again, which matters because the done
    // flags are never cleared.
    if (auto* drag = plug->gameObject()->GetComponent<DraggableItem>()) drag->setEnabled(false);
    (first ? done1_ : done2_) = true;
    AudioManager::PlaySnap();
    // The plugs may go in either order: the first one in stops here, the second goes on to the
    // ending.
    if (!(done1_ && done2_)) return;
    levels::Show(asgarScene, true);
    ExtensionMethods::ReplaceWith(dracFaces.at(0), dracFaces.at(1));
    ExtensionMethods::Play(dracLaugh, 0.5f);
    Win(1.5f, nullptr);
}

// Recomputed from the current positions each time, so the cables follow a plug whether a drag or
// the help's tween moves it.
void Level84::LateUpdate() {
    Stretch(*cable1, *handle1, 1);
    Stretch(*cable2, *handle2, 0);
}

engine::Task<bool> Level84::GetHelp() { return Help(this); }

engine::Task<bool> Level84::Help(engine::Ref<Level84> self) {
    // Both pulls are offsets from where the plugs are now, 500 up for the first and 500 to the
    // right for the second. The sockets must lie on those paths, since the flags and the win come
    // only from the contacts.
    engine::DOMoveY(self->handle1, kHelpPull, kHelpSeconds).SetRelative();
    engine::DOMoveX(self->handle2, kHelpPull, kHelpSeconds).SetRelative();
    // Waits the full 3 * 1000 = 3000 ms, even if a contact has stopped the plugs earlier.
    co_await engine::Delay(static_cast<int>(kHelpSeconds * 1000));
    AudioManager::PlaySnap();
    co_return true;
}

}  // namespace game
