#pragma once
// Level 92: the father becomes the hero with what lies in the room: the curtain becomes his
// cape, the hat his mask, the gem paper goes onto the T-shirt, which then becomes his costume,
// and the scissors cut eye holes into the mask; a tap opens the drawer. Cape, costume and eye
// holes done win. Cannot be lost; the help plays every missing step. The drag handlers are
// bound to the items' drag components in the scene.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level92 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip curtainSound, pickup, openDrawer, makasSound, oldmanLaugh;
    // Shown until the first fitting piece, which puts the father's object in its place.
    engine::Ref<engine::GameObject> powerMan;
    engine::Ref<engine::Transform> father;
    engine::Ref<engine::Transform> curtain;
    engine::Ref<engine::GameObject> powermanCape;
    engine::Ref<engine::GameObject> head, powermanHead;
    engine::Ref<engine::Transform> hat, gemPaper, tshirt;
    engine::Ref<engine::GameObject> tshirtGem, powermanBody;
    engine::Ref<ButtonExtended> drawer;
    engine::Ref<engine::GameObject> drawerOpen;
    engine::Ref<engine::Transform> scissors;
    engine::Ref<engine::GameObject> powermanEyes;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level92>& t);

    void CurtainDrag();
    void HatDrag();
    void GemPaperDrag();
    void TshirtDrag();
    void ScissorsDrag();
    void Check();

    bool capeDone() const { return capeDone_; }
    bool tshirtDone() const { return tshirtDone_; }
    bool hatDone() const { return hatDone_; }
    bool eyesDone() const { return eyesDone_; }

private:
    static engine::Task<bool> Help(engine::Ref<Level92> self);
    static engine::Task<> MoveOnto(engine::Ref<engine::Transform> item, engine::Vector3 target);
    void FatherInPlaceOfPowerMan();
    void PlayCurtainSoundOnce();
    void PlayPickupOnce();

    bool capeDone_ = false;
    bool tshirtDone_ = false;
    bool hatDone_ = false;
    bool eyesDone_ = false;
    bool curtainSoundPlayed_ = false;
    bool pickupPlayed_ = false;
};

}  // namespace game
