// Every level of the level order, laid out so that the level canvas's controls (the back arrow,
// the home button, the coin counter, the hint and help buttons) cover none of the play objects
// (the objects the level's components name, what the player touches or drags, the characters,
// what the player reads with a little room around it, and the inventory's slots) and none of
// each other, as the scene opens. A control and a thing the player touches are measured with
// what they draw (a badge or icon past a button's rectangle covers what lies under it).
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalogue.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/core/toolkit/Inventory.h"
#include "game/meta/LevelStart.h"
#include "support/GameTest.h"
#include "support/ScreenBox.h"
#include "support/SourceDir.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json SceneJson(const std::string& scene) {
    std::ifstream in(test::SourceDir() / "assets" / "scenes" / (scene + ".json"));
    return nlohmann::json::parse(in);
}

std::vector<std::string> LevelsWithTheLevelCanvas() {
    std::ifstream in(test::SourceDir() / "assets" / "Resources" / "level_order.json");
    std::vector<std::string> scenes;
    for (const auto& name : nlohmann::json::parse(in)) {
        std::string scene = name.get<std::string>();
        if (SceneJson(scene).dump().find("\"LevelCanvas\"") != std::string::npos) scenes.push_back(scene);
    }
    return scenes;
}

// The object paths a scene's components refer to (drawing components aside).
void CollectPaths(const nlohmann::json& object, std::vector<std::string>& out) {
    for (const auto& c : object.value("components", nlohmann::json::array())) {
        std::string type = c.value("type", "");
        if (type == "Image" || type == "Text" || type == "Animator" || type == "LocalizeMe") continue;
        for (const auto& [key, value] : c.items())
            for (const auto& v : value.is_array() ? value : nlohmann::json::array({value}))
                if (v.is_string() && v.get<std::string>().rfind("Canvas/", 0) == 0) out.push_back(v.get<std::string>());
    }
    for (const auto& child : object.value("children", nlohmann::json::array())) CollectPaths(child, out);
}

engine::GameObject* FindIncludingInactive(const std::string& path) {
    std::string_view rest = path;
    auto head = rest.substr(0, rest.find('/'));
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (root->name() != head) continue;
        if (head.size() == rest.size()) return root;
        if (engine::Transform* t = root->transform()->Find(rest.substr(head.size() + 1))) return t->gameObject();
    }
    return nullptr;
}

using test::Box;
using test::DrawnBox;
using test::ScreenBox;

// Things that fall from the top of the screen through the controls' row as the level plays
// (they start there): the level moves them, the layout cannot keep them apart.
const std::set<std::pair<std::string, std::string>> kFallingThrough = {{"Level18", "Canvas/cloud1"}, {"Level18", "Canvas/cloud2"},
                                                                       {"Level46", "Canvas/asteroid0"}, {"Level46", "Canvas/asteroid1"},
                                                                       {"Level219", "Canvas/valsteen0"}, {"Level219", "Canvas/valsteen2"}};

// Groups the level shows one of as it starts (the word in the player's language).
const std::set<std::pair<std::string, std::string>> kOneOfThem = {{"Level160", "Canvas/bubble/"}};

constexpr float kReadingRoom = 8;  // screen pixels

const std::set<std::string> kTouched = {"Button", "ButtonExtended", "Toggle", "Slider", "Scrollbar", "BoxCollider2D",
                                        "CircleCollider2D", "PolygonCollider2D", "DraggableItem"};

class LevelLayoutTest : public test::GameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LevelLayoutTest, NoControlCoversAnotherOrAPlayObject) {
    const std::string& scene = GetParam();
    game::LevelStart::ClearLevelKindFlags();
    game::LevelStart::SetLevelKindFlags(game::LevelStart::KindOf(scene));
    game::SceneTransitionManager::setCurrentLevelName(scene);
    game::DataManager::setCurrentLevel(game::DataManager::GetLevelOrderIndexOf(scene));
    ASSERT_TRUE(Load(scene));
    Frames(2);

    std::vector<Box> controls;
    for (const char* path : {"CanvasUI/AndroidBackButton", "CanvasUI/HomeButton", "CanvasUI/CoinCounter",
                             "CanvasUI/BottomButtons/HintButton", "CanvasUI/BottomButtons/HelpButton", "CanvasUI/RewardedCoins"})
        if (auto b = DrawnBox(FindIncludingInactive(path), path)) controls.push_back(*b);
    ASSERT_EQ(controls.size(), 6u) << scene;

    std::vector<std::string> paths;
    const auto doc = SceneJson(scene);  // kept: a loop over a temporary's member reads freed memory
    for (const auto& object : doc["objects"]) CollectPaths(object, paths);
    std::vector<Box> play;
    auto add = [&](engine::GameObject* go, const std::string& path, float margin = 0, bool withWhatItDraws = false) {
        if (kFallingThrough.count({scene, path})) return;
        for (const auto& [level, group] : kOneOfThem)
            if (level == scene && path.rfind(group, 0) == 0) return;
        // Hidden one by one, a thing may show later; inside a hidden group (another language's
        // bubble, a later stage) it is not laid out for now.
        if (!go || (go->transform()->parent() && !go->transform()->parent()->gameObject()->activeInHierarchy())) return;
        auto b = withWhatItDraws ? DrawnBox(go, path) : ScreenBox(go, path);
        // Markers (a point to move to) and backgrounds are no play objects, nor what starts
        // partly off the screen, on its way in.
        bool onScreen = b && b->x0 >= 0 && b->y0 >= 0 && b->x1 <= 1080 && b->y1 <= 1920;
        if (!onScreen || b->width() < 20 || b->height() < 20 || b->width() >= 1000 || b->height() >= 1500) return;
        b->x0 -= margin, b->y0 -= margin, b->x1 += margin, b->y1 += margin;
        play.push_back(*b);
    };
    for (const std::string& path : paths) add(FindIncludingInactive(path), path);
    // What the player touches or drags (buttons, colliders, draggable things), the characters
    // the player watches, and what the player reads (a character's words, a label): a text and
    // the bubble it sits in keep a little room from the controls, not to read as one with them.
    const engine::SpriteCatalogue& catalogue = engine::SpriteCatalogue::Current();
    std::function<void(engine::Transform*, const std::string&)> touchable = [&](engine::Transform* t, const std::string& path) {
        engine::GameObject* go = t->gameObject();
        auto* text = go->GetComponent<engine::Text>();
        bool read = text && text->enabled() && go->activeInHierarchy() && !text->GetParsedText().empty();
        auto* image = go->GetComponent<engine::Image>();
        bool character = image && image->enabled() && go->activeInHierarchy() && catalogue.FigureIn(go->name()) &&
                         !catalogue.NamesArea(go->name());
        bool bubble = go->activeInHierarchy() && std::any_of(go->components().begin(), go->components().end(),
                                                             [](const auto& c) { return c->typeName() == "AnimatingText"; });
        if (bubble) {  // its words type in later, as it pops in: measured at its full size
            const engine::Vector3 scale = t->localScale();
            t->setLocalScale({1, 1, 1});
            add(go, path, kReadingRoom);
            t->setLocalScale(scale);
        }
        if (read) {
            add(go, path, kReadingRoom);
            engine::Transform* holder = t->parent();
            if (holder && holder->gameObject()->GetComponent<engine::Image>())
                add(holder->gameObject(), path.substr(0, path.rfind('/')), kReadingRoom);
        } else if (character) {
            add(go, path);
        } else {
            for (const auto& c : go->components())
                if (kTouched.count(c->typeName())) {
                    add(go, path, 0, true);
                    break;
                }
        }
        for (int i = 0; i < t->childCount(); ++i)
            touchable(t->GetChild(i), path + "/" + t->GetChild(i)->gameObject()->name());
    };
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->name() != "CanvasUI") touchable(root->transform(), root->name());
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        for (game::Inventory* inv : root->GetComponentsInChildren<game::Inventory>(true))
            for (int i = 0; i < inv->transform()->childCount(); ++i) {
                engine::GameObject* slot = inv->transform()->GetChild(i)->gameObject();
                if (slot->name().rfind("Slot", 0) == 0) add(slot, inv->gameObject()->name() + "/" + slot->name());
            }

    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i].Overlaps(controls[j])) << scene << ": " << controls[i].name << " and " << controls[j].name;
        for (const Box& p : play)
            EXPECT_FALSE(controls[i].Overlaps(p)) << scene << ": " << controls[i].name << " covers " << p.name << " " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(TheOrder, LevelLayoutTest, ::testing::ValuesIn(LevelsWithTheLevelCanvas()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
