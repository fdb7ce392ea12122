#pragma once
// Level 224: Vura sits with headphones on while someone forces the door. Dragged off her head,
// the headphones let her hear: she tries the door, which stays shut; the key from the drawer
// dragged onto her opens it, and the level is won. Cannot be lost.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level224 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<DraggableItem> headphonesDrag, key;
    engine::Ref<engine::Image> headPhones;
    engine::Ref<TriggerEmitter> vurasHead, vuraTrigger;
    engine::Sprite headphoneWhole, headPhonesPartial;
    engine::Ref<engine::GameObject> doorOpened, doorClosed, vuraMusicFace, vuraEyesOpenedFace, openedDrawer, vura,
        vuraDoorPosition, VuraDoorPosition2, vurasArm, doorArm, knockIcon;
    engine::Ref<ButtonExtended> drawerButton;
    std::vector<engine::Ref<engine::GameObject>> notes;
    engine::AudioClip music, kapiyiZorlama, openDrawer, kapiyiAcmaSesi, pardonMe, pickUp;
    float minHeadShake = 5, maxHeadShake = 15;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    void OnDisable() override;
    static void Describe(engine::TypeBuilder<Level224>& t);

    bool headphonesOff() const { return headPhonesPicked_; }
    bool vuraTriedDoor() const { return vuraTriedDoor_; }
    bool drawerOpen() const { return isDrawerOpened_; }

private:
    void HeadphonesShake();
    void RiseNote();
    void DoorShake();
    static engine::Routine MusicSound(engine::Ref<Level224> self, int counter, bool loop);
    void HeadphonesDragEnded();
    static engine::Task<> HeadLeft(engine::Ref<Level224> self, engine::Ref<engine::Collider2D> other);
    void DrawerPressed();
    void VuraReached(engine::Collider2D* other);
    static engine::Task<bool> Help(engine::Ref<Level224> self);

    bool headPhonesPicked_ = false;
    bool isDoorOpened_ = false;
    bool isDrawerOpened_ = false;
    bool vuraTriedDoor_ = false;
    engine::Ref<engine::Transform> tempParent_;
    int counter_ = 0;
    float pauseTimer_ = 0;
    engine::Coroutine musicCor_;
};

}  // namespace game
