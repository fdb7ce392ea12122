#include "engine/audio/AudioLog.h"
#include "game/levels/Level146/Level146.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

// The kinds of piece on a slot.
constexpr int kKey = 0, kLoki = 1, kLock = 2, kNone = -1;

class Level146Test : public test::OneLevelTest<Level146> {
protected:
    Level146Test() : OneLevelTest("Level146") {}
    // Free ground below the slots, half way to the button: left, middle, right.
    engine::Vector2 Spot(const char* slot) {
        return engine::Vector2::Lerp(test::ScreenPointOf(Obj(slot)), test::ScreenPointOf(Obj("button")), 0.5f);
    }
    // The piece lying on the slot: the topmost under its centre is the newest copy.
    engine::GameObject* PieceOn(const char* slot, const char* name) {
        engine::GameObject* found = nullptr;
        for (auto* go : engine::GameObject::FindGameObjectsWithTag("Player"))
            if (go->name().find(name) != std::string::npos &&
                (go->transform()->position() - Obj(slot)->transform()->position()).magnitude() < 1)
                found = go;
        return found;
    }
    int Copies(const char* name) {
        int n = 0;
        for (auto* go : engine::GameObject::FindGameObjectsWithTag("Player"))
            if (go->name() == std::string(name) + "(Clone)") ++n;
        return n;
    }
};

// The button copies the key: take it off, press, and carry the spare keys over the other two
// pieces' slots once those are cleared.
TEST_F(Level146Test, Level146IsWonByCopyingTheKeyOntoEverySlot) {
    auto* level = Start();
    test::DragTo(Obj("key"), Spot("pos1"));
    EXPECT_TRUE(level->SlotEmpty(0));
    test::Tap(Obj("button"));
    Frames(2);
    EXPECT_EQ(Copies("key"), 1);
    EXPECT_EQ(level->SlotKind(0), kKey);

    test::DragTo(Obj("loki"), Spot("pos2"));
    test::DragTo(Obj("key"), Obj("pos2"));
    Frames(2);
    EXPECT_EQ(level->SlotKind(1), kKey);
    EXPECT_FALSE(level->IsEnding());

    test::DragTo(PieceOn("pos1", "key"), Spot("pos1"));
    test::DragTo(Obj("lock"), Spot("pos3"));
    test::DragTo(Spot("pos1"), test::ScreenPointOf(Obj("pos3")));
    Frames(2);
    EXPECT_EQ(level->SlotKind(2), kKey);
    EXPECT_FALSE(level->IsEnding());
    test::Tap(Obj("button"));
    Frames(3);
    EXPECT_EQ(Copies("key"), 2);
    EXPECT_TRUE(level->IsEnding());
    EXPECT_TRUE(Shown("fanus1"));
    EXPECT_FALSE(Shown("fanus0"));
    EXPECT_TRUE(Shown("father/fatherFace1"));
    EXPECT_TRUE(Shown("dorvin/dorvinFace1"));
    EXPECT_EQ(engine::AudioLog::CountPlayed("door_code_accept"), 1);
    Seconds(1.1);
    EXPECT_EQ(engine::AudioLog::CountPlayed("old_man_laugh"), 1);
    EXPECT_TRUE(WinScreenWithin(4));
    ExpectCleanLog();
}

// A piece passing over an occupied slot leaves it occupied: the button then stacks no copy on
// the piece still lying there.
TEST_F(Level146Test, Level146sSlotStaysFullWhenAPiecePassesOverIt) {
    auto* level = Start();
    const engine::Vector2 between =
        engine::Vector2::Lerp(test::ScreenPointOf(Obj("pos1")), test::ScreenPointOf(Obj("pos2")), 0.5f);
    test::DragTo(test::ScreenPointOf(Obj("lock")), between, 20);
    Frames(2);
    EXPECT_FALSE(level->SlotEmpty(1));
    EXPECT_EQ(level->SlotKind(1), kLoki);
    EXPECT_TRUE(level->SlotEmpty(2));
    EXPECT_NEAR((Obj("loki")->transform()->position() - Obj("pos2")->transform()->position()).magnitude(), 0, 1);

    engine::AudioLog::Clear();
    test::Tap(Obj("button"));
    Frames(2);
    EXPECT_EQ(Copies("loki"), 0);
    // The slot the lock left is refilled with a lock, the one it started on.
    EXPECT_EQ(Copies("lock"), 1);
    EXPECT_EQ(level->SlotKind(2), kLock);
    EXPECT_EQ(engine::AudioLog::CountPlayed("button_press"), 1);
}

// With every slot held the button does nothing, silently; a slot emptied of its "loki" piece is
// refilled with a new one.
TEST_F(Level146Test, Level146sButtonRefillsOnlyEmptySlots) {
    auto* level = Start();
    test::Tap(Obj("button"));
    Frames(2);
    EXPECT_EQ(Copies("key") + Copies("loki") + Copies("lock"), 0);
    EXPECT_EQ(engine::AudioLog::CountPlayed("button_press"), 0);

    test::DragTo(Obj("loki"), Spot("pos2"));
    EXPECT_TRUE(level->SlotEmpty(1));
    EXPECT_EQ(level->SlotKind(1), kNone);
    test::Tap(Obj("button"));
    Frames(2);
    EXPECT_EQ(Copies("loki"), 1);
    EXPECT_NE(PieceOn("pos2", "loki(Clone)"), nullptr);
    EXPECT_EQ(level->SlotKind(1), kLoki);
    EXPECT_EQ(engine::AudioLog::CountPlayed("button_press"), 1);
}

}  // namespace
