#pragma once
// What a thing shows, for the tables that hold the pictures a level's rule judges by to what the
// rule says of them: "picture <name>" for a picture of the set (by the catalogue name whose
// picture it draws, so that two names of one picture read alike), else "colour <sprite>" for a
// panel of a plain colour.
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

// The colours the rules name, with the shades that read as them.
inline const std::set<Look> kRed = Colours({"red", "crimson"});
inline const std::set<Look> kLightRed = Colours({"red", "crimson", "salmon"});
inline const std::set<Look> kGreen = Colours({"green", "forestgreen"});
inline const std::set<Look> kBlue = Colours({"blue"});
inline const std::set<Look> kLightBlue = Colours({"blue", "skyblue"});
inline const std::set<Look> kYellow = Colours({"yellow", "gold"});
inline const std::set<Look> kOrange = Colours({"orange"});
inline const std::set<Look> kPurple = Colours({"purple"});
inline const std::set<Look> kWhite = Colours({"white"});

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
    if (look.kind == app::render::SpriteLook::Kind::Picture) return Picture(CatalogueNameOf(look.picture));
    return "colour " + sprite.name;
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
