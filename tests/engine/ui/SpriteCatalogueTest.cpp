/*
 * Checks the catalogue that gives placeholder pictures to sprites, object names and inline text
 * tags. The first tests parse a small catalogue held in this source and look up names in it, or
 * parse broken ones and look for a telling part of the error message. The last two read the game's
 * real catalogue, walk through its JSON assets and gather the names that find no picture. They
 * report these together at the end, so one run shows the whole list.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/Assets.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCatalogue.h"

using engine::SpriteCatalogue;

namespace {

// Entries come from several sections, and the others refer to them by name: "dress" leads from a
// word in an object name to an entry, so "stone" gives rock and "sky" gives sky_day.
const char* kSmall = R"({
  "pictures": { "rock": "🪨", "hint": "💡", "coin": "🪙", "star_empty": { "picture": "⭐", "tint": "#ffffff60" },
                "trapped_cake": { "picture": "🎂", "badge": "🪤" } },
  "shapes": { "panel": { "shape": "rounded" }, "sky_day": { "shape": "gradient", "top": "#4aa3f0", "bottom": "white" } },
  "figures": { "liora": { "face": "👧", "body": "hotpink" } },
  "moods": { "happymood": "😄" },
  "dress": { "rock": "rock", "stone": "rock", "hintbutton": "hint", "sky": "sky_day" },
  "areas": [ "trig", "slot" ],
  "plain": [ "red", "body", "button" ],
  "faces": [ "face", "head" ],
  "inline": { "coin": "coin", "Icons/1": "coin" } })";

TEST(SpriteCatalogueTest, ObjectNamesDressPlaceholdersByTheirWords) {
    SpriteCatalogue cat = SpriteCatalogue::Parse(kSmall);
    struct Case {
        const char* objectName;
        const char* entry;  // null: no picture
    };
    // "bigStone2" holds the word stone, which dress maps to rock. "rockTrig" also holds a dressed
    // word, but trig is an area and wins. "HintButton" has a key of its own, "hintbutton", while
    // "ShopButton" has none.
    const Case cases[] = {
        {"rock", "rock"},          {"bigStone2", "rock"},   {"Rock Big", "rock"},
        {"rockTrig", nullptr},     {"Slot3", nullptr},      {"redRock", nullptr},  // an area; a colour that matters
        {"HintButton", "hint"},    {"ShopButton", nullptr}, {"NightSky", "sky_day"},
        {"liora", "liora"},        {"box", nullptr},
    };
    for (const Case& c : cases) {
        const engine::CatalogueEntry* e = cat.Dress(c.objectName);
        // A null entry on either side becomes "none", so both compare as strings and a failure
        // prints readable names.
        EXPECT_EQ(e ? e->name : std::string("none"), c.entry ? c.entry : "none") << c.objectName;
    }
    // Words come out in lower case and the digits are dropped.
    EXPECT_EQ(SpriteCatalogue::Words("LioraFace2"), (std::vector<std::string>{"liora", "face"}));
    // In a run of capitals the last one starts the next word if small letters follow: HUD, then
    // Panel. An underscore separates words as well.
    EXPECT_EQ(SpriteCatalogue::Words("HUDPanel_top"), (std::vector<std::string>{"hud", "panel", "top"}));
    EXPECT_TRUE(cat.NamesFace("LioraFace2"));
    // The letters of "face" are in there, but Surface is a single word; the match is by whole
    // words.
    EXPECT_FALSE(cat.NamesFace("Surface"));
    ASSERT_NE(cat.FigureIn("LioraBody"), nullptr);
    // A figure's face serves as its picture.
    EXPECT_EQ(cat.FigureIn("LioraBody")->picture, "👧");
    EXPECT_TRUE(cat.NamesArea("lioraTrig"));
}

TEST(SpriteCatalogueTest, SpriteNamesResolveToColoursFilesAndEntriesAndInlineTagsToPictures) {
    SpriteCatalogue cat = SpriteCatalogue::Parse(kSmall);
    ASSERT_NE(cat.Find("star_empty"), nullptr);
    EXPECT_EQ(cat.Find("star_empty")->picture, "⭐");
    ASSERT_TRUE(cat.Find("star_empty")->tint);
    // The last two hex digits are the alpha: 0x60 is 96, and 96 / 255 is about 0.376.
    EXPECT_NEAR(cat.Find("star_empty")->tint->a, 0x60 / 255.0f, 1e-3);
    EXPECT_EQ(cat.Find("star_empty")->badge, "");
    ASSERT_NE(cat.Find("trapped_cake"), nullptr);
    EXPECT_EQ(cat.Find("trapped_cake")->badge, "🪤");
    // The tint is optional, and stays unset when the catalogue gives none. A missing badge, in
    // contrast, is an empty string.
    EXPECT_FALSE(cat.Find("trapped_cake")->tint);
    for (const char* known : {"rock", "rock:120x120", "sky_day", "liora", "happymood", "gray", "hotpink", "#ff880080", ""})
        EXPECT_TRUE(cat.Resolves(known)) << known;
    // "Rock" fails because sprite names are matched with their case, unlike the words of object
    // names, where "Rock Big" finds rock.
    for (const char* unknown : {"rok", "Rock", "shape_heart", "pics/none.png"}) EXPECT_FALSE(cat.Resolves(unknown)) << unknown;
    // A tag is looked up by its name, as in "coin", or by asset and index, as in "Icons/1". There
    // is no "Icons/2", so the third one finds nothing.
    engine::InlineSprite byName{"", "coin", -1}, byIndex{"Icons", "", 1}, other{"Icons", "", 2};
    ASSERT_NE(cat.Inline(byName), nullptr);
    EXPECT_EQ(cat.Inline(byName)->picture, "🪙");
    ASSERT_NE(cat.Inline(byIndex), nullptr);
    EXPECT_EQ(cat.Inline(other), nullptr);
}

TEST(SpriteCatalogueTest, ABrokenCatalogueSaysWhatIsWrong) {
    struct Case {
        const char* json;
        // A part of the message, not the whole text, so the wording around it may change.
        const char* says;
    };
    // Entry names are shared by all sections, hence "twice" for one name in both pictures and
    // moods. References must lead to an entry, and a misspelt section is an error instead of being
    // skipped.
    const Case cases[] = {
        {R"({"pictures": {"gray": "🪨"}})", "colour"},
        {R"({"pictures": {"Rock": "🪨"}})", "lower case"},
        {R"({"pictures": {"rock": ""}})", "non-empty"},
        {R"({"pictures": {"star_empty": {"picture": "⭐"}}})", "tint"},
        {R"({"pictures": {"star_empty": {"picture": "⭐", "tint": "pale"}}})", "unknown colour"},
        {R"({"pictures": {"trapped_cake": {"picture": "🎂", "badge": ""}}})", "non-empty"},
        {R"({"pictures": {"trapped_cake": {"picture": "🎂", "badge": "🪤", "ring": "red"}}})", "badge"},
        {R"({"dress": {"rock": "boulder"}})", "no entry \"boulder\""},
        {R"({"inline": {"coin": "coin"}})", "no entry \"coin\""},
        {R"({"shapes": {"sky": {"shape": "star"}}})", "unknown shape"},
        {R"({"shapes": {"sky": {"shape": "gradient", "top": "blueish"}}})", "unknown colour"},
        {R"({"figures": {"liora": {"face": "👧"}}})", "body"},
        {R"({"moods": {"happymood": {"face": "😄"}}})", "mood \"happymood\""},
        {R"({"icons": {"pc_shake": {"picture": "📳"}}})", "icon \"pc_shake\""},
        {R"({"icons": {"pc_shake": {"picture": "📳", "disc": "reddish"}}})", "unknown colour"},
        {R"({"icons": {"pc_shake": {"picture": "📳", "disc": "red", "ring": "red"}}})", "icon \"pc_shake\""},
        {R"({"pictures": {"happy": "😄"}, "moods": {"happy": "😄"}})", "twice"},
        {R"({"pictures": {"rock": "🪨"}, "shapes": {"rock": {}}})", "twice"},
        {R"({"picture": {}})", "unknown section"},
        {R"([1, 2])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        try {
            SpriteCatalogue::Parse(c.json);
            // Reached when Parse accepts the text. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::CatalogueError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.json << ": " << e.what();
        }
    }
}

// Every sprite a scene or prefab names, in a field of a sprite or a list of sprites: the game's
// catalogue knows it, or it is a colour, or a picture file that is there.
void CollectSprites(const nlohmann::json& v, const std::string& key, std::vector<std::string>& out) {
    // Matching a part of the key takes in plural and compound field names as well. The items of a
    // list have no key of their own and are judged by that of the list.
    bool spriteKey = key.find("sprite") != std::string::npos || key.find("Sprite") != std::string::npos;
    if (v.is_string() && spriteKey) out.push_back(v.get<std::string>());
    else if (v.is_array())
        for (const auto& item : v) CollectSprites(item, key, out);
    else if (v.is_object()) {
        // A sprite may also be written as an object, such as { "name": "gem", "size": [50, 40] }.
        if (spriteKey && v.contains("name") && v["name"].is_string()) out.push_back(v["name"].get<std::string>());
        for (const auto& [k, item] : v.items()) CollectSprites(item, spriteKey && k == "name" ? key : k, out);
    }
}

TEST(SpriteCatalogueTest, EverySpriteOfEverySceneAndPrefabResolvesInTheCatalogue) {
    namespace fs = std::filesystem;
    auto text = engine::Assets::ReadText("sprites/catalogue.json");
    ASSERT_TRUE(text.has_value());
    SpriteCatalogue cat;
    // A broken catalogue ends the test here, as the lookups below would mean nothing without it.
    ASSERT_NO_THROW(cat = SpriteCatalogue::Parse(*text));
    int files = 0, sprites = 0;
    std::vector<std::string> unknown;
    for (const char* dir : {"scenes", "prefabs"})
        for (auto& entry : fs::recursive_directory_iterator(engine::Assets::Root() / dir)) {
            if (entry.path().extension() != ".json") continue;
            auto rel = fs::relative(entry.path(), engine::Assets::Root()).string();
            // Exceptions are switched off, so bad JSON comes back as a discarded value and the
            // next line can name the file.
            auto doc = nlohmann::json::parse(*engine::Assets::ReadText(rel), nullptr, false);
            ASSERT_FALSE(doc.is_discarded()) << rel;
            std::vector<std::string> names;
            CollectSprites(doc, "", names);
            ++files;
            for (const std::string& n : names) {
                ++sprites;
                auto s = engine::Sprite::Parse(n);
                // Text that does not parse as a sprite counts as unknown. A picture file must
                // exist among the assets; other names have to resolve in the catalogue.
                bool known = s && (s->isPicture() ? engine::Assets::Exists(s->name) : cat.Resolves(n));
                if (!known) unknown.push_back(rel + ": \"" + n + "\"");
            }
        }
    // Lower bounds keep the test from passing because the walk found no files or the collector no
    // names.
    EXPECT_GT(files, 200);
    EXPECT_GT(sprites, 3000);
    std::string list;
    for (const auto& u : unknown) list += "\n  " + u;
    EXPECT_TRUE(unknown.empty()) << "sprites that do not resolve (add them to assets/sprites/catalogue.json):" << list;
}

}  // namespace

namespace {

// Every inline sprite tag of the scenes, prefabs and text tables shows a picture, not a square.
TEST(SpriteCatalogueTest, EveryInlineSpriteTagOfTheTextsHasItsIcon) {
    namespace fs = std::filesystem;
    SpriteCatalogue cat = SpriteCatalogue::Parse(*engine::Assets::ReadText("sprites/catalogue.json"));
    std::vector<std::string> unknown;
    int tags = 0;
    for (const char* dir : {"scenes", "prefabs", "Resources"})
        for (auto& entry : fs::recursive_directory_iterator(engine::Assets::Root() / dir)) {
            if (entry.path().extension() != ".json") continue;
            auto rel = fs::relative(entry.path(), engine::Assets::Root()).string();
            std::vector<std::string> texts;
            // A std::function, since the lambda has to call itself by name. It visits the values
            // of objects and arrays alike, whatever their keys, because a tag can stand in any
            // text.
            std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& v) {
                // A cheap search first, so that only texts with a sprite tag go through the rich
                // text parser.
                if (v.is_string() && v.get<std::string>().find("<sprite") != std::string::npos) texts.push_back(v.get<std::string>());
                else if (v.is_structured())
                    for (const auto& item : v) walk(item);
            };
            // Text that is not valid JSON gives a discarded value, which is neither string nor
            // structure, so it adds nothing to the list.
            walk(nlohmann::json::parse(*engine::Assets::ReadText(rel), nullptr, false));
            for (const std::string& t : texts)
                for (const engine::InlineSprite& s : engine::RichText::Parse(t, 36).sprites) {
                    ++tags;
                    // The whole text is reported with its file, which makes the tag easy to find.
                    if (!cat.Inline(s)) unknown.push_back(rel + ": " + t);
                }
        }
    // Guards against a walk or a parser that finds no tags, which would leave the list of unknown
    // ones empty too.
    EXPECT_GT(tags, 10);
    std::string list;
    for (const auto& u : unknown) list += "\n  " + u;
    EXPECT_TRUE(unknown.empty()) << "inline sprites without an icon (add them to \"inline\" in the catalogue):" << list;
}

}  // namespace
