#pragma once
// Level 234: Liora and Zizur play chess while drops fall again and again. A tapped piece
// leaves the board; taking a king loses, and leaving exactly two pieces on the board wins: the
// players stand up, Dorvin relaxes and the drops stop.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level234 : public LevelBase, public IHelpableLevel {
public:
    std::vector<engine::Ref<ButtonExtended>> chessmen;
    engine::Ref<engine::GameObject> dropLevel, dropLevel2;
    engine::Ref<engine::GameObject> lioraStanding, zizurStanding, lioraArm, zizurArm, lioraSitting, zizurStting;
    engine::Ref<engine::GameObject> lioraPoi, zizurPoi, dorvinRelaex, dorvinWorried;
    std::vector<engine::Ref<engine::GameObject>> drops;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Level234>& t);

    size_t piecesLeft() const { return chessmen.size(); }

private:
    void DropAnim(engine::Ref<engine::Transform> tr, engine::Vector3 firstPos);
    void Take(const engine::Ref<ButtonExtended>& piece);
    void WinTheGame();
    static engine::Task<bool> Help(engine::Ref<Level234> self);

    bool autoHelp = false;
};

}  // namespace game
