// What each scene of the level order shows of the things its level works with: every object the
// level's code is given by path draws a picture (not a plain shape) unless the colour is the
// puzzle there, and every thing a player taps or drags is drawn at a fingertip's size at least,
// and at least as large as the area that takes the touch (a thing that starts at scale 0, once
// the scene's walkthrough has grown it in).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/InputScript.h"
#include "app/Walkthrough.h"
#include "app/render/SpriteLook.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalogue.h"
#include "support/FindInactive.h"
#include "support/LevelPlay.h"
#include "support/SourceDir.h"

namespace {

using app::render::SpriteLook;

// A fingertip on the 1080 x 1920 screen.
constexpr float kFingerPixels = 120;

// Scenes where the things are told apart by their colours alone: they stay shapes of them.
const std::set<std::string> kColourPuzzles = {
    "Level13",         // the red, green and blue pieces of the code panel
    "Level32",         // the gray item dipped to make it red
    "Level35",         // the wires and plugs joined by their colours
    "Level106",        // the scoops filled in the order of the balloon's colours
    "Level121",        // the buttons of the powers' colours
    "Level208",        // the safe's squares turned to the colours of its code
    "Level210",        // two rows of slimes sorted by their colours
    "Level215",        // each baby slime brought to the mother of its colour
    "Level216",        // slimes of three colours mixed into the fourth
    "Level233",        // the spices told apart by their colours
    "Radial_1",        // three discs told apart by their shades, turned until their marks line up
    "Borrick_3",       // white gems dyed in the potions' colours for the dream
    "Borrick_5",       // the recipe of coloured potions
    "Borrick_6",       // the lamp's coloured light on the pictures' coloured parts
    "Make_Potion_1",   // the liquids of the potion by their colours
    "TapInOrder_1",    // the coloured buttons in the order shown
    "Shape_Pieces_1",  // pieces told apart by their colours
    "Shape_Pieces_4",
};

// Components whose fields are the engine's own (pictures, texts, buttons), not a level's.
const std::set<std::string> kEngineComponents = {"Image", "Text", "Button", "RawImage", "Canvas", "CanvasScaler",
                                                 "LocalizeMe", "Animator", "BoxCollider2D", "CircleCollider2D",
                                                 "Rigidbody2D", "AudioSource", "Mask"};
// Components a player touches the object through.
const std::set<std::string> kTouched = {"Button", "ButtonExtended", "DraggableItem", "DraggableItemV2",
                                        "SwipeableItem", "ButtonTrigger"};

struct SceneObject {
    const nlohmann::json* data = nullptr;
    std::set<std::string> components;
};

using SceneObjects = std::map<std::string, SceneObject>;

// The list under `key`, in place (value() would hand out a copy), or an empty one.
const nlohmann::json& ListAt(const nlohmann::json& o, const char* key) {
    static const nlohmann::json none = nlohmann::json::array();
    auto it = o.find(key);
    return it != o.end() && it->is_array() ? *it : none;
}

void Collect(const nlohmann::json& o, const std::string& parent, SceneObjects& out) {
    const std::string path = parent.empty() ? o.value("name", "") : parent + "/" + o.value("name", "");
    SceneObject& so = out[path];
    so.data = &o;
    for (const auto& c : ListAt(o, "components"))
        if (c.is_object()) so.components.insert(c.value("type", ""));
    for (const auto& child : ListAt(o, "children"))
        if (child.is_object()) Collect(child, path, out);
}

// The objects a level's (or its helpers') fields name by path.
void Referenced(const nlohmann::json& v, const SceneObjects& objects, std::set<std::string>& out) {
    if (v.is_string()) {
        if (objects.count(v.get<std::string>())) out.insert(v.get<std::string>());
    } else if (v.is_array() || v.is_object()) {
        for (const auto& e : v) Referenced(e, objects, out);
    }
}

std::set<std::string> LookedUp(const SceneObjects& objects) {
    std::set<std::string> out;
    for (const auto& [path, so] : objects)
        for (const auto& c : ListAt(*so.data, "components"))
            if (c.is_object() && !kEngineComponents.count(c.value("type", ""))) Referenced(c, objects, out);
    return out;
}

bool Labelled(const engine::GameObject& go) {
    const engine::Transform* t = go.transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->GetComponent<engine::Text>()) return true;
    return go.GetComponent<engine::Text>() != nullptr;
}

// The image an object draws, or null when it draws nothing one can see.
const engine::Image* Drawn(const engine::GameObject& go) {
    const auto* image = go.GetComponent<engine::Image>();
    if (!image || image->sprite.empty() || image->color().a <= 0.01f) return nullptr;
    if (!image->sprite.isPicture() && image->sprite.placeholderColor.a <= 0.01f &&
        !engine::SpriteCatalogue::Current().Find(image->sprite.name))
        return nullptr;
    return image;
}

// Whether it draws a picture fitted into its rectangle (rather than filling it).
bool FitsAPicture(const engine::GameObject& go, const engine::Image& image) {
    return !image.sprite.isPicture() && app::render::LookFor(go, image.sprite).kind == SpriteLook::Kind::Picture;
}

bool IsPicture(const engine::GameObject& go, const engine::Image& image) {
    if (image.sprite.isPicture()) return true;
    const SpriteLook look = app::render::LookFor(go, image.sprite);
    // A picture, a drawn material (a sky, the sea, wood, a mop of hair), or a character's body
    // under its face.
    return look.kind == SpriteLook::Kind::Picture || look.kind == SpriteLook::Kind::Gradient ||
           ((look.kind == SpriteLook::Kind::Rounded || look.kind == SpriteLook::Kind::Circle) && !look.ownColor);
}

// Parts drawn as shapes by design: a place things are dropped on, a character's limb, a text's
// panel, the window a mask shows its scene through, a backdrop or a fade over the whole screen.
bool ShapeByDesign(const engine::GameObject& go, const SceneObject& so) {
    const auto& cat = engine::SpriteCatalogue::Current();
    if (cat.NamesArea(go.name()) || Labelled(go) || so.components.count("Mask")) return true;
    for (const engine::Transform* t = go.transform(); t; t = t->parent())
        if (cat.FigureIn(t->gameObject()->name()) && cat.NamesPlain(go.name())) return true;
    const engine::Vector2 size = go.rectTransform() ? go.rectTransform()->rect().size() : engine::Vector2{};
    return size.x >= 1080 && size.y >= 1920;
}

// What it draws on screen: a picture is fitted whole into its rectangle, about as wide as it
// is high; anything else fills it.
engine::Vector2 DrawnSize(const engine::GameObject& go, bool picture) {
    const engine::Vector2 local = go.rectTransform()->rect().size();
    const engine::Vector3 scale = go.transform()->lossyScale();
    engine::Vector2 size{std::fabs(local.x * scale.x), std::fabs(local.y * scale.y)};
    if (picture) size.x = size.y = std::min(size.x, size.y);
    return size;
}

// A thing at scale 0 is neither on screen nor touchable yet: it is measured once it has grown in.
bool OnScreenYet(const engine::GameObject& go) {
    const engine::Vector3 scale = go.transform()->lossyScale();
    return std::fabs(scale.x) > 1e-3f && std::fabs(scale.y) > 1e-3f;
}

// Shown, grown and no longer changing: the size the player sees it at.
bool Settled(const engine::GameObject& go) {
    return go.activeInHierarchy() && OnScreenYet(go) && !engine::Tweens::IsTweening(go.transform());
}

// What is wrong with a touched thing's size as it is drawn now, or empty.
std::string SizeFault(const std::string& path, const engine::GameObject& go, const engine::Image& image) {
    const engine::Vector2 drawn = DrawnSize(go, FitsAPicture(go, image));
    engine::Vector2 touch{0, 0};
    if (const auto* collider = go.GetComponent<engine::Collider2D>()) touch = collider->bounds().size();
    if (std::min(drawn.x, drawn.y) + 0.5f >= kFingerPixels && drawn.x + 0.5f >= touch.x && drawn.y + 0.5f >= touch.y)
        return {};
    return path + " (" + std::to_string(int(drawn.x)) + " x " + std::to_string(int(drawn.y)) + ", touched over " +
           std::to_string(int(touch.x)) + " x " + std::to_string(int(touch.y)) + ")";
}

struct SceneFindings {
    int lookedUp = 0;
    std::vector<std::string> plain, small;
};

struct GrowingThing {
    std::string path;
    engine::Ref<engine::GameObject> go;  // it may change parents while it is dragged
};

class ScenePicturesTest : public test::LevelPlayTest {
protected:
    // The scene's file read, with its objects by path (pointing into `doc`), and the scene loaded
    // as the level order opens it; false, with a failure told, when either fails.
    bool Open(const std::string& scene, nlohmann::json& doc, SceneObjects& objects) {
        std::ifstream in(test::SourceDir() / "assets" / "scenes" / (scene + ".json"));
        doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) {
            ADD_FAILURE() << scene << ": the scene cannot be read";
            return false;
        }
        for (const auto& o : ListAt(doc, "objects"))
            if (o.is_object()) Collect(o, "", objects);
        game::SceneTransitionManager::setCurrentLevelName(scene);
        game::DataManager::setCurrentLevel(std::max(game::DataManager::GetLevelOrderIndexOf(scene), 0));
        if (!Load(scene)) {
            ADD_FAILURE() << scene << " does not load";
            return false;
        }
        return true;
    }
    SceneFindings Inspect(const std::string& scene) {
        SceneFindings f;
        nlohmann::json doc;
        SceneObjects objects;
        if (!Open(scene, doc, objects)) return f;
        for (const std::string& path : LookedUp(objects)) {
            const engine::GameObject* go = test::FindInactive(path);
            const engine::Image* image = go ? Drawn(*go) : nullptr;
            if (!image || path.starts_with("CanvasUI")) continue;
            ++f.lookedUp;
            if (!ShapeByDesign(*go, objects.at(path)) && !IsPicture(*go, *image))
                f.plain.push_back(path + " (" + image->sprite.name + ")");
        }
        std::vector<std::string> growing;
        for (const auto& [path, so] : objects) {
            if (path.starts_with("CanvasUI") || std::none_of(so.components.begin(), so.components.end(),
                                                             [](const std::string& c) { return kTouched.count(c); }))
                continue;
            engine::GameObject* go = test::FindInactive(path);
            const engine::Image* image = go ? Drawn(*go) : nullptr;
            if (!image || !go->rectTransform() || Labelled(*go)) continue;
            if (!OnScreenYet(*go)) {
                growing.push_back(path);
                continue;
            }
            if (std::string fault = SizeFault(path, *go, *image); !fault.empty()) f.small.push_back(fault);
        }
        if (!growing.empty()) MeasureGrownIn(scene, growing, f);
        return f;
    }

    // Plays the scene's walkthrough from a fresh scene until each thing that starts at scale 0
    // has grown in, and measures it then; one that never does is told too.
    void MeasureGrownIn(const std::string& scene, const std::vector<std::string>& paths, SceneFindings& f) {
        app::WalkthroughSeeds seeds;  // the scene's chances as on the road
        if (!Load(scene)) {
            ADD_FAILURE() << scene << " does not load again";
            return;
        }
        std::vector<GrowingThing> growing;
        for (const std::string& path : paths) growing.push_back({path, test::FindInactive(path)});
        auto measureSettled = [&] {
            std::erase_if(growing, [&](const GrowingThing& g) {
                const engine::Image* image = g.go && Settled(*g.go) ? Drawn(*g.go) : nullptr;
                if (!image) return false;
                if (std::string fault = SizeFault(g.path, *g.go, *image); !fault.empty()) f.small.push_back(fault);
                return true;
            });
            return growing.empty();
        };
        try {
            if (std::optional<app::InputScript> walk = app::AssetWalkthrough(scene)) walk->Run(measureSettled);
            measureSettled();
        } catch (const app::InputScriptError& e) {
            ADD_FAILURE() << scene << ": its walkthrough does not play: " << e.what();
        }
        for (const GrowingThing& g : growing) f.small.push_back(g.path + " (at scale 0, never grown in by its walkthrough)");
    }
};

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v) s += "\n    " + e;
    return s;
}

TEST_F(ScenePicturesTest, TheLevelsThingsArePicturesAtAFingersSize) {
    for (const std::string& scene : game::DataManager::levelOrder()) {
        SceneFindings f = Inspect(scene);
        if (kColourPuzzles.count(scene)) f.plain.clear();
        std::printf("%-24s %3d looked up, %zu plain, %zu too small\n", scene.c_str(), f.lookedUp, f.plain.size(), f.small.size());
        EXPECT_TRUE(f.plain.empty()) << scene << ": looked up by its level but drawn as plain shapes:" << Joined(f.plain);
        EXPECT_TRUE(f.small.empty()) << scene << ": touched but drawn smaller than a finger or its touch area:" << Joined(f.small);
    }
}

// The light band behind the question line fades what lies under it: no thing a player touches
// may stand there as the level opens.
TEST_F(ScenePicturesTest, NoTouchedThingStartsUnderTheQuestionBand) {
    for (const std::string& scene : game::DataManager::levelOrder()) {
        nlohmann::json doc;
        SceneObjects objects;
        if (!Open(scene, doc, objects)) continue;
        const engine::GameObject* bandObject = engine::GameObject::Find("CanvasUI/QuestionBand");
        if (!bandObject) continue;  // a scene without the level canvas
        // The level canvas is a screen overlay: its world corners are screen points.
        const auto corners = bandObject->rectTransform()->GetWorldCorners();
        const engine::Rect band = engine::Rect::MinMax(engine::Vector2(corners[0]), engine::Vector2(corners[2]));
        std::vector<std::string> covered;
        for (const auto& [path, so] : objects) {
            if (path.starts_with("CanvasUI") || std::none_of(so.components.begin(), so.components.end(),
                                                             [](const std::string& c) { return kTouched.count(c); }))
                continue;
            const engine::GameObject* go = test::FindInactive(path);
            if (go && go->activeInHierarchy() && OnScreenYet(*go) && Drawn(*go) &&
                band.Contains(engine::InputDriver::ScreenPointOf(go)))
                covered.push_back(path);
        }
        EXPECT_TRUE(covered.empty()) << scene << ": touched under the question band:" << Joined(covered);
    }
}

}  // namespace
