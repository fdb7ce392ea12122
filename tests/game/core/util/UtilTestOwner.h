#pragma once
// A plain owner of routines for the tests of game/core/util, in a scene of its own.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace game::testing {

class UtilTestOwner : public engine::Behaviour {
public:
    int count = 0;
    void Count() { ++count; }
    static void Describe(engine::TypeBuilder<UtilTestOwner>& t) { t.Method("Count", &UtilTestOwner::Count); }
};

inline const char* kOwnerScene = R"({ "scene": "UtilScene", "objects": [
    { "name": "owner", "components": [ { "type": "UtilTestOwner" } ] } ] })";

class UtilTest : public test::EngineTest {
protected:
    UtilTestOwner* owner = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::RegisterSceneText("Elsewhere", R"({ "scene": "Elsewhere", "objects": [] })");
        ASSERT_TRUE(LoadText("UtilScene", kOwnerScene));
        owner = Get<UtilTestOwner>("owner");
    }
    // Frames since `start`.
    static int Since(int start) { return engine::Time::frameCount() - start; }
};

}  // namespace game::testing
