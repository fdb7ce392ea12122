/*
 * Turns one event, the stone leaving the trigger "stoneTrig", into the roll that wins the level.
 * The enabled state of the stone's emitter doubles as the solved flag, read through isSolved by
 * both the player's path and the help. Both paths switch it off before they start Roll, which
 * keeps the two from rolling the board twice.
 */
#include "game/levels/Level8/Level8.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;
using levels::DragOf;

}  // namespace

void Level8::Describe(engine::TypeBuilder<Level8>& t) {
    t.Base<LevelBase>()
        .Field("tekerlekli", &Level8::tekerlekli)
        .Field("tasinKayma", &Level8::tasinKayma)
        .Field("horlama", &Level8::horlama)
        .Field("text1", &Level8::text1)
        .Field("stone", &Level8::stone)
        .Field("guy", &Level8::guy)
        .Field("guyPos2", &Level8::guyPos2);
}
ENGINE_REGISTER_COMPONENT(Level8);

// A missing stone counts as solved too, so callers can use stone freely once this has returned
// false.
bool Level8::isSolved() const { return !stone || !stone->enabled(); }

void Level8::Start() {
    engine::Ref<Level8> self(this);
    stone->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnStoneExit(other);
    });
    if (auto drag = DragOf(stone)) ExtensionMethods::PlayActionWhileHolding(drag);
}

void Level8::StopSnoring() {
    if (horlama) horlama->Stop();
}

void Level8::OnStoneExit(engine::Collider2D* other) {
    if (!other || other->gameObject()->name() != "stoneTrig" || isSolved()) return;
    // Switched off first: the stone stays draggable, but nothing it touches counts any more.
    stone->setEnabled(false);
    Sfx(tasinKayma);
    StopSnoring();
    engine::Forget(Roll(this), "Level8 roll");
}

engine::Task<> Level8::Roll(engine::Ref<Level8> self) {
    Sfx(self->tekerlekli);
    // Win waits for the whole 2.5 second roll. The level may be destroyed in that time, hence the
    // test of self after it.
    co_await engine::DOAnchorPos(self->guy, self->guyPos2->anchoredPosition(), 2.5f).SetEase(engine::Ease::Linear);
    if (!self) co_return;
    self->Win(nullptr);
}

engine::Task<bool> Level8::GetHelp() { return Help(this); }

engine::Task<bool> Level8::Help(engine::Ref<Level8> self) {
    // Once the stone is out, the help has nothing left to play and reports false.
    if (self->isSolved()) co_return false;
    LioraAnim::Action();
    self->StopSnoring();
    Sfx(self->tasinKayma);
    if (auto drag = DragOf(self->stone)) drag->Disable();
    // This must come before the stone moves: its way out of "stoneTrig" would otherwise reach
    // OnStoneExit and start a second Roll.
    self->stone->setEnabled(false);
    auto* stoneRect = self->stone->gameObject()->rectTransform();
    co_await engine::DOAnchorPos(stoneRect, engine::Vector2(0, 0), 1);
    if (!self) co_return false;
    co_await Roll(self);
    co_return true;
}

}  // namespace game
