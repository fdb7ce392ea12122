#pragma once
// Level 68: a meter fills from the start and is full after 6 s: then the level is lost. The
// loose button, dragged into its socket, snaps in and becomes pressable; pressing it takes the
// dark cover off the dial, and the dial turned into the window between 50 and 90 degrees
// stops the meter, drains it and wins. The button's drag and press call ButtonDrag and
// ButtonPressed through the scene's bindings.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItemV2.h"
#include "game/core/toolkit/RotateableItem.h"

namespace game {

class Level68 : public LevelBase, public IHelpableLevel {
public:
    static constexpr float FillSeconds = 6;
    static constexpr float DrainSeconds = 3;
    static constexpr float SnapDistance = 50;
    // The dial's window, both ends outside.
    static constexpr float WindowFrom = 50;
    static constexpr float WindowTo = 90;
    static constexpr float DialRest = 70;

    engine::AudioClip oksuruk, dugmeyeBasma, parasutleAtlama;
    // The meter, a filled image.
    engine::Ref<engine::Image> blood;
    engine::Ref<engine::Transform> buttonPos;
    // The loose button; its object also carries a UI button, pressable once snapped.
    engine::Ref<DraggableItemV2> button;
    engine::Ref<engine::GameObject> black;
    engine::Ref<RotateableItem> arrow;
    std::vector<engine::Ref<engine::GameObject>> fatherFaces, thorFaces;
    // Set once the outcome is decided: the loss, the dial in its window, or the help.
    bool done = false;

    // Bound in the scene to each drag movement of the button and to its press.
    void ButtonDrag();
    void ButtonPressed();

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level68>& t);

private:
    static engine::Task<bool> Help(engine::Ref<Level68> self);
    void StopDial();
    void DrainAndWin();
};

}  // namespace game
