// The single-instance base of the sign-in and cloud-sync services, and their log.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/SocialLoginLog.h"
#include "game/services/SocialLoginSingleton.h"
#include "support/EngineTest.h"

namespace {

// The base takes the derived class as its parameter, so this empty class gets an instance slot of
// its own, apart from the real services.
class OneOfAKind : public game::SocialLoginSingleton<OneOfAKind> {};

class SocialLoginSingletonTest : public test::EngineTest {
protected:
    void TearDown() override {
        // The instance is held statically and would carry over into the next test, so it is
        // cleared before the engine is taken down.
        OneOfAKind::SetInstance(nullptr);
        EngineTest::TearDown();
    }
    static OneOfAKind* Make(const char* name) { return engine::GameObject::Create(name)->AddComponent<OneOfAKind>(); }
};

TEST_F(SocialLoginSingletonTest, ASecondLiveOneRemovesItsObjectAndADestroyedInstanceMakesRoom) {
    OneOfAKind* first = Make("first");
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> second(Make("second")->gameObject());
    // The removal takes effect with the frame, so the check has to wait for one.
    Frames(1);
    EXPECT_EQ(OneOfAKind::Instance(), first);
    EXPECT_FALSE(second) << "the second one's object is gone";

    engine::Ref<engine::GameObject> third(engine::GameObject::Create("third"));
    OneOfAKind* other = third->AddComponent<OneOfAKind>();
    Frames(1);
    EXPECT_FALSE(third);
    EXPECT_NE(other, nullptr);
    EXPECT_EQ(OneOfAKind::Instance(), first) << "destroying one that is not the instance leaves the instance";

    // Immediate destruction needs no frame: the slot must be empty on the next line and free for a
    // newcomer.
    engine::DestroyImmediate(first->gameObject());
    EXPECT_EQ(OneOfAKind::Instance(), nullptr);
    OneOfAKind* next = Make("next");
    EXPECT_EQ(OneOfAKind::Instance(), next);
}

TEST_F(SocialLoginSingletonTest, TheLogWritesAtItsLevelAlsoWithTheOrdinaryOutputOff) {
    engine::Log::SetOutputEnabled(false);
    game::SocialLoginLog::Warning("x");
    game::SocialLoginLog::Log("[ProgressSync] y");
    game::SocialLoginLog::Error("z");
    // The output is switched on again before the checks, so a failed one cannot leave it off for
    // later tests.
    engine::Log::SetOutputEnabled(true);
    EXPECT_TRUE(logs().Contains("x", engine::LogType::Warning));
    EXPECT_TRUE(logs().Contains("[ProgressSync] y", engine::LogType::Log));
    EXPECT_TRUE(logs().Contains("z", engine::LogType::Error));
    for (const auto& e : logs().Entries())
        if (e.type == engine::LogType::Warning) { EXPECT_EQ(e.message, "x") << "nothing is added to the text"; }
}

}  // namespace
