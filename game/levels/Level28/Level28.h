#pragma once
// Level 28: a crossing of four rows of two tiles over two screens. The player taps a tile of
// the next row and Liora walks onto it; the safe tiles are 00, 10, 20 and 31, a wrong one drops
// her and loses. After the last row she walks out through the exit. The view starts on the
// right screen; arrows pan between the two. Helped one row per call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level28 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    // The anchored x of `scene` that shows each screen.
    static constexpr float kLeftScreenX = 0;
    static constexpr float kRightScreenX = -1000;

    engine::AudioClip disappear2, crash, fall;
    // 0 before the first row; r + 1 once Liora stands on the safe tile of row r; -1 while she
    // walks, and for good after a wrong tile. A tile of row r reacts only while count is r.
    int count = 0;
    engine::Ref<AnimatingText> text1;
    engine::Ref<ButtonExtended> button00, button01, button10, button11, button20, button21, button30, button31;
    engine::Ref<engine::RectTransform> liora;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // Both screens.
    engine::Ref<engine::RectTransform> scene;
    engine::Ref<engine::GameObject> rock;
    // The exit.
    engine::Ref<engine::RectTransform> lioraTarget;
    bool isOnRight = true;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level28>& t);

private:
    enum class Tile { Safe, Wrong, Last };

    static engine::Task<> Opening(engine::Ref<Level28> self);
    static engine::Task<> PanLeft(engine::Ref<Level28> self, bool sounds, bool showArrow);
    static engine::Task<> PanRight(engine::Ref<Level28> self, bool sounds);
    static engine::Task<> Step(engine::Ref<Level28> self, int row, engine::Ref<ButtonExtended> tile, Tile kind);
    static engine::Task<> WalkTo(engine::Ref<Level28> self, engine::Ref<ButtonExtended> tile);
    static engine::Task<> LeaveThroughExit(engine::Ref<Level28> self);
    static engine::Task<bool> Help(engine::Ref<Level28> self);
    void Subscribe();
};

}  // namespace game
