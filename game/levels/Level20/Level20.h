#pragma once
// Level 20, a chase through three rooms entered from the right: after the intro the man runs
// at Liora; she flees left to the middle room, loosens the shelf's screw so that its rock lands
// on him, flees on to the left room and swipes the barrel into place. Lost when he reaches her
// first; helped one step per call.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level20 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    // Anchored x of the strip of rooms showing the middle and the left room.
    static constexpr float kMiddleRoomX = 0;
    static constexpr float kLeftRoomX = 1000;

    engine::AudioClip appear, basDonme, crash, fall, vidaGevse, manLaugh;
    int currentRoom = 0;
    engine::Ref<ButtonExtended> arrowLeft;
    engine::Ref<AnimatingText> text1, text2, text3;
    engine::Ref<engine::RectTransform> guy;
    engine::Ref<engine::RectTransform> guyPos2, guyPos3;
    float guySpeed = 150;
    engine::Ref<TriggerEmitter> liora;
    engine::Ref<ButtonExtended> screwDriver;
    engine::Ref<TriggerEmitter> screwDraggable;
    engine::Ref<engine::GameObject> screwDriverAnim;
    engine::Ref<engine::GameObject> screwRight;
    engine::Ref<engine::RectTransform> rock;
    engine::Ref<engine::RectTransform> rockTarget1, rockTarget2;
    engine::Ref<engine::GameObject> dizzy;
    engine::Ref<engine::GameObject> guyFaceAngry, guyFacePain, guyFaceScared;
    engine::Ref<engine::RectTransform> bg;
    engine::Ref<SwipeableItem> barrel;
    engine::Ref<engine::RectTransform> barrelTarget;
    engine::Ref<engine::GameObject> door, door2;
    engine::Ref<engine::RectTransform> lioraPos3;
    engine::Ref<engine::RectTransform> shelf;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeBuilder<Level20>& t);

    bool isChasing() const { return isChasing_; }
    bool wentToMidRoom() const { return wentToMidRoom_; }
    bool tookScrewDriver() const { return tookScrewDriver_; }
    bool usedScrewDriver() const { return usedScrewDriver_; }
    bool swipedBarrel() const { return swipedBarrel_; }
    bool isOpeningOver() const { return isOpeningOver_; }

private:
    static engine::Task<> Opening(engine::Ref<Level20> self);
    static engine::Task<> MoveLeft(engine::Ref<Level20> self);
    static engine::Task<> FleeToMiddleRoom(engine::Ref<Level20> self, bool fromHelp);
    static engine::Task<> FleeToLeftRoom(engine::Ref<Level20> self, bool fromHelp);
    static engine::Task<> Screw(engine::Ref<Level20> self);
    static engine::Task<> Barrel(engine::Ref<Level20> self);
    static engine::Task<bool> Help(engine::Ref<Level20> self);
    void Subscribe();
    void OnCatch(engine::Collider2D* other);
    void TakeScrewDriver();
    void OnScrewContact(engine::Collider2D* other);

    bool isChasing_ = false;
    bool wentToMidRoom_ = false;
    bool tookScrewDriver_ = false;
    bool usedScrewDriver_ = false;
    bool swipedBarrel_ = false;
    bool isOpeningOver_ = false;
};

}  // namespace game
