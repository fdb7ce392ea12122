/*
 * Loads a scene with two animators, one with a controller and one without, and looks clips up
 * through FindAnimation. The lookup compares the name of the clip that a state plays, case
 * included, and answers null when nothing matches.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/core/util/AnimatorExtensions.h"
#include "support/EngineTest.h"

namespace game::testing {
namespace {

class AnimatorExtensionsTest : public test::EngineTest {};

TEST_F(AnimatorExtensionsTest, FindsAClipByItsExactName) {
    // The state waveAgain plays the clip wave, so its two names differ; that is what tells a
    // lookup by clip from a lookup by state.
    ASSERT_TRUE(LoadText("Anim", R"({ "scene": "Anim", "objects": [
        { "name": "rig", "components": [ { "type": "Animator", "runtimeAnimatorController": {
            "name": "Rig", "states": [
                { "name": "idle", "clip": "idle", "length": 1, "loop": true },
                { "name": "wave", "clip": "wave", "length": 0.75 },
                { "name": "waveAgain", "clip": "wave" } ] } } ] },
        { "name": "bare", "components": [ { "type": "Animator" } ] } ] })"));
    auto* rig = Get<engine::Animator>("rig");
    const engine::AnimationClip* wave = AnimatorExtensions::FindAnimation(rig, "wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->name, "wave");
    EXPECT_FLOAT_EQ(wave->length, 0.75f);
    EXPECT_EQ(AnimatorExtensions::FindAnimation(rig, "Wave"), nullptr) << "names match exactly";
    EXPECT_EQ(AnimatorExtensions::FindAnimation(rig, "waveAgain"), nullptr) << "a state name is not a clip name";
    // No controller means no clips to search, which is an ordinary miss; a null animator throws
    // instead.
    EXPECT_EQ(AnimatorExtensions::FindAnimation(Get<engine::Animator>("bare"), "idle"), nullptr);
    EXPECT_THROW(AnimatorExtensions::FindAnimation(nullptr, "idle"), engine::MissingReferenceError);
}

}  // namespace
}  // namespace game::testing
