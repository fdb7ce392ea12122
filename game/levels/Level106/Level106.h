#pragma once
// Level 106: a balloon flashes three scoop pictures in turn, the order to fill the cone in.
// The cone dragged to a scoop takes it into its next free place; three in, it is judged: brown,
// yellow, purple from the bottom up wins, any other filling loses. The help fills it rightly.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level106 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip disappearBlip, pickup, belirme;
    // The cone's object also carries a DraggableItem.
    engine::Ref<TriggerEmitter> cone;
    // From the first place filled to the last; hidden at the start.
    std::vector<engine::Ref<engine::Image>> coneBalls;
    // Brown, yellow, purple.
    std::vector<engine::Sprite> ballSprites;
    // The balloon's pictures, shown in the order 0, 2, 1.
    std::vector<engine::Ref<engine::GameObject>> balloonBalls;
    // Where the brown, yellow and purple scoops wait.
    std::vector<engine::Ref<engine::Transform>> correctPos;
    std::vector<engine::Ref<engine::GameObject>> vuraHeads;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level106>& t);

    int coneIndex() const { return coneIndex_; }
    // The level's own judging flag (the base's `over` stays unused here).
    bool judged() const { return over_; }
    int cnt() const { return cnt_; }

private:
    static engine::Task<> BalloonAction(engine::Ref<Level106> self);
    static engine::Task<> Judge(engine::Ref<Level106> self);
    static engine::Task<bool> Help(engine::Ref<Level106> self);
    void ChangeBalloon(size_t from, size_t to);
    void Scoop(engine::Collider2D* other);
    void Fill(size_t place, size_t colour);

    int coneIndex_ = 0;
    bool over_ = false;
    int cnt_ = 0;
};

}  // namespace game
