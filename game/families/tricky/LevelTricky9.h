#pragma once
// The stepping-stone level: Liora walks up and jumps on the stone the player taps, one of the
// first row, then one of the second. Only the middle stone of the first row and the first of
// the second hold; any other breaks and loses. The last block is put together from three
// pieces; then Liora crosses to the end.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"

namespace game {

class LevelTricky9 : public LevelBase, public IHelpableLevel {
public:
    // The stones that hold, in the first row and in the second.
    static constexpr int FirstRowStone = 1;
    static constexpr int SecondRowStone = 3;
    static constexpr float JoinDistance = 150;

    engine::AudioClip move, bounce, releaseYerlesme;
    // 0..2 the first row, 3..5 the second; each with a child "crack" (shown) and "parts" (hidden).
    std::vector<engine::Ref<engine::Button>> rocks;
    engine::Ref<engine::Transform> liora, target1, lastBlock, lastPos;
    // The pieces of the last block, draggable.
    std::vector<engine::Ref<engine::Transform>> parts;

    // The scene's stone buttons call it with their index.
    void TilePressed(int index);
    engine::Task<bool> GetHelp() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<LevelTricky9>& t);

    bool isFirstRowDone() const { return firstRowDone; }
    bool isSecondRowDone() const { return secondRowDone; }
    bool isPartsCombined() const { return partsCombined; }

private:
    void Jump(int index, float wait);
    void Land(int index);
    void Cross();

    bool firstRowStart = false, firstRowDone = false, secondRowStart = false, secondRowDone = false;
    bool partsCombined = false, done = false;
};

}  // namespace game
