#pragma once
// Level 53: a room with the inventory bar. The book, taken and dragged onto the shelf's place,
// slides in and the shelf moves aside; three wall switches flip up and down, and with switch 1
// up and switches 2 and 3 down a hole opens and the level is won. Cannot be lost; helped one
// step per call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level53 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip shift, move, moveFast;
    engine::Ref<AnimatingText> text1;
    engine::Ref<ButtonExtended> book;
    // The book in the bar; a DraggableItem sits beside it.
    engine::Ref<TriggerEmitter> bookD;
    engine::Ref<engine::RectTransform> bookAnim, bookAnimTarget;
    engine::Ref<ButtonExtended> switch1, switch2, switch3;
    // Exactly one picture of each pair is shown.
    engine::Ref<engine::GameObject> switch1Up, switch1Down, switch2Up, switch2Down, switch3Up, switch3Down;
    engine::Ref<engine::GameObject> hole;
    engine::Ref<engine::RectTransform> lid, lidTarget, shelf, shelfTarget;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level53>& t);

private:
    static engine::Task<> PlaceBook(engine::Ref<Level53> self);
    static engine::Task<bool> Help(engine::Ref<Level53> self);
    void Flip(const engine::Ref<engine::GameObject>& up, const engine::Ref<engine::GameObject>& down);
    void ChechAndWin();
};

}  // namespace game
