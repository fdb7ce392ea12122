#pragma once
// Level 229: a figure with stretchy arms. The right hand comes out of its sleeve with a swipe;
// held bare at the face it opens the mouth, and the left hand brought there meanwhile pours in
// the potion: the figure is dazed and the level is won. Cannot be lost.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/CanvasPlace.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/SwipeableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level229 : public LevelBase, public IHelpableLevel {
public:
    engine::Ref<DraggableItem> rightHand, leftHand;
    engine::Ref<engine::GameObject> rightHandeJacket, rightHandSwipedJacket, mouthOpenFace, mouthClosedFace, surprisedFace,
        normalFace;
    engine::Ref<engine::RectTransform> rightHandRect, leftHandRect, rightArm, leftArm, potion, waterSplash, snapPoint, dragPoint,
        dizzyEye1, dizzyEye2;
    engine::Ref<TriggerEmitter> facetrigger;
    engine::Ref<SwipeableItem> rightHandSwiper;

    engine::Task<bool> GetHelp() override;
    // The sleeve pulled back (the scene binds the sleeve's swipe to it).
    void ChangeJacket();

    void Start() override;
    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<Level229>& t);

    bool jacketSwiped() const { return isJacketSwiped_; }
    bool mouthOpen() const { return isMouthOpened_; }
    bool potionPoured() const { return isPotionPoured_; }

private:
    // The arm reaches from its shoulder to its hand; the hand turns with it, tilted by `tilt`.
    void Stretch(engine::RectTransform* arm, engine::RectTransform* hand, float tilt, engine::Vector2& direction);
    void FaceEntered(engine::Collider2D* other);
    void FaceLeft(engine::Collider2D* other);
    static engine::Routine Pour(engine::Ref<Level229> self);
    static engine::Task<bool> Help(engine::Ref<Level229> self);

    engine::Vector2 rightArmDir_{}, leftArmDir_{};
    CanvasPlace firstLeftHandPos_;
    bool isJacketSwiped_ = false;
    bool isMouthOpened_ = false;
    bool isPotionPoured_ = false;
};

}  // namespace game
