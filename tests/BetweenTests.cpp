// What a test leaves of the process's state once its fixture is gone, put back before the next
// one, in whatever order they run. The harness ends each test's engine without the objects'
// lifecycle calls, so state a game object hands back in its own end (a pause held by a popup
// still shown) stays behind; and the kit starts once per process, where a test starts it anew.
#include <gtest/gtest.h>

#include "game/core/util/PauseRequests.h"
#include "kit/backend/BackendWorkers.h"
#include "support/KitStartReset.h"

namespace {

class ForgetWhatTheTestLeft : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        game::PauseRequests::ResetForTests();
        kit::BackendWorkers::JoinAll();  // no request of the test still reads the kit's state
        test::ForgetKitStart();
    }
};

// Appended before the tests run; the listeners own it.
const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetWhatTheTestLeft);
    return true;
}();

}  // namespace
