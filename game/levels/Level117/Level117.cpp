/*
 * Swaps the face of a swiped head and starts a shared ending when the other head has been swiped
 * as well. No flag counts the swipes: Swiped reads from the scene whether the other head's second
 * face is showing. Ending is a coroutine that moves the characters, waits, and leaves the last
 * face change and the win to the completion of a tween. Help makes both face swaps at once and
 * runs the same Ending.
 */
#include "game/levels/Level117/Level117.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level117::Describe(engine::TypeBuilder<Level117>& t) {
    t.Base<LevelBase>()
        .Field("kiss", &Level117::kiss)
        .Field("lokiLaugh", &Level117::lokiLaugh)
        .Field("lioraHead", &Level117::lioraHead)
        .Field("dorvinHead", &Level117::dorvinHead)
        .Field("lioraFaces", &Level117::lioraFaces)
        .Field("dorvinFaces", &Level117::dorvinFaces)
        .Field("loki", &Level117::loki)
        .Field("lokiLastPos", &Level117::lokiLastPos);
}
ENGINE_REGISTER_COMPONENT(Level117);

void Level117::Start() {
    engine::Ref<Level117> self(this);
    lioraHead->swipeOptions.at(0).onSwiped.AddListener([self] {
        if (self) self->Swiped(self->lioraHead, self->lioraFaces, self->dorvinFaces);
    });
    dorvinHead->swipeOptions.at(0).onSwiped.AddListener([self] {
        if (self) self->Swiped(self->dorvinHead, self->dorvinFaces, self->lioraFaces);
    });
}

// The first swipe finds the other head's face 1 hidden and returns; the second finds it shown and
// starts the ending. The order of the heads does not matter.
void Level117::Swiped(const engine::Ref<SwipeableItem>& head, const std::vector<engine::Ref<engine::GameObject>>& faces,
                      const std::vector<engine::Ref<engine::GameObject>>& others) {
    // Switches the swipe component off so that one head is not swiped a second time, which would
    // start the ending again.
    head->setEnabled(false);
    ExtensionMethods::ReplaceWith(faces.at(0), faces.at(1));
    levels::Sfx(kiss);
    if (!levels::Shown(others.at(1))) return;
    engine::Forget(Ending(this), "Level117 ending");
}

// The two draw apart, Loki drops in between, and his arrival wins.
engine::Task<> Level117::Ending(engine::Ref<Level117> self) {
    // One second to each side, 50 left and 50 right of where they stand, widens the gap by 100.
    engine::DOMove(self->lioraHead->transform()->parent(), {-50, 0, 0}, 1).SetRelative().SetEase(engine::Ease::Linear);
    engine::DOMove(self->dorvinHead->transform()->parent(), {50, 0, 0}, 1).SetRelative().SetEase(engine::Ease::Linear);
    co_await engine::Delay(1000);
    if (!self) co_return;
    levels::Sfx(self->lokiLaugh);
    // Only the height changes, so Loki has to wait above the gap at the right horizontal place.
    engine::DOMoveY(self->loki, self->lokiLastPos->position().y, 0.5f).OnComplete([self] {
        // The tween can finish after the level is gone.
        if (!self) return;
        ExtensionMethods::ReplaceWith(self->lioraFaces.at(1), self->lioraFaces.at(2));
        ExtensionMethods::ReplaceWith(self->dorvinFaces.at(1), self->dorvinFaces.at(2));
        self->Win(1, nullptr);
    });
}

engine::Task<bool> Level117::GetHelp() { return Help(this); }

engine::Task<bool> Level117::Help(engine::Ref<Level117> self) {
    ExtensionMethods::ReplaceWith(self->lioraFaces.at(0), self->lioraFaces.at(1));
    ExtensionMethods::ReplaceWith(self->dorvinFaces.at(0), self->dorvinFaces.at(1));
    levels::Sfx(self->kiss);
    // Ending returns once Loki's 0.5 s drop has begun, so the help reports its end shortly before
    // the win is called.
    co_await Ending(self);
    co_return true;
}

}  // namespace game
