#include "game/levels/Level239/Level239.h"
#include "support/LevelPlay.h"

using namespace game;

namespace {

class Level239Test : public test::OneLevelTest<Level239> {
protected:
    Level239Test() : OneLevelTest("Level239") {}
    float TicketsScale() { return Obj("pinchableTickets")->transform()->localScale().x; }
};

TEST_F(Level239Test, Level239IsWonByPinchingThenSlottingTheTicket) {
    auto* level = Start();
    test::Pinch(Obj("pinchableTickets"), 100, 160);
    Frames(1);
    EXPECT_TRUE(level->pinched());
    // The pop settles at 1 whatever size the pinch reached, and a further pinch does nothing.
    Seconds(0.6);
    EXPECT_NEAR(TicketsScale(), 1, 1e-3);
    test::Pinch(Obj("pinchableTickets"), 100, 250);
    EXPECT_NEAR(TicketsScale(), 1, 1e-3);
    auto* ticket = Obj("hawai");
    DropOn(ticket, Obj("ticketSocket"));
    EXPECT_TRUE(level->ticketInSlot());
    EXPECT_EQ(ticket->transform()->parent()->gameObject()->name(), "ticketSlot");
    Seconds(1.6);
    EXPECT_TRUE(Shown("liora/lioraVeryHappy"));
    EXPECT_TRUE(WinScreenWithin(3));
    ExpectCleanLog();
}

// Before the tickets are big the slot ignores the ticket, which glides back.
TEST_F(Level239Test, Level239sSlotWaitsForTheBigTickets) {
    auto* level = Start();
    auto* ticket = Obj("hawai");
    const engine::Vector3 home = ticket->transform()->position();
    DropOn(ticket, Obj("ticketSocket"));
    Seconds(1.2);
    EXPECT_FALSE(level->ticketInSlot());
    EXPECT_LT((ticket->transform()->position() - home).magnitude(), 1);
}

// The ticket keeps its world position when it moves under the slot, then glides into place.
TEST_F(Level239Test, Level239sTicketKeepsItsPlaceWhenItChangesParent) {
    Start();
    test::Pinch(Obj("pinchableTickets"), 100, 160);
    Seconds(0.6);
    auto* ticket = Obj("hawai");
    auto pointer = test::Press(ticket);
    test::MoveTo(pointer, Obj("ticketSocket"));
    engine::Vector3 before = ticket->transform()->position();
    bool moved = false;
    for (int i = 0; i < 20 && !moved; ++i) {
        before = ticket->transform()->position();
        Frames(1);
        moved = ticket->transform()->parent()->gameObject()->name() == "ticketSlot";
    }
    ASSERT_TRUE(moved);
    EXPECT_LT((ticket->transform()->position() - before).magnitude(), 60);
    test::Release(pointer);
    Seconds(1.1);
    EXPECT_LT((ticket->transform()->position() - Obj("ticketSlot/socketedPlaceHolder")->transform()->position()).magnitude(), 1);
}

}  // namespace
