#include <string>

#include "engine/core/Component.h"
#include "support/LevelPlay.h"

namespace {

struct Skipped {
    const char* scene;
    double seconds;  // the solution's playback
    bool withAudio;  // levels whose help waits on a sound
};
void PrintTo(const Skipped& s, std::ostream* os) { *os << s.scene << " within " << s.seconds << " s"; }

class TrickySkipTest : public test::LevelPlayTest, public ::testing::WithParamInterface<Skipped> {};

// Every tricky level is won from a fresh scene by its own solution through the skip offer.
TEST_P(TrickySkipTest, IsWonByTheSkip) {
    auto [scene, seconds, withAudio] = GetParam();
    if (withAudio) StartAudio();
    Open<engine::Component>(scene);
    Skip();
    EXPECT_TRUE(WinScreenWithin(seconds));
    EXPECT_FALSE(SkipForcedTheWin());
}

INSTANTIATE_TEST_SUITE_P(Levels, TrickySkipTest, ::testing::Values(
    Skipped{"LevelTricky1", 10, false},
    Skipped{"LevelTricky2", 12, true},
    Skipped{"LevelTricky3", 10, false},
    Skipped{"LevelTricky4", 10, false},
    Skipped{"LevelTricky5", 10, true},
    Skipped{"LevelTricky6", 12, false},
    Skipped{"LevelTricky7", 12, false},
    Skipped{"LevelTricky8", 12, false},
    Skipped{"LevelTricky9", 16, false},
    Skipped{"LevelTricky10", 14, false},
    Skipped{"LevelTricky11", 10, true},
    Skipped{"LevelTricky12", 10, false},
    Skipped{"LevelTricky13", 10, false},
    Skipped{"LevelTricky14", 10, true},
    Skipped{"LevelTricky15", 14, false}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
