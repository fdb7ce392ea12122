#pragma once
// Level 18, an arcade level: a plane flies up through clouds that fall at a steady speed. A
// swipe moves it one of three lanes right or left; a cloud that touches it loses the level,
// and the level is won once the last cloud has passed far below. The help cannot play the
// flight: it opens the win screen at once.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/ui/RawImageAnimator.h"

namespace game {

class Level18 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip fall;
    engine::Ref<AnimatingText> text;
    std::vector<engine::Ref<engine::RectTransform>> clouds;
    // Canvas units per second.
    float cloudSpeed = 200;
    // Its object also carries a TriggerEmitter; swipe option 0 moves right, 1 left.
    engine::Ref<SwipeableItem> plane;
    engine::Ref<engine::RectTransform> cloud15;
    std::vector<engine::Ref<RawImageAnimator>> bgs;
    engine::Ref<engine::GameObject> fingerSwipe;

    static constexpr float LaneWidth = 311;
    static constexpr float PlaneY = -366;
    // A cloud plays its sound when it first drops below this height.
    static constexpr float SoundY = 416;
    // The level is won once the last cloud is below this height.
    static constexpr float PassedY = -900;
    static constexpr float HideTextAfter = 1.5f;
    static constexpr float FingerAfter = 9;
    // The id of the scene's background tweens, stopped by a hit.
    static constexpr const char* BgTweenId = "bg";

    engine::Task<bool> GetHelp() override;
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level18>& t);

    // -1, 0 or 1.
    int planePos() const { return planePos_; }
    bool isSwiped() const { return isSwiped_; }
    // The flight has begun (the opening is over).
    bool isFlying() const { return flying_; }
    // A hit, the last cloud passed or the help ended the level.
    bool hasEnded() const { return ended_; }

private:
    static engine::Task<> Opening(engine::Ref<Level18> self);
    void Subscribe();
    void MoveLane(int step);
    void OnPlaneContact(engine::Collider2D* other);
    void MoveClouds();

    int planePos_ = 0;
    std::vector<bool> audiosPlayed;
    bool isSwiped_ = false;
    bool flying_ = false;
    bool ended_ = false;
};

}  // namespace game
