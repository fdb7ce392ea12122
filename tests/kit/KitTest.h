#pragma once
// A fresh engine and a fresh kit for each test: the kit's static state back to the start of a
// process, the log captured.
#include "kit/core/RoutineHost.h"
#include "kit/core/ThreadDispatcher.h"
#include "kit/core/ZelvoConfig.h"
#include "kit/core/ZelvoThirdPartyInitiator.h"
#include "support/EngineTest.h"

namespace test {

inline void ResetKitCore() {
    kit::ZelvoConfig::ResetForTests();
    kit::ThreadDispatcher::ResetForTests();
    kit::RoutineHost::ResetForTests();
    kit::ZelvoThirdPartyInitiator::ResetForTests();
}

class KitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetKitCore();
    }
    void TearDown() override {
        ResetKitCore();
        EngineTest::TearDown();
    }
};

}  // namespace test
