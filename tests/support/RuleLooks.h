#pragma once
// What a thing shows, for the tables that hold the pictures a level's rule judges by to what the
// rule says of them: "picture <name>" for a picture of the set (by the catalogue name whose
// picture it draws, so that two names of one picture read alike), else "colour <name>" for a
// panel or shape, by the name a player gives the colour it is drawn in (so that a crimson panel
// and a red round slime both read as red, whatever their sprites are called).
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/render/SpriteLook.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCatalogue.h"
#include "support/FindInactive.h"

namespace test {

using Look = std::string;

inline Look Picture(const std::string& name) { return "picture " + name; }

inline std::set<Look> Colours(std::initializer_list<const char*> names) {
    std::set<Look> looks;
    for (const char* n : names) looks.insert(std::string("colour ") + n);
    return looks;
}

inline const std::set<Look> kRed = Colours({"red"});
inline const std::set<Look> kGreen = Colours({"green"});
inline const std::set<Look> kBlue = Colours({"blue"});
inline const std::set<Look> kYellow = Colours({"yellow"});
inline const std::set<Look> kOrange = Colours({"orange"});
inline const std::set<Look> kPurple = Colours({"purple"});
inline const std::set<Look> kWhite = Colours({"white"});

// The name a player gives a colour: white, gray or black when it has little colour, else its
// hue's (a pale red is red, a sky blue blue).
inline std::string ColourName(engine::Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    if (hi - lo < 0.15f) return hi > 0.8f ? "white" : hi < 0.2f ? "black" : "gray";
    float hue = hi == c.r ? std::fmod((c.g - c.b) / (hi - lo), 6.f) : hi == c.g ? (c.b - c.r) / (hi - lo) + 2
                                                                              : (c.r - c.g) / (hi - lo) + 4;
    hue = hue * 60 < 0 ? hue * 60 + 360 : hue * 60;
    if (hue < 18 || hue >= 335) return "red";
    if (hue < 45) return "orange";
    if (hue < 70) return "yellow";
    if (hue < 170) return "green";
    if (hue < 255) return "blue";
    return "purple";
}

// The catalogue name of a drawn picture: the first that draws it.
inline std::string CatalogueNameOf(const std::string& picture) {
    std::string found;
    for (const auto& [name, entry] : engine::SpriteCatalogue::Current().entries())
        if (entry.kind == engine::CatalogueEntry::Kind::Picture && entry.picture == picture &&
            (found.empty() || name < found))
            found = name;
    return found.empty() ? picture : found;
}

// How `sprite` draws on `object`.
inline Look LookOf(const engine::GameObject& object, const engine::Sprite& sprite) {
    app::render::SpriteLook look = app::render::LookFor(object, sprite);
    // An icon is read by the colour of its disc (a slime on a red disc is the red one).
    if (look.kind == app::render::SpriteLook::Kind::Picture && look.disc) return "colour " + ColourName(look.top);
    if (look.kind == app::render::SpriteLook::Kind::Picture) return Picture(CatalogueNameOf(look.picture));
    return "colour " + ColourName(look.ownColor ? sprite.placeholderColor : look.top);
}

// What the image of the object at `path` (of the active scene, shown or not) draws.
inline Look LookOf(const std::string& path) {
    engine::GameObject* go = FindInactive(path);
    if (!go) return "no object " + path;
    auto* image = go->GetComponent<engine::Image>();
    if (!image) return "no image on " + path;
    return LookOf(*go, image->sprite);
}

inline std::string Expected(const std::set<Look>& looks) {
    std::string s;
    for (const Look& l : looks) s += (s.empty() ? "" : " or ") + l;
    return s;
}

// A level's things and the looks the rule gives them.
struct Shows {
    const char* path;
    std::set<Look> looks;  // any of these
};

struct RulePictures {
    const char* scene;
    std::vector<Shows> shows;
    std::vector<std::pair<const char*, const char*>> samePicture;  // a piece and its spot
};

// Checks the loaded scene of `level`: each thing shows one of its looks, each piece its spot's
// picture, and no two pieces the same.
inline void ExpectRulePictures(const RulePictures& level) {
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

}  // namespace test
