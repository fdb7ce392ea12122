#pragma once
// Level 42: two screens. A bird sits in a locked cage on the left screen; the key lies on the
// right one, where a man waits. The key, tapped into the inventory bar and dropped on the cage,
// frees the bird onto Liora's shoulder; carried to the right screen it hops over to the man,
// who walks off happy with it. The bird pet is unlocked and the level is won. Cannot be lost;
// helped one step per call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level42 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    engine::AudioClip bounce2, bounce, kusOtme, kilitSesi;
    engine::Ref<ButtonExtended> arrowRight, arrowleft;
    // Both screens: anchored x 0 on the left one, -1000 on the right one.
    engine::Ref<engine::RectTransform> scene;
    engine::Ref<ButtonExtended> key;
    engine::Ref<TriggerEmitter> keyD;
    engine::Ref<engine::GameObject> birdLocked, cageOpen;
    // The freed bird; it rides on Liora's shoulder (birdTarget1) and hops to the man
    // (birdTarget2), whose child it then becomes.
    engine::Ref<engine::RectTransform> bird, birdTarget1, birdTarget2;
    engine::Ref<AnimatingText> text1, text2, text3;
    bool firstRight = true;
    bool isBirdOnShoulder = false;
    engine::Ref<engine::Transform> guy;
    engine::Ref<engine::GameObject> guyFace1, guyFace2;
    bool isOnRight = false;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level42>& t);

    int bounceCount() const { return bounceCount_; }

private:
    static engine::Task<> Opening(engine::Ref<Level42> self);
    static engine::Task<> GoRight(engine::Ref<Level42> self);
    static engine::Task<> GoLeft(engine::Ref<Level42> self, bool byHelp);
    static engine::Task<> OpenCage(engine::Ref<Level42> self);
    static engine::Task<> Finale(engine::Ref<Level42> self);
    static engine::Task<bool> Help(engine::Ref<Level42> self);
    void Subscribe();

    int bounceCount_ = 0;
};

}  // namespace game
