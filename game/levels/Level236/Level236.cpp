/*
 * Leads the level through two one-way flags: isVrON, set by PlugIn, and isVrOnMadame, set by
 * PutTheSetOn. OnFace lets the set through only between the two, so the socket must come first and
 * the ending runs once. Help supplies whichever of the two steps is still undone, by raising the
 * socket's press and by carrying the set into the face trigger, and leaves the rest to the same
 * handlers.
 */
#include "game/levels/Level236/Level236.h"

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level236::Describe(engine::TypeBuilder<Level236>& t) {
    t.Base<LevelBase>()
        .Field("zizurArmL", &Level236::zizurArmL)
        .Field("zizurArmR", &Level236::zizurArmR)
        .Field("zizurFace", &Level236::zizurFace)
        .Field("lioraRightArm", &Level236::lioraRightArm)
        .Field("lioraRightElbow", &Level236::lioraRightElbow)
        .Field("lioraLeftArm", &Level236::lioraLeftArm)
        .Field("lioraLeftElbow", &Level236::lioraLeftElbow)
        .Field("socketIn", &Level236::socketIn)
        .Field("socketOut", &Level236::socketOut)
        .Field("dorvinSadFace", &Level236::dorvinSadFace)
        .Field("dorvinHappyFace", &Level236::dorvinHappyFace)
        .Field("lioraSadFace", &Level236::lioraSadFace)
        .Field("lioraHappyFace", &Level236::lioraHappyFace)
        .Field("socketButton", &Level236::socketButton)
        .Field("vrSet", &Level236::vrSet)
        .Field("zizurFaceTrigger", &Level236::zizurFaceTrigger)
        .Field("dorvinVr1", &Level236::dorvinVr1)
        .Field("dorvinVr2", &Level236::dorvinVr2)
        .Field("zizurVr1", &Level236::zizurVr1)
        .Field("zizurVr2", &Level236::zizurVr2)
        .Field("zizurVr3", &Level236::zizurVr3)
        .Field("zizurFaceAngry", &Level236::zizurFaceAngry)
        .Field("zizurFaceHappy", &Level236::zizurFaceHappy)
        .Field("tvGlow", &Level236::tvGlow)
        .Field("tvColors", &Level236::tvColors);
}
ENGINE_REGISTER_COMPONENT(Level236);

void Level236::Start() {
    engine::Ref<Level236> self(this);
    // Liora's four joints are registered here too, but they do not swing until PutTheSetOn.
    arms.Keep({zizurArmL, zizurArmR, lioraRightArm, lioraRightElbow, lioraLeftArm, lioraLeftElbow});
    // The loop is started up front, so PlugIn only has to show the glow.
    levels::GlowLoop(tvGlow, tvColors, tvGlow->transform()->localScale().x, 0.25f);
    // Zizur's arms swing until the set is on.
    for (const auto& arm : {zizurArmL, zizurArmR}) arms.Swing(arm, [self] { return !self || self->isVrOnMadame; });
    // The random value is drawn once, so every repeat reuses it; PutTheSetOn ends the shake by
    // killing tweens on the face.
    engine::DOShakePosition(zizurFace->transform(), engine::Random::Range(1.0f, 2.0f), 7, 7, 90, false, true)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
    socketButton->onPress.AddListener([self] {
        if (self) self->PlugIn();
    });
    zizurFaceTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnFace(other);
    });
}

void Level236::PlugIn() {
    if (isVrON) return;
    isVrON = true;
    levels::Show(socketIn, true);
    levels::Show(socketOut, false);
    vrSet->Enable();
    levels::Show(tvGlow, true);
}

void Level236::OnFace(const engine::Collider2D* other) {
    // Any collider may enter the trigger; only one on the VR set's own object counts.
    if (!other || !vrSet || other->gameObject() != vrSet->gameObject()) return;
    // A set that arrives before the plug is in does nothing, and neither does one that enters
    // again after it was put on.
    if (!isVrON || isVrOnMadame) return;
    engine::Forget(PutTheSetOn(this), "Level236 set on");
}

engine::Task<> Level236::PutTheSetOn(engine::Ref<Level236> self) {
    // Set before the first wait: it shuts out a second run and is also the stop test for the
    // swings begun in Start.
    self->isVrOnMadame = true;
    self->zizurFaceTrigger->setEnabled(false);
    for (const auto& go : {self->dorvinVr1, self->dorvinVr2}) levels::Show(go, false);
    for (const auto& go : {self->zizurVr1, self->zizurVr2, self->zizurVr3}) levels::Show(go, true);
    levels::Show(self->zizurFaceAngry, false);
    levels::Show(self->zizurFaceHappy, true);
    levels::Hide(self->vrSet);
    levels::Show(self->dorvinSadFace, false);
    levels::Show(self->dorvinHappyFace, true);
    levels::Show(self->lioraSadFace, false);
    levels::Show(self->lioraHappyFace, true);
    engine::Tweens::Kill(self->zizurFace->transform());
    engine::Transform* left = self->zizurArmL->transform();
    const engine::Vector3 s = left->localScale();
    // Flips the left arm in one step: a scale of (1, 1, 1) becomes (-1, 1, 1).
    left->setLocalScale({-s.x, s.y, s.z});
    // The old swings must go before the new rotations start; killing afterwards would end those as
    // well.
    engine::Tweens::Kill(left);
    engine::Tweens::Kill(self->zizurArmR->transform());
    engine::DOLocalRotate(left, {0, 0, -25}, 0.5f);
    // Both arms take 0.5 seconds, so waiting for the right one covers the left.
    co_await engine::DOLocalRotate(self->zizurArmR->transform(), {0, 0, -40}, 0.5f);
    if (!self) co_return;
    // Slower swings now, and everyone's arms, for as long as the level lasts.
    self->arms.SetTimes({0.5f, 1.5f, 0.5f});
    // Despite its name this is a stop test: it is false while the level exists and true once it is
    // gone.
    const auto whileHere = [self] { return !self; };
    // The angles -25 and -40 repeat the poses the arms have just been turned to.
    self->arms.Swing(self->zizurArmL, -25, whileHere);
    self->arms.Swing(self->zizurArmR, -40, whileHere);
    for (const auto& joint : {self->lioraRightArm, self->lioraRightElbow, self->lioraLeftArm, self->lioraLeftElbow})
        self->arms.Swing(joint, whileHere);
    self->Win(2, nullptr);
}

void Level236::TakeTaps(bool takes) {
    // The levels:: prefix is needed: inside the class the bare name finds this one-argument
    // method.
    levels::TakeTaps(socketButton, takes);
    levels::TakeTaps(vrSet, takes);
}

engine::Task<bool> Level236::GetHelp() { return Help(this); }

engine::Task<bool> Level236::Help(engine::Ref<Level236> self) {
    if (self->autoHelp) co_return true;
    self->autoHelp = true;
    self->TakeTaps(false);
    // The player may have plugged in already; help then goes straight on to the set.
    if (!self->isVrON) {
        self->socketButton->onPress.Invoke();
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->isVrOnMadame) {
        // Reaching the trigger is what calls OnFace; the win comes from there, not from this
        // coroutine.
        co_await engine::DOMove(self->vrSet->transform(), self->zizurFaceTrigger->transform()->position(), 1);
        if (!self) co_return false;
    }
    // Unlike the taps-off state during the run, nothing is left behind: help can be asked for
    // again.
    self->autoHelp = false;
    self->TakeTaps(true);
    co_return true;
}

}  // namespace game
