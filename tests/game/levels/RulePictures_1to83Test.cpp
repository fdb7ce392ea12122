// The pictures that tell the player which thing the rule of a level wants, as they are drawn:
// the colour a piece is named and judged by is the colour it shows, the sign or painting that
// gives the order shows that order, a piece and the spot it belongs on wear the same picture,
// and what decides the outcome shows as itself. A level whose items wear each other's pictures
// asks for what the player cannot see.
#include <set>
#include <string>
#include <vector>

#include "app/render/SpriteLook.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalogue.h"
#include "support/FindInactive.h"
#include "support/GameTest.h"

namespace {

// What an object shows: "picture <name>" for a picture of the set (by the catalogue name whose
// picture it draws), else "colour <sprite>" for a panel of a plain colour.
using Look = std::string;

Look Picture(const std::string& name) { return "picture " + name; }

std::set<Look> Colours(std::initializer_list<const char*> names) {
    std::set<Look> looks;
    for (const char* n : names) looks.insert(std::string("colour ") + n);
    return looks;
}

const std::set<Look> kRed = Colours({"red", "crimson"});
const std::set<Look> kGreen = Colours({"green", "forestgreen"});
const std::set<Look> kBlue = Colours({"blue"});
const std::set<Look> kYellow = Colours({"yellow", "gold"});
const std::set<Look> kOrange = Colours({"orange"});
const std::set<Look> kRedFlower = {Picture("rose")};
const std::set<Look> kYellowFlower = {Picture("blossom")};
const std::set<Look> kGreenPlant = {Picture("clover")};
const std::set<Look> kBlueFlower = {Picture("hyacinth")};

struct Shows {
    const char* path;
    std::set<Look> looks;  // any of these
};

struct RulePictures {
    const char* scene;
    std::vector<Shows> shows;
    std::vector<std::pair<const char*, const char*>> samePicture;  // a piece and its spot
};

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

class RulePicturesTest : public test::GameTest {
protected:
    // The catalogue name of a drawn picture (the first that draws it), so that two names of one
    // picture read alike.
    static std::string NameOf(const std::string& picture) {
        std::string found;
        for (const auto& [name, entry] : engine::SpriteCatalogue::Current().entries())
            if (entry.kind == engine::CatalogueEntry::Kind::Picture && entry.picture == picture &&
                (found.empty() || name < found))
                found = name;
        return found.empty() ? picture : found;
    }
    static Look LookOf(const std::string& path) {
        engine::GameObject* go = test::FindInactive(path);
        if (!go) return "no object " + path;
        auto* image = go->GetComponent<engine::Image>();
        if (!image) return "no image on " + path;
        app::render::SpriteLook look = app::render::LookFor(*go, image->sprite);
        if (look.kind == app::render::SpriteLook::Kind::Picture) return Picture(NameOf(look.picture));
        return "colour " + image->sprite.name;
    }
    static std::string Expected(const std::set<Look>& looks) {
        std::string s;
        for (const Look& l : looks) s += (s.empty() ? "" : " or ") + l;
        return s;
    }
};

TEST_F(RulePicturesTest, ThingsTheRuleJudgesShowWhatTheRuleSaysOfThem) {
    for (const RulePictures& level : kLevels) {
        SCOPED_TRACE(level.scene);
        ASSERT_TRUE(Load(level.scene));
        for (const Shows& s : level.shows) {
            Look look = LookOf(s.path);
            EXPECT_TRUE(s.looks.contains(look)) << s.path << " shows " << look << ", not " << Expected(s.looks);
        }
        std::set<Look> pieces;
        for (const auto& [piece, spot] : level.samePicture) {
            Look look = LookOf(piece);
            EXPECT_EQ(look, LookOf(spot)) << piece << " and its spot " << spot;
            EXPECT_TRUE(pieces.insert(look).second) << piece << " wears the picture of another piece";
        }
    }
}

}  // namespace
