#include "engine/audio/AudioLog.h"
#include "game/core/localization/Strings.h"
#include "game/levels/Level74/Level74.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level74Test : public test::OneLevelTest<Level74> {
protected:
    Level74Test() : OneLevelTest("Level74") {}
    engine::GameObject* Piece(const std::string& code) { return Obj("Pieces/unlock_" + code); }
    // Drags the piece to the point in small steps, as a finger would, and lets go.
    void DragPieceTo(engine::GameObject* piece, engine::Vector2 to) {
        const engine::Vector2 from = test::ScreenPointOf(piece);
        engine::PointerHandle finger = test::Press(from);
        for (int step = 1; step <= 8; ++step) test::MoveTo(finger, from + (to - from) * (step / 8.0f));
        test::Release(finger);
    }
};

TEST_F(Level74Test, Level74IsWonByDraggingTheWordIntoItsPlace) {
    Start();
    int shown = 0;
    for (auto* piece : Obj("Pieces")->transform()->children()) shown += piece->gameObject()->activeSelf();
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(Piece("en")->activeSelf());

    // Released 50 units short of the slot: nothing.
    DragPieceTo(Piece("en"), test::ScreenPointOf(Obj("Slot")) + engine::Vector2{0, -50});
    EXPECT_FALSE(level_->isDone());
    DragPieceTo(Piece("en"), test::ScreenPointOf(Obj("Slot")));
    EXPECT_TRUE(level_->isDone());
    EXPECT_EQ(engine::AudioLog::CountPlayed("word_pickup"), 1);  // the first drag only
    EXPECT_TRUE(Shown("powerImages"));
    EXPECT_TRUE(Shown("Dracula/face1"));
    EXPECT_FALSE(Shown("Dracula/face0"));
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// In Japanese only the Japanese piece shows, and only the Japanese target counts: with it
// moved away from the slot, the English target's place does nothing.
TEST_F(Level74Test, Level74InJapaneseCountsOnlyTheJapanesePieceAndTarget) {
    Strings::setCurLang(Language::JP);
    Start();
    for (auto* piece : Obj("Pieces")->transform()->children())
        EXPECT_EQ(piece->gameObject()->activeSelf(), piece->gameObject()->name() == "unlock_jp");
    engine::Transform* jpTarget = Obj("Targets/powerPos_jp")->transform();
    jpTarget->setPosition(jpTarget->position() + engine::Vector3{0, 300, 0});

    DragPieceTo(Piece("jp"), test::ScreenPointOf(Obj("Targets/powerPos_en")));
    EXPECT_FALSE(level_->isDone());
    DragPieceTo(Piece("jp"), test::ScreenPointOf(Obj("Targets/powerPos_jp")));
    EXPECT_TRUE(level_->isDone());
    EXPECT_TRUE(WinScreenWithin(4));
}

}  // namespace
