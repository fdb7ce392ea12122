#pragma once
// Level 48: a room two screens wide with the inventory bar. The wrench (left screen) is tapped
// into the bar and dragged onto each of the two bolts holding a lid (right screen); with both
// off the lid opens, swallows what lies on it and a key jumps out. The key, dragged onto the
// cage door, frees the dog, which jumps to Liora's side. Unlocks the dog pet and wins; cannot be
// lost. Helped one step per call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/TweenAnimation.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level48 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip bounce, dogBarking, disappearSpiral, wrenchAudio;
    // The intro, and the text of the first visit to the right screen.
    engine::Ref<AnimatingText> text1, text2;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    // Both screens: anchored x 0 shows the left one, -1000 the right one.
    engine::Ref<engine::RectTransform> scene;
    bool firstRight = true;
    engine::Ref<ButtonExtended> wrench;
    // The wrench in the bar; a DraggableItem sits beside it.
    engine::Ref<TriggerEmitter> wrenchD;
    // The wrench turning on the left or the right bolt: a looped tween set up in the scene.
    engine::Ref<engine::TweenAnimation> wrenchAnimL, wrenchAnimR;
    engine::Ref<engine::GameObject> lid, boltL, boltR, lid2;
    // Swallowed by the opened lid.
    engine::Ref<engine::RectTransform> ast;
    // The key carries a ButtonExtended; hidden until the lid opens.
    engine::Ref<engine::RectTransform> key, keyTarget;
    engine::Ref<TriggerEmitter> keyD;
    engine::Ref<engine::GameObject> door1, door2, dogFace1, dogFace2;
    engine::Ref<engine::RectTransform> dog, dogTarget0, dogTarget1;
    engine::Ref<engine::GameObject> dogS;
    engine::Ref<engine::Transform> liora, liora2;
    bool isOnRight = false;
    bool tookWrench = false, removedLeftBolt = false, removedRightBolt = false, tookKey = false, unlockedCage = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level48>& t);

private:
    enum class Side { Left, Right };

    static engine::Task<> Opening(engine::Ref<Level48> self);
    static engine::Task<> GoRight(engine::Ref<Level48> self, bool byHelp);
    static engine::Task<> GoLeft(engine::Ref<Level48> self, bool byHelp);
    static engine::Task<> Unbolt(engine::Ref<Level48> self, Side side);
    static engine::Task<> FreeTheDog(engine::Ref<Level48> self);
    static engine::Task<bool> Help(engine::Ref<Level48> self);
    void Subscribe();
    void TakeWrench();
    void TakeKey();
    void OpenLid();
};

}  // namespace game
