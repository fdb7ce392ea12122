#pragma once
// Level 75: Dracula's power field fills a little every frame and loses when full. Each of the
// three people dragged close to him burns; when all three have burned the field drains,
// Dracula laughs and the level is won. No start routine: the drags are bound in the scene.
// Helped by a replay of the whole solution.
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

namespace game {

class Level75 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip yanma, dracLaugh;
    engine::Ref<engine::Image> powerField;
    // Filled; its fill amount is the timer.
    engine::Ref<engine::Image> powerFieldFull;
    engine::Ref<engine::Transform> drac;
    engine::Ref<DraggableItemV2> person1, person2, person3;
    std::vector<engine::Ref<engine::Image>> person1Images, person2Images, person3Images;
    // 0 before, 1 after the win.
    std::vector<engine::Ref<engine::GameObject>> dracFaces;

    // Added once a frame, whatever the frame's length.
    static constexpr float FillPerFrame = 0.001f;
    static constexpr float BurnDistance = 150;

    engine::Task<bool> GetHelp() override;
    // Bound in the scene, each to the drag of its person.
    void Person1Drag();
    void Person2Drag();
    void Person3Drag();

    void Update() override;
    static void Describe(engine::TypeBuilder<Level75>& t);

    bool isDone() const { return done_; }
    bool hasBurned(int person) const { return burned_[person - 1]; }

private:
    static engine::Task<bool> Help(engine::Ref<Level75> self);
    void PersonDrag(int index);
    DraggableItemV2* Person(int index) const;
    const std::vector<engine::Ref<engine::Image>>& Images(int index) const;
    void Burn(int index);
    void Drain();
    void WinStep();

    bool burned_[3] = {false, false, false};
    bool done_ = false;
};

}  // namespace game
