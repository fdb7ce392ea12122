/*
 * Exercises the rule that one character rig at a time is current, and that the static calls act on
 * that rig's body and face animators. Tests load a generated rig scene, or none, call the static
 * operations and read the state names back through the current instance. Scene loads, a second rig
 * and the loss of the current rig cover how the role is kept or handed on. Since the instance is
 * shared static state, the order of loads, destroys and frames within a test matters.
 */
#include "game/core/character/LioraAnim.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/FieldCodec.h"
#include "engine/time/Time.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Anim = LioraAnim::Anim;
using AnimFace = LioraAnim::AnimFace;

// A scene with one root rig: body animator on the rig, face animator on a child.
std::string RigScene(std::string_view startAnim, std::string_view startFace, bool withFace = true) {
    // Doubled braces are literal braces to fmt. The three single pairs take the body pose, the
    // face pose and the animFace field in that order. That field brings its own comma, so leaving
    // it out keeps the JSON valid; the Face object stays in the scene but the rig does not refer
    // to it.
    return fmt::format(R"({{ "objects": [
        {{ "name": "Liora", "position": [500, 400],
           "components": [ {{ "type": "Animator", "runtimeAnimatorController": "LioraBody" }},
                           {{ "type": "LioraAnim", "autoPlayOnAwake": true, "animToPlayOnAwake": "{}",
                              "faceAnimToPlayOnAwake": "{}", "anim": "Liora", {} "rightHand": "Liora/RightHand",
                              "leftHand": "Liora/LeftHand" }} ],
           "children": [
             {{ "name": "Face", "components": [ {{ "type": "Animator", "runtimeAnimatorController": "LioraFace" }} ] }},
             {{ "name": "RightHand", "position": [40, 10] }}, {{ "name": "LeftHand", "position": [-35, 12] }} ] }} ] }})",
                       startAnim, startFace, withFace ? R"("animFace": "Liora/Face",)" : "");
}

class LioraAnimTest : public test::GameTest {
protected:
    // Reads layer 0 of the current rig without a null check, so a rig must be current when this is
    // called.
    static std::string Body() { return LioraAnim::instance()->anim->GetCurrentAnimatorStateInfo(0).name; }
    // Needs the rig's animFace to be set as well, which is why the test without a face animator
    // reads only the body.
    static std::string Face() { return LioraAnim::instance()->animFace->GetCurrentAnimatorStateInfo(0).name; }
    int Rigs() {
        int n = 0;
        // The comparison adds 1 for each object that carries the component and 0 for the others.
        for (auto& [go, owned] : engine().objects()) n += go->GetComponent<LioraAnim>() != nullptr;
        return n;
    }
};

TEST_F(LioraAnimTest, OneCurrentRigAcrossSceneLoads) {
    ASSERT_TRUE(LoadText("RigA", RigScene("walk", "gulme")));
    LioraAnim* first = LioraAnim::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Body(), "walk");
    EXPECT_EQ(Face(), "gulme");
    // Mirrors the rig before the next load, so the scale of (1, 1, 1) checked after RigB shows
    // that the load turned it back.
    LioraAnim::TurnLeft_();

    for (const char* next : {"RigB", "RigC"}) {
        SCOPED_TRACE(next);
        // The new scenes ask for sit and uzgun, so the walk and gulme expected below can only come
        // from the first rig's own settings.
        ASSERT_TRUE(LoadText(next, RigScene("sit", "uzgun")));
        EXPECT_EQ(LioraAnim::instance(), first);
        EXPECT_EQ(Rigs(), 1) << "the new scene's rig removes itself";
        // Every scene load brings the current rig back to its own start pose, facing right.
        EXPECT_EQ(Body(), "walk");
        EXPECT_EQ(Face(), "gulme");
        EXPECT_EQ(first->transform()->localScale(), engine::Vector3(1, 1, 1));
    }
    ExpectCleanLog();
}

TEST_F(LioraAnimTest, ARigCreatedBesideTheCurrentOnePlaysItsStartPoseOnIt) {
    ASSERT_TRUE(LoadText("RigA", RigScene("walk", "gulme")));
    LioraAnim* first = LioraAnim::instance();

    engine::GameObject* second = engine::GameObject::Create("Liora2");
    // The object stays inactive while the fields are filled in, so the rig's start-up at
    // SetActive(true) already sees sit and uzgun.
    second->SetActive(false);
    auto* rig = second->AddComponent<LioraAnim>();
    rig->autoPlayOnAwake = true;
    rig->animToPlayOnAwake = Anim::sit;
    rig->faceAnimToPlayOnAwake = AnimFace::uzgun;
    second->SetActive(true);

    EXPECT_EQ(LioraAnim::instance(), first);
    // The second rig was given no animators. Its start pose shows on the first rig, replacing walk
    // and gulme.
    EXPECT_EQ(Body(), "sit");
    EXPECT_EQ(Face(), "uzgun");
    // The Ref is taken while the object still exists and compares equal to null once it is
    // destroyed, which happens within the next frame. A raw pointer could not be checked that way.
    engine::Ref<engine::GameObject> secondRef(second);
    Frames(1);
    EXPECT_TRUE(secondRef == nullptr);
}

TEST_F(LioraAnimTest, WhenTheCurrentRigIsGoneTheNextScenesRigTakesOver) {
    ASSERT_TRUE(LoadText("RigA", RigScene("walk", "gulme")));
    engine::Destroy(LioraAnim::instance()->gameObject());
    Frames(1);
    EXPECT_EQ(LioraAnim::instance(), nullptr);

    // RigB asks for sit, so the walk expected at the end comes from the destroyed rig's setting.
    ASSERT_TRUE(LoadText("RigB", RigScene("sit", "uzgun")));
    ASSERT_NE(LioraAnim::instance(), nullptr);
    EXPECT_EQ(LioraAnim::instance()->gameObject()->name(), "Liora");
    EXPECT_EQ(Rigs(), 1);
    // The gone rig's scene-load handler still acts, on the new current one.
    EXPECT_EQ(Body(), "walk");
}

TEST_F(LioraAnimTest, StaticOperationsWithoutACharacterDoNothing) {
    logs().Clear();
    LioraAnim::Walk();
    LioraAnim::Talk(1, AnimFace::sasirma);
    LioraAnim::TurnLeft_();
    LioraAnim::PlayFace_(AnimFace::kahkaha);
    // Running for 1.5 seconds passes the one second given to Talk, so the delayed face change is
    // covered too.
    Seconds(1.5);
    EXPECT_TRUE(logs().Entries().empty());
}

TEST_F(LioraAnimTest, StaticOperationsDriveTheCurrentCharacter) {
    ASSERT_TRUE(LoadText("Rig", RigScene("idle", "normal")));
    struct Case {
        void (*call)();
        const char* body;
    };
    // The state is read straight after each call with no frame between, so these operations must
    // switch the state at once.
    for (const Case& c : {Case{&LioraAnim::Run, "run"}, Case{&LioraAnim::Jump, "jump"}, Case{&LioraAnim::Walk, "walk"},
                          Case{&LioraAnim::Action, "hamle_short"}, Case{&LioraAnim::Idle, "idle"}}) {
        c.call();
        EXPECT_EQ(Body(), c.body);
    }
    LioraAnim::Talk();
    EXPECT_EQ(Face(), "konusma");
    LioraAnim::StopTalking();
    EXPECT_EQ(Face(), "normal");
    LioraAnim::TurnLeft_();
    EXPECT_EQ(LioraAnim::instance()->transform()->localScale(), engine::Vector3(-1, 1, 1));

    LioraAnim::instance()->TriggerHidingBehind();
    // A trigger is taken up when the animator updates, so this change needs a frame, unlike the
    // direct calls above.
    Frames(1);
    EXPECT_EQ(Body(), "hiding_behind");
    // The rig still faces left, so x is mirrored: 40 becomes -40 for the right hand and -35
    // becomes 35 for the left. The rig's own position (500, 400) is not part of the result.
    EXPECT_EQ(LioraAnim::instance()->GetRightHandLocalPosition(), engine::Vector3(-40, 10, 0));
    EXPECT_EQ(LioraAnim::instance()->GetLeftHandLocalPosition(), engine::Vector3(35, 12, 0));
    ExpectCleanLog();
}

TEST_F(LioraAnimTest, TalkingEndsInTheNextFaceAfterGameTime) {
    ASSERT_TRUE(LoadText("Rig", RigScene("idle", "normal")));
    LioraAnim::Talk(2, AnimFace::sasirma);
    EXPECT_EQ(Face(), "konusma");
    // 1.9 seconds fall just short of the 2 given to Talk; 0.2 more make 2.1 and bring the next
    // face.
    Seconds(1.9);
    EXPECT_EQ(Face(), "konusma");
    Seconds(0.2);
    EXPECT_EQ(Face(), "sasirma");

    LioraAnim::Talk(2, AnimFace::sasirma);
    // Talking is measured in game time. With the scale at 0, three seconds pass without using up
    // any of the two.
    engine::Time::setTimeScale(0);
    Seconds(3);
    EXPECT_EQ(Face(), "konusma");
}

TEST_F(LioraAnimTest, FaceCallsNeedAFaceAnimator) {
    // With false the rig has no animFace. Face calls must then pass quietly, including the change
    // due after 0.5 seconds, while body calls still work.
    ASSERT_TRUE(LoadText("Rig", RigScene("idle", "normal", false)));
    LioraAnim::PlayFace_(AnimFace::konusma);
    LioraAnim::Talk(0.5f, AnimFace::sasirma);
    LioraAnim::Walk();
    Seconds(1);
    EXPECT_EQ(Body(), "walk");
    ExpectCleanLog();
}

TEST_F(LioraAnimTest, ControllersHoldEveryStateAndTrigger) {
    auto body = engine::AnimatorController::LoadShared("LioraBody");
    auto face = engine::AnimatorController::LoadShared("LioraFace");
    // States are looked up by the enum's own names, so a new Anim or AnimFace value needs a state
    // of the same name in its controller.
    for (const auto& [name, value] : engine::EnumNames<Anim>::values) EXPECT_GE(body->FindState(name), 0) << name;
    for (const auto& [name, value] : engine::EnumNames<AnimFace>::values) EXPECT_GE(face->FindState(name), 0) << name;
    for (const char* trigger : {"idle", "action", "hiding_behind"}) {
        int index = body->FindParameter(trigger);
        // Stops the test on a negative index, before it is cast to size_t and used to read the
        // parameter list.
        ASSERT_GE(index, 0) << trigger;
        EXPECT_EQ(body->parameters()[static_cast<size_t>(index)].type, engine::AnimatorControllerParameterType::Trigger);
    }
}

}  // namespace
}  // namespace game
