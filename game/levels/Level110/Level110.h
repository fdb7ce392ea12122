#pragma once
// Level 110: the giant punches to one side, then the other, every few seconds; the hero stands
// on one of two places and a swipe moves him across. Four dodged punches win; a punch that
// finds him knocks him over and loses. The giant holds while the game is paused. The help wins.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/SwipeableItem.h"

namespace game {

class Level110 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip punch, blip, hulkRoar;
    // Swipe option 0 sends him to his start place, option 1 to powermanNextPos.
    engine::Ref<SwipeableItem> powerman;
    engine::Ref<engine::Transform> powermanNextPos;
    // Standing, punching the first side, punching the second side; under one shaking parent.
    std::vector<engine::Ref<engine::GameObject>> bulks;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level110>& t);

    bool done() const { return done_; }
    int cnt() const { return cnt_; }

private:
    static engine::Task<> BulkAction(engine::Ref<Level110> self);
    // 1.5 s of real time, then on while the game is paused, looking again every 0.3 s.
    static engine::Task<> Wait();
    void Punch(size_t pose);
    void Stand(size_t pose);
    // `side` is the punched side (-1 the start place, 1 the second); true once decided.
    bool CheckDone(int side);
    void MoveTo(engine::Vector3 place, float facing);

    CanvasPlace startPos_;
    bool done_ = false;
    bool helpUsed_ = false;
    int cnt_ = 0;
};

}  // namespace game
