#pragma once
// Three dirty glasses cleaned by rubbing: holding a glass while the pointer keeps moving more
// than `mousePosThreshold` pixels a frame wipes its dirt away over `timerMax` seconds. The
// win comes with the third clean glass; nothing loses.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class CleanUp_1 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip cleanSound;
    // The rubbing noise, one source for all glasses.
    engine::Ref<engine::AudioSource> rubSound;
    engine::Ref<ButtonExtended> glass1Btn, glass2Btn, glass3Btn;
    bool glass1Pressing = false, glass2Pressing = false, glass3Pressing = false;
    bool glass1Done = false, glass2Done = false, glass3Done = false;
    // Seconds rubbed so far.
    float glass1Timer = 0, glass2Timer = 0, glass3Timer = 0;
    // Found at the start: glass 1's three dirt layers (its children 0 to 2), the others' one
    // (child 0).
    engine::Ref<engine::Image> glass1Dirt, glass1Dirt2, glass1Dirt3, glass2Dirt, glass3Dirt;
    // Screen pixels the pointer must move in a frame for the frame to count as rubbing.
    float mousePosThreshold = 3;
    engine::Vector2 lastMousePos;
    float timerMax = 2;
    // The puzzle's own finished flag; it stands in for the level's.
    bool over = false;

    void Start() override;
    void Update() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<CleanUp_1>& t);

private:
    // One glass's fields, by reference.
    struct Glass {
        engine::Ref<ButtonExtended>& button;
        bool& pressing;
        bool& done;
        float& timer;
        std::vector<engine::Ref<engine::Image>*> dirt;
    };
    Glass GlassAt(int k);
    void FindDirt();
    void Hook(int k);
    void Rub(Glass glass);
    bool AllClean() const { return glass1Done && glass2Done && glass3Done; }
};

}  // namespace game
