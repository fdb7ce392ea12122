#pragma once
// Level 29: a plane flies over a scrolling sea while an island comes closer. One tap on the
// plane drops the parachutist, who falls on a fixed course: onto the island wins, into the
// water loses, and so does letting the island pass without a jump, or a fall that leaves the
// screen without meeting either. An arcade level: its help opens the win screen at once.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/ui/RawImageAnimator.h"

namespace game {

class Level29 : public LevelBase, public IHelpableLevel {
public:
    // The island's anchored x at which it has passed for good.
    static constexpr float kIslandPassedX = -383;
    // The plane's anchored x once it has flown off.
    static constexpr float kPlaneGoneX = 2000;
    // The id of the scene's own tween of the plane.
    static constexpr const char* kPlaneTweenId = "asd";

    engine::AudioClip disappearSpiral, parasutses;
    engine::Ref<engine::AudioSource> airPlaneAudio;
    engine::Ref<AnimatingText> textMain;
    engine::Ref<RawImageAnimator> sea;
    // Hidden until the jump; a TriggerEmitter sits beside it.
    engine::Ref<engine::RectTransform> fly;
    engine::Ref<ButtonExtended> plane;
    engine::Ref<engine::RectTransform> island;
    // Canvas units per second of game time.
    float islandSpeed = 200;
    // The level's root; the parachutist moves into it at the jump.
    engine::Ref<engine::RectTransform> scene;
    // The fall's velocity, canvas units per second.
    engine::Vector2 flySpeed;
    bool isFlying = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level29>& t);

    bool isApproaching() const { return approaching_; }

private:
    static engine::Task<> Opening(engine::Ref<Level29> self);
    void Approach();
    void Missed();
    void Jump();
    void OnLanding(engine::Collider2D* other);
    void IntoWater();
    void OntoIsland();
    void OffScreen();
    bool FlyIsOffScreen() const;
    void StopEngine();

    bool approaching_ = false;
};

}  // namespace game
