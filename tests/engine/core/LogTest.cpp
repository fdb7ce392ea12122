// The game's loader switches the engine's log output off; problems must still be seen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(LogTest, WarningsErrorsAndExceptionsReachStandardErrorWhenTheOutputIsOff) {
    Log::SetOutputEnabled(false);
    // The two switches act separately: with these settings Info is dropped while the three kinds
    // of problem still get through.
    Log::SetProblemOutputEnabled(true);
    testing::internal::CaptureStderr();
    Log::Info("loading the home screen");
    Log::Warning("a slot is taken");
    Log::Error("the store is read-only");
    // The second argument is put in front of the exception's own text, giving "Level5 help: boom".
    Log::Exception(std::runtime_error("boom"), "Level5 help");
    std::string err = testing::internal::GetCapturedStderr();
    Log::SetOutputEnabled(true);
    EXPECT_EQ(err, "warning: a slot is taken\nerror: the store is read-only\nexception: Level5 help: boom\n");

    testing::internal::CaptureStderr();
    // Unlike the problems above, an Info line carries no prefix.
    Log::Info("shown again");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown again\n");
    Log::SetProblemOutputEnabled(false);
}

}  // namespace
