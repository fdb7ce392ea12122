/*
 * Compares addresses to show that the scaled and fixed getters return one lasting function object,
 * then calls all three functions to read the clocks.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/core/util/TimeHelper.h"
#include "support/EngineTest.h"

namespace game::testing {
namespace {

class TimeHelperTest : public test::EngineTest {};

TEST_F(TimeHelperTest, TheSameFunctionsEachTimeReadingTheFrameClocks) {
    EXPECT_EQ(&TimeHelper::DeltaTimeFunc(), &TimeHelper::DeltaTimeFunc());
    EXPECT_EQ(&TimeHelper::FixedDeltaTimeFunc(), &TimeHelper::FixedDeltaTimeFunc());
    // Stops scaled time alone; the other two keep their steps.
    engine::Time::setTimeScale(0);
    Frames(1);
    EXPECT_EQ(TimeHelper::DeltaTimeFunc()(), 0.0f);
    EXPECT_FLOAT_EQ(TimeHelper::UnscaledDeltaTimeFunc()(), 1.0f / 60);
    EXPECT_FLOAT_EQ(TimeHelper::FixedDeltaTimeFunc()(), 0.02f);
}

}  // namespace
}  // namespace game::testing
