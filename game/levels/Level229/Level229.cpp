/*
 * Has two hands feed a potion to a face, in a fixed order. The jacket must be swiped before the
 * right hand can open the mouth, and the mouth must be open before the left hand can pour.
 * FaceEntered and FaceLeft keep that order through three flags, and Pour plays the ending and
 * wins. Meanwhile LateUpdate stretches both arms to wherever drags or tweens have put the hands.
 */
#include "game/levels/Level229/Level229.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// atan2 answers in radians, while Euler is given degrees.
constexpr float kRadToDeg = 57.2957795f;

}  // namespace

void Level229::Describe(engine::TypeBuilder<Level229>& t) {
    t.Base<LevelBase>()
        .Field("rightHand", &Level229::rightHand)
        .Field("leftHand", &Level229::leftHand)
        .Field("rightHandeJacket", &Level229::rightHandeJacket)
        .Field("rightHandSwipedJacket", &Level229::rightHandSwipedJacket)
        .Field("mouthOpenFace", &Level229::mouthOpenFace)
        .Field("mouthClosedFace", &Level229::mouthClosedFace)
        .Field("surprisedFace", &Level229::surprisedFace)
        .Field("normalFace", &Level229::normalFace)
        .Field("rightHandRect", &Level229::rightHandRect)
        .Field("leftHandRect", &Level229::leftHandRect)
        .Field("rightArm", &Level229::rightArm)
        .Field("leftArm", &Level229::leftArm)
        .Field("potion", &Level229::potion)
        .Field("waterSplash", &Level229::waterSplash)
        .Field("snapPoint", &Level229::snapPoint)
        .Field("dragPoint", &Level229::dragPoint)
        .Field("dizzyEye1", &Level229::dizzyEye1)
        .Field("dizzyEye2", &Level229::dizzyEye2)
        .Field("facetrigger", &Level229::facetrigger)
        .Field("rightHandSwiper", &Level229::rightHandSwiper)
        .Method("ChangeJacket", &Level229::ChangeJacket);
}
ENGINE_REGISTER_COMPONENT(Level229);

void Level229::Start() {
    engine::Ref<Level229> self(this);
    firstLeftHandPos_ = CanvasPlace::Of(leftHand->transform());
    facetrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->FaceEntered(other);
    });
    facetrigger->OnTriggerExit2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->FaceLeft(other);
    });
}

// Sets the flag without which FaceEntered and FaceLeft ignore the right hand.
void Level229::ChangeJacket() {
    rightHandeJacket->SetActive(false);
    rightHandSwipedJacket->SetActive(true);
    isJacketSwiped_ = true;
}

void Level229::LateUpdate() {
    Stretch(rightArm.get(), rightHandRect.get(), -10, rightArmDir_);
    Stretch(leftArm.get(), leftHandRect.get(), -5, leftArmDir_);
}

// Makes the arm as long as the distance to its hand and turns it that way. The two anchored
// positions are subtracted directly, so arm and hand need the same reference frame. A hand 30
// right and 40 up gives a length of 50.
void Level229::Stretch(engine::RectTransform* arm, engine::RectTransform* hand, float tilt, engine::Vector2& direction) {
    direction = hand->anchoredPosition() - arm->anchoredPosition();
    arm->setSizeDelta({arm->sizeDelta().x, direction.magnitude()});
    // With the hand on the arm's origin there is no direction to turn to, so both keep their last
    // rotation.
    if (direction.magnitude() < 0.00001f) return;
    // Measured from straight up, with x negated because positive angles turn to the left: a hand
    // straight above gives 0, one straight to the right gives -90. The hand then adds its tilt, so
    // with -10 it ends at -100.
    const float angle = std::atan2(-direction.x, direction.y) * kRadToDeg;
    arm->setLocalRotation(engine::Quaternion::Euler(0, 0, angle));
    hand->setLocalRotation(arm->localRotation() * engine::Quaternion::Euler(0, 0, tilt));
}

void Level229::FaceEntered(engine::Collider2D* other) {
    // While the mouth is closed only the right hand gets past this block. A left hand that comes
    // too early has no effect and has to enter again.
    if (!isMouthOpened_) {
        if (!levels::IsItem(other, rightHand) || !isJacketSwiped_) return;
        mouthClosedFace->SetActive(false);
        mouthOpenFace->SetActive(true);
        isMouthOpened_ = true;
    }
    if (levels::IsItem(other, leftHand) && !isPotionPoured_) {
        // Set before the coroutine starts, so a second entry can't pour again and FaceLeft no
        // longer closes the mouth.
        isPotionPoured_ = true;
        StartCoroutine(Pour(this));
    }
}

void Level229::FaceLeft(engine::Collider2D* other) {
    if (isPotionPoured_ || !isMouthOpened_) return;
    if (!levels::IsItem(other, rightHand) || !isJacketSwiped_) return;
    mouthClosedFace->SetActive(true);
    mouthOpenFace->SetActive(false);
    isMouthOpened_ = false;
}

engine::Routine Level229::Pour(engine::Ref<Level229> self) {
    engine::Transform* hand = self->leftHand->transform();
    // Help's move or another tween may still be pulling this hand, and would compete with the move
    // to snapPoint.
    engine::Tweens::Kill(hand);
    self->leftHand->Disable();
    co_await engine::DOMove(hand, self->snapPoint->position(), 0.5f);
    co_await engine::DOLocalRotate(self->potion.get(), {0, 0, -65}, 0.5f);
    self->waterSplash->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(2);
    self->mouthOpenFace->SetActive(false);
    self->surprisedFace->SetActive(true);
    self->waterSplash->gameObject()->SetActive(false);
    engine::Ref<engine::RectTransform> eye1 = self->dizzyEye1, eye2 = self->dizzyEye2;
    engine::Tween back = engine::DOMove(hand, self->firstLeftHandPos_.World(), 1).OnUpdate([eye1, eye2] {
        // One full turn a second, about 6 degrees a frame at 60 frames a second. The eyes are
        // captured as Refs and tested because the tween may outlast them.
        const float turn = 360 * engine::Time::deltaTime();
        for (const auto& eye : {eye1, eye2})
            if (eye) eye->Rotate({0, 0, turn});
    });
    // As long as the hand's way back, which isn't awaited itself, so the face changes as the hand
    // arrives.
    co_await engine::WaitForSeconds(1);
    self->surprisedFace->SetActive(false);
    self->normalFace->SetActive(true);
    self->Win(1, nullptr);
}

engine::Task<bool> Level229::GetHelp() { return Help(this); }

engine::Task<bool> Level229::Help(engine::Ref<Level229> self) {
    if (!self->isJacketSwiped_) {
        // Raises the first swipe option's event as a swipe would; at() throws if there are no
        // options.
        self->rightHandSwiper->swipeOptions.at(0).onSwiped.Invoke();
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->isMouthOpened_) {
        // The right hand stays at dragPoint, so the mouth is still open when the left hand
        // follows. FaceEntered does the opening and the pouring.
        co_await engine::DOMove(self->rightHand->transform(), self->dragPoint->position(), 1);
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->isPotionPoured_) co_await engine::DOMove(self->leftHand->transform(), self->dragPoint->position(), 1);
    co_return static_cast<bool>(self);
}

}  // namespace game
