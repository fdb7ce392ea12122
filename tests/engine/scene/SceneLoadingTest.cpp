/*
 * Feeds scenes and prefabs to the loader as JSON text and checks the resulting fields, references
 * and copies, or the error message. The Fields component offers members of many kinds, and its
 * Describe ties them to JSON keys. Tests of good input load the text and look up the objects;
 * tests of bad input mostly call SceneLoader::Check, which returns the error, or an empty string
 * when there is none. Prefabs are registered by name before a scene that uses them is loaded or
 * checked. The last test puts the files in the asset folders through the same check.
 */
#include <filesystem>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Assets.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

enum class Mode { Calm, Wild };
}  // namespace
// Stands outside the unnamed namespace, which is closed before it and opened again after it. Mode
// can still be named here, because the members of an unnamed namespace are visible in the scope
// around it.
ENGINE_ENUM_NAMES(Mode, {"Calm", Mode::Calm}, {"Wild", Mode::Wild});

namespace {

// Not a component but a plain struct used as a list element; it has a Describe of its own so that
// the objects inside "steps" can be read field by field.
struct Step {
    float seconds = 0;
    std::string say;
    static void Describe(TypeBuilder<Step>& t) { t.Field("seconds", &Step::seconds).Field("say", &Step::say); }
};

class Fields : public Behaviour {
public:
    int count = 0;
    float speed = 1;
    bool flag = false;
    std::string text;
    Vector2 offset;
    Color tint = Color::white();
    Mode mode = Mode::Calm;
    Ref<GameObject> target;
    // The JSON gives a path to an object for this and for `peer`; the reference ends up at that
    // object's component of the stated type, and it is an error if the object has none.
    Ref<RectTransform> rect;
    Ref<Fields> peer;
    std::vector<Ref<GameObject>> list;
    std::vector<Step> steps;
    // Not listed in Describe, so it is no scene field; it counts the calls that reach Poke.
    int pokes = 0;
    void Poke() { ++pokes; }
    // The strings here are the JSON keys. A key that is not listed is refused, as "cuont" is
    // below, so a new member needs an entry before a scene can set it.
    static void Describe(TypeBuilder<Fields>& t) {
        t.Field("count", &Fields::count).Field("speed", &Fields::speed).Field("flag", &Fields::flag);
        t.Field("text", &Fields::text).Field("offset", &Fields::offset).Field("tint", &Fields::tint);
        t.Field("mode", &Fields::mode).Field("target", &Fields::target).Field("rect", &Fields::rect);
        t.Field("peer", &Fields::peer).Field("list", &Fields::list).Field("steps", &Fields::steps);
        t.Method("Poke", &Fields::Poke);
    }
};
ENGINE_REGISTER_COMPONENT(Fields);

// The count, speed, flag, text and mode differ from the defaults in Fields, so a value the loader
// passed over would fail the test. Canvas and rock have a "rect" and become UI objects; holder has
// a plain position.
const char* kScene = R"({ "scene": "Fields", "objects": [
  { "name": "Canvas", "rect": [0, 0, 1080, 1920], "children": [
      { "name": "rock", "rect": [-300, -500, 120, 120] } ] },
  { "name": "holder", "position": [1, 2], "rotation": 90, "scale": 2, "components": [
      { "type": "Fields", "count": 3, "speed": 2.5, "flag": true, "text": "hi", "offset": [4, 5],
        "tint": "#ff000080", "mode": "Wild", "target": "Canvas/rock", "rect": "Canvas/rock",
        "peer": "holder", "list": ["Canvas", "Canvas/rock"],
        "steps": [ { "seconds": 1.5, "say": "a" } ] } ] } ] })";

class SceneLoadingTest : public test::EngineTest {};

TEST_F(SceneLoadingTest, FieldsOfEveryKindAndReferencesByPathAreRead) {
    ASSERT_TRUE(LoadText("Fields", kScene));
    auto* f = Get<Fields>("holder");
    EXPECT_EQ(f->count, 3);
    EXPECT_FLOAT_EQ(f->speed, 2.5f);
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->text, "hi");
    EXPECT_EQ(f->offset, Vector2(4, 5));
    // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, so 128 / 255, about
    // 0.502.
    EXPECT_NEAR(f->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(f->mode, Mode::Wild);
    EXPECT_EQ(f->target->name(), "rock");
    EXPECT_EQ(f->rect->anchoredPosition(), Vector2(-300, -500));
    EXPECT_TRUE(f->peer == f);
    ASSERT_EQ(f->list.size(), 2u);
    EXPECT_EQ(f->list[1]->name(), "rock");
    ASSERT_EQ(f->steps.size(), 1u);
    EXPECT_EQ(f->steps[0].say, "a");
    Transform* t = f->transform();
    // The scene uses short forms: two position numbers leave z at 0, a bare rotation is in degrees
    // about z, and a single scale number goes to all three axes.
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 0));
    EXPECT_NEAR(t->localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    // The method is found by the string that Describe gives it, and the counter proves that it
    // really ran.
    EXPECT_TRUE(f->gameObject()->SendMessage("Poke"));
    EXPECT_EQ(f->pokes, 1);
}

TEST_F(SceneLoadingTest, ErrorsNameTheFileTheObjectAndTheFieldAndLeaveNothingBehind) {
    struct Case {
        const char* json;
        const char* expect;
    };
    // The checks after the loop pick entries 1 (the misspelt field) and 3 (the unresolved path) by
    // index, so add new cases at the end.
    Case cases[] = {
        {R"({ "objects": [ { "name": "a", "components": [ { "type": "Nope" } ] } ] })", "component Nope"},
        {R"({ "objects": [ { "name": "a", "components": [ { "type": "Fields", "cuont": 1 } ] } ] })", "field \"cuont\""},
        {R"({ "objects": [ { "name": "a", "components": [ { "type": "Fields", "count": "x" } ] } ] })", "expected an integer"},
        {R"({ "objects": [ { "name": "a", "components": [ { "type": "Fields", "target": "b/c" } ] } ] })",
         "reference \"b/c\" does not resolve"},
        {R"({ "objects": [ { "name": "a", "components": [ { "type": "Fields", "peer": "a/b" } ] }, { "name": "x" } ] })",
         "does not resolve"},
        {R"({ "objects": [ { "name": "a", "components": [ { "type": "Fields", "mode": "Odd" } ] } ] })", "unknown value"},
        {R"({ "objects": [ { "name": "a", "colour": 1 } ] })", "unknown key \"colour\""},
        {R"({ "objects": [ { "name": "a", "components": [ { "type": "Fields", "peer": "b" } ] }, { "name": "b" } ] })",
         "object \"b\" has no Fields"},
        {R"({ "objects": [ )", "not valid JSON"},
        {R"({ "objects": [ { "name": "a", "tag": "t", "layer": "Nope" } ] })", "field \"layer\": unknown layer"},
    };
    for (auto& c : cases) {
        // The last argument says whether the text is a prefab; false means a scene.
        std::string err = SceneLoader::Check("scenes/Bad.json", c.json, false);
        EXPECT_NE(err.find("scenes/Bad.json"), std::string::npos) << err;
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
    }
    std::string err = SceneLoader::Check("scenes/Bad.json", cases[1].json, false);
    EXPECT_NE(err.find("object \"a\""), std::string::npos) << err;
    EXPECT_NE(err.find("component Fields"), std::string::npos) << err;

    // A broken scene does not replace the one that is loaded.
    ASSERT_TRUE(LoadText("Fields", kScene));
    // Counted after the good load, so that anything left over from the failed one shows up as a
    // difference.
    size_t objects = engine().objects().size();
    SceneManager::RegisterSceneText("Bad", cases[3].json);
    EXPECT_FALSE(SceneManager::LoadSceneNow("Bad"));
    EXPECT_EQ(ActiveScene(), "Fields");
    EXPECT_EQ(engine().objects().size(), objects);
    EXPECT_TRUE(logs().Contains("Bad", LogType::Error));
}

TEST_F(SceneLoadingTest, AFileLoadsItsCurrentTextAfterManyOtherFiles) {
    auto scene = [](int count) {
        return R"({ "objects": [ { "name": "holder", "components": [ { "type": "Fields", "count": )" +
               std::to_string(count) + " } ] } ] }";
    };
    ASSERT_TRUE(LoadText("First", scene(1)));
    // These counts run from 100 to 199, so none can be mistaken for First's 1 or 2, and Other99
    // ends up with 199.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(LoadText("Other" + std::to_string(i), scene(100 + i)));
    ASSERT_TRUE(LoadText("First", scene(1)));
    EXPECT_EQ(Get<Fields>("holder")->count, 1);
    // Same name, new text: a parsed scene remembered by its name alone would still give 1 here.
    ASSERT_TRUE(LoadText("First", scene(2)));
    EXPECT_EQ(Get<Fields>("holder")->count, 2);
    ASSERT_TRUE(LoadText("Other99", scene(199)));
    EXPECT_EQ(Get<Fields>("holder")->count, 199);
}

TEST_F(SceneLoadingTest, PrefabsAndInstantiateCopyFieldsAndFollowInnerReferences) {
    Prefabs::RegisterText("Pair", R"({ "prefab": "Pair", "root": { "name": "pair", "components": [
        { "type": "Fields", "count": 7, "target": "pair/inner" } ], "children": [ { "name": "inner" } ] } })");
    // "set" overrides fields by component type, so speed becomes 9 while count keeps the prefab's
    // 7. "@Pair" refers to the prefab's template itself, not to a copy of it.
    ASSERT_TRUE(LoadText("P", R"({ "scene": "P", "objects": [
        { "name": "one", "prefab": "Pair", "position": [5, 0], "set": { "Fields": { "speed": 9 } } },
        { "name": "user", "components": [ { "type": "Fields", "target": "@Pair" } ] } ] })"));
    auto* one = Get<Fields>("one");
    EXPECT_EQ(one->count, 7);
    EXPECT_FLOAT_EQ(one->speed, 9);
    // The prefab wrote this path as "pair/inner", from its own root. The copy is called "one", and
    // the reference still has to land on the child inside it.
    EXPECT_TRUE(one->target == Find("one/inner"));

    GameObject* tmpl = Get<Fields>("user")->target.get();
    EXPECT_FALSE(tmpl->activeInHierarchy()) << "prefab templates never come to life";
    // The template is inactive, yet its copy must come out active under its new parent.
    GameObject* copy = Instantiate(tmpl, Find("one")->transform());
    EXPECT_EQ(copy->name(), "pair(Clone)");
    EXPECT_TRUE(copy->activeInHierarchy());
    auto* cf = copy->GetComponent<Fields>();
    EXPECT_EQ(cf->count, 7);
    // A plain copy of the reference would still point at the template's inner object, so the test
    // compares it with the child of the copy.
    EXPECT_TRUE(cf->target == copy->transform()->Find("inner")->gameObject()) << "references inside follow the copy";
    ExpectCleanLog();

    // The root of Pair has no "rect", so the copy is not a UI object and cannot take a pivot.
    std::string err = SceneLoader::Check(
        "scenes/P.json", R"({ "objects": [ { "name": "one", "prefab": "Pair", "position": [0, 0], "pivot": [0, 0] } ] })", false);
    EXPECT_NE(err.find("object \"one\", field \"pivot\": rectangle keys need a UI object"), std::string::npos) << err;
}

// A copy may go without parts of its prefab: they are built and stay off. Only a copy may,
// and only parts that the prefab has.
TEST_F(SceneLoadingTest, APrefabCopyHidesThePartsItGoesWithout) {
    Prefabs::RegisterText("Bar", R"({ "prefab": "Bar", "root": { "name": "bar", "children": [
        { "name": "left" }, { "name": "right", "children": [ { "name": "tip" } ] } ] } })");
    // Paths in "hide" start below the root of the copy: "right/tip", not "bar/right/tip".
    // References inside a prefab differ, as they begin with the root's name.
    ASSERT_TRUE(LoadText("H", R"({ "scene": "H", "objects": [
        { "name": "one", "prefab": "Bar", "hide": ["right/tip", "left"] }, { "name": "two", "prefab": "Bar" } ] })"));
    Transform* one = Find("one")->transform();
    // activeSelf shows that the part itself was switched off, not merely something above it.
    // Hiding "right/tip" must leave its parent "right" on, which the next check covers.
    EXPECT_FALSE(one->Find("left")->gameObject()->activeSelf());
    EXPECT_TRUE(one->Find("right")->gameObject()->activeInHierarchy());
    EXPECT_FALSE(one->Find("right/tip")->gameObject()->activeSelf());
    EXPECT_TRUE(Find("two")->transform()->Find("left")->gameObject()->activeInHierarchy()) << "another copy keeps them";
    struct Case {
        const char* objects;
        const char* error;
    };
    for (Case c : {Case{R"({ "name": "one", "prefab": "Bar", "hide": ["middle"] })", "the prefab copy has no object \"middle\""},
                   Case{R"({ "name": "one", "hide": ["left"] })", "\"hide\" needs a prefab copy"},
                   Case{R"({ "name": "one", "prefab": "Bar", "hide": "left" })", "lists paths"}}) {
        std::string err = SceneLoader::Check("scenes/H.json", std::string(R"({ "objects": [ )") + c.objects + " ] }", false);
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
}

// Objects nested as deep as would overflow the loader's stack, and prefabs that hold
// themselves, directly or through another prefab or a template reference, are refused with
// an error naming the file and the object.
TEST_F(SceneLoadingTest, DeepNestingAndPrefabCyclesAreRefusedByName) {
    // Builds the text with loops, so a great depth costs the test no stack. For example, nested(2)
    // gives n, n inside it, and leaf inside that: the depth counts the objects around the leaf.
    auto nested = [](int depth) {
        std::string s = R"({ "scene": "Deep", "objects": [ )";
        for (int i = 0; i < depth; ++i) s += R"({ "name": "n", "children": [ )";
        s += R"({ "name": "leaf" })";
        for (int i = 0; i < depth; ++i) s += " ] }";
        return s + " ] }";
    };
    std::string err = SceneLoader::Check("scenes/Deep.json", nested(20000), false);
    // The object's path can run to thousands of names, so the test matches just its beginning and
    // prints no more than 200 characters on failure.
    EXPECT_NE(err.find("scenes/Deep.json, object \"n/n/n"), std::string::npos) << err.substr(0, 200);
    EXPECT_NE(err.find("nest deeper than"), std::string::npos) << err.substr(0, 200);
    EXPECT_EQ(SceneLoader::Check("scenes/Deep.json", nested(100), false), "") << "real scenes are far shallower";

    // Egg names Hen before Hen is registered; that does not matter here, since the check comes
    // when both texts are in place.
    Prefabs::RegisterText("Egg", R"({ "prefab": "Egg", "root": { "name": "egg", "children": [ { "name": "hen", "prefab": "Hen" } ] } })");
    Prefabs::RegisterText("Hen", R"({ "prefab": "Hen", "root": { "name": "hen", "children": [ { "name": "egg", "prefab": "Egg" } ] } })");
    Prefabs::RegisterText("Self", R"({ "prefab": "Self", "root": { "name": "self", "components": [ { "type": "Fields", "target": "@Self" } ] } })");
    err = SceneLoader::Check("scenes/Farm.json", R"({ "objects": [ { "name": "farm", "prefab": "Egg" } ] })", false);
    // The error is placed where the loop closes, not where it was entered: farm copies Egg, Egg
    // holds Hen, and the object "hen/egg" in Hen's file asks for Egg again.
    EXPECT_NE(err.find("prefabs/Hen.json, object \"hen/egg\""), std::string::npos) << err;
    EXPECT_NE(err.find("prefab \"Egg\" holds itself (Egg > Hen > Egg)"), std::string::npos) << err;
    // Here no object is nested in itself; a component's reference to its own prefab's template is
    // enough to be refused.
    err = SceneLoader::Check("prefabs/Self.json", R"({ "prefab": "Self", "root": { "name": "self", "components": [
        { "type": "Fields", "target": "@Self" } ] } })", true);
    EXPECT_NE(err.find("prefabs/Self.json"), std::string::npos) << err;
    EXPECT_NE(err.find("refers to its own template"), std::string::npos) << err;

    size_t objects = engine().objects().size();
    // The same deep text now goes through a real load, which must fail before any object stays in
    // the engine.
    SceneManager::RegisterSceneText("Deep", nested(20000));
    EXPECT_FALSE(SceneManager::LoadSceneNow("Deep"));
    EXPECT_EQ(engine().objects().size(), objects) << "nothing of it is left behind";
}

TEST_F(SceneLoadingTest, EveryPrefabAndSceneFileOfTheGameLoads) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const char* dir : {"prefabs", "scenes"}) {
        fs::path root = Assets::Root() / dir;
        // Either folder may be missing, but the count at the end must be above zero; otherwise a
        // wrong asset root would pass with nothing checked.
        if (!fs::exists(root)) continue;
        for (auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            // The path is made relative to the asset root because ReadText is given it in that
            // form; it also names the file in a failure.
            auto rel = fs::relative(entry.path(), Assets::Root()).string();
            auto text = Assets::ReadText(rel);
            // Has to be an ASSERT, as the next line dereferences the optional.
            ASSERT_TRUE(text.has_value()) << rel;
            EXPECT_EQ(SceneLoader::Check(rel, *text, std::string(dir) == "prefabs"), "") << rel;
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
