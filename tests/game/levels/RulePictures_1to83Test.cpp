// The pictures that tell the player which thing the rule of a level wants, as they are drawn:
// the colour a piece is named and judged by is the colour it shows, the sign or painting that
// gives the order shows that order, a piece and the spot it belongs on wear the same picture,
// and what decides the outcome shows as itself. A level whose items wear each other's pictures
// asks for what the player cannot see.
#include <set>
#include <string>
#include <vector>

#include "support/GameTest.h"
#include "support/RuleLooks.h"

namespace {

using test::kBlue;
using test::kGreen;
using test::kOrange;
using test::kRed;
using test::kYellow;
using test::Look;
using test::Picture;
using test::RulePictures;

const std::set<Look> kRedFlower = {Picture("rose")};
const std::set<Look> kYellowFlower = {Picture("blossom")};
const std::set<Look> kGreenPlant = {Picture("clover")};
const std::set<Look> kBlueFlower = {Picture("hyacinth")};

const RulePictures kLevels[] = {
    // The code is blue, green, red in slots 0 to 2; the painting gives it, the pieces carry it.
    {"Level13",
     {{"Canvas/bg/clue/stripe0", kBlue}, {"Canvas/bg/clue/stripe1", kGreen}, {"Canvas/bg/clue/stripe2", kRed},
      {"Canvas/bg/green", kGreen}, {"Canvas/bg/blue", kBlue}, {"Canvas/bg/drawer2/red", kRed},
      {"Canvas/InventoryBar/greenItem", kGreen}, {"Canvas/InventoryBar/blueItem", kBlue},
      {"Canvas/InventoryBar/redItem", kRed}, {"Canvas/bg/greenSnapped", kGreen}, {"Canvas/bg/blueSnapped", kBlue},
      {"Canvas/bg/redSnapped", kRed}},
     {}},
    // Flowers judged by the colour word in their names.
    {"Level33",
     {{"Canvas/flower_yellow_1", kYellowFlower}, {"Canvas/flower_yellow_2", kYellowFlower},
      {"Canvas/flower_yellow_3", kYellowFlower}, {"Canvas/flower_red_1", kRedFlower},
      {"Canvas/flower_red_2", kRedFlower}, {"Canvas/flower_red_3", kRedFlower},
      {"Canvas/flower_green_1", kGreenPlant}, {"Canvas/flower_green_2", kGreenPlant}},
     {}},
    // Each plug snaps only into the socket of its own colour.
    {"Level35",
     {{"Canvas/plug_blue", kBlue}, {"Canvas/trigBlue", kBlue}, {"Canvas/plug_red", kRed}, {"Canvas/trigred", kRed},
      {"Canvas/plug_green", kGreen}, {"Canvas/triggreen", kGreen}},
     {{"Canvas/plug_blue", "Canvas/trigBlue"}, {"Canvas/plug_red", "Canvas/trigred"},
      {"Canvas/plug_green", "Canvas/triggreen"}}},
    // Piece i belongs on spot i.
    {"Level41",
     {},
     {{"Canvas/piece1", "Canvas/Picture/trig1"}, {"Canvas/piece2", "Canvas/Picture/trig2"},
      {"Canvas/piece3", "Canvas/Picture/trig3"}, {"Canvas/piece4", "Canvas/Picture/trig4"}}},
    // Red, yellow, blue, green, each flower by its colour.
    {"Level61",
     {{"Canvas/InventoryBar/Slot2/redFlower", kRedFlower}, {"Canvas/InventoryBar/Slot3/yellowFlower", kYellowFlower},
      {"Canvas/InventoryBar/Slot0/blueFlower", kBlueFlower}, {"Canvas/InventoryBar/Slot1/greenFlower", kGreenPlant}},
     {}},
    // What Loki thinks of is what the horse becomes: a frog loses, the axe over it makes Thor.
    {"Level71", {{"Canvas/frog", {Picture("frog")}}, {"Canvas/horse", {Picture("horse")}}, {"Canvas/lokiWandCharger/gemsLit", {Picture("gem")}}}, {}},
    {"Level72",
     {{"Canvas/thought/frog", {Picture("frog")}}, {"Canvas/frog", {Picture("frog")}}, {"Canvas/horse", {Picture("horse")}},
      {"Canvas/axe", {Picture("axe")}}, {"Canvas/wand", {Picture("wand")}}},
     {}},
    // The sign gives the order red, red, yellow, yellow, yellow, green, blue, blue, blue; the
    // pieces are judged by the colour word of their names.
    {"Level80",
     {{"Canvas/Sign/dot0", kRed}, {"Canvas/Sign/dot1", kRed}, {"Canvas/Sign/dot2", kYellow},
      {"Canvas/Sign/dot3", kYellow}, {"Canvas/Sign/dot4", kYellow}, {"Canvas/Sign/dot5", kGreen},
      {"Canvas/Sign/dot6", kBlue}, {"Canvas/Sign/dot7", kBlue}, {"Canvas/Sign/dot8", kBlue},
      {"Canvas/red1", kRed}, {"Canvas/red2", kRed}, {"Canvas/yellow1", kYellow}, {"Canvas/yellow2", kYellow},
      {"Canvas/yellow3", kYellow}, {"Canvas/green1", kGreen}, {"Canvas/green2", kGreen}, {"Canvas/blue1", kBlue},
      {"Canvas/blue2", kBlue}, {"Canvas/blue3", kBlue}, {"Canvas/orange1", kOrange}},
     {}},
    // The button is red until everything is set.
    {"Level9_New", {{"Canvas/btn", {Picture("red_circle")}}}, {}},
};

using RulePicturesTest = test::GameTest;

TEST_F(RulePicturesTest, ThingsTheRuleJudgesShowWhatTheRuleSaysOfThem) {
    for (const RulePictures& level : kLevels) {
        SCOPED_TRACE(level.scene);
        ASSERT_TRUE(Load(level.scene));
        test::ExpectRulePictures(level);
    }
}

}  // namespace
