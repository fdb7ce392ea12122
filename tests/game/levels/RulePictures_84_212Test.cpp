// What the player is shown of a level's rule, in levels 84 to 212 where the rule turns on what a
// thing is (a colour, a shape, a hand): each thing the rule treats as such is drawn as it, as the
// renderer draws it, so that two things the rule tells apart never wear each other's picture.
// The things are reached the way the level's code reaches them (its fields, or the name words
// its rule reads).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/render/SpriteLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/levels/Level106/Level106.h"
#include "game/levels/Level116/Level116.h"
#include "game/levels/Level133/Level133.h"
#include "game/levels/Level155/Level155.h"
#include "game/levels/Level210/Level210.h"
#include "game/levels/Level212/Level212.h"
#include "game/levels/Level91/Level91.h"
#include "support/GameTest.h"

namespace {

using app::render::SpriteLook;

// What an object shows: a picture (with the disc of an icon) or a panel of a colour.
struct Shown {
    bool picture = false;
    bool disc = false;  // a picture on a disc of `colour` (an icon)
    std::string emoji;
    engine::Color colour;  // the panel's fill, or the icon's disc
    SpriteLook::Kind kind = SpriteLook::Kind::Rect;
};

Shown ShownBy(const engine::GameObject& go, const engine::Sprite& sprite) {
    const SpriteLook look = app::render::LookFor(go, sprite);
    Shown s;
    s.kind = look.kind;
    s.picture = look.kind == SpriteLook::Kind::Picture;
    s.disc = look.disc;
    s.emoji = look.picture;
    s.colour = s.picture ? look.top : (look.ownColor ? sprite.placeholderColor : look.top);
    return s;
}

const engine::Sprite* SpriteOf(const engine::GameObject& go) {
    if (auto* image = go.GetComponent<engine::Image>()) return &image->sprite;
    if (auto* renderer = go.GetComponent<engine::SpriteRenderer>()) return &renderer->sprite;
    return nullptr;
}

// The colours the rules of these levels tell apart, as a player names them.
struct NamedColour {
    const char* name;
    engine::Color colour;
};
const std::vector<NamedColour> kColours = {
    {"red", {0.9f, 0.1f, 0.1f}},    {"blue", {0.1f, 0.3f, 0.9f}},   {"yellow", {1.0f, 0.85f, 0.1f}},
    {"brown", {0.55f, 0.3f, 0.1f}}, {"purple", {0.55f, 0.1f, 0.6f}}, {"green", {0.2f, 0.7f, 0.2f}},
};

const char* NearestColour(engine::Color c) {
    const char* best = nullptr;
    float bestDistance = 1e9f;
    for (const auto& n : kColours) {
        float d = std::pow(c.r - n.colour.r, 2.f) + std::pow(c.g - n.colour.g, 2.f) + std::pow(c.b - n.colour.b, 2.f);
        if (d < bestDistance) bestDistance = d, best = n.name;
    }
    return best;
}

// One thing of a rule and what it must show: one of `pictures`, a drawn shape of `kinds`, a
// panel or disc nearest to `colour`, or the same as `sameAs`.
struct Want {
    std::string what;
    const engine::GameObject* object = nullptr;
    const engine::Sprite* sprite = nullptr;  // the object's own when null
    std::vector<std::string> pictures{};
    std::vector<SpriteLook::Kind> kinds{};
    std::string colour{};
    const engine::GameObject* sameAs = nullptr;
};

const std::vector<std::string> kRock = {"🪨", "✊"};
const std::vector<std::string> kPaper = {"📝", "📄", "📃", "🧻", "✋", "🖐️"};
const std::vector<std::string> kScissors = {"✂️", "✌️", "✌"};

struct RuleScene {
    std::string scene;
    std::function<std::vector<Want>(engine::GameObject& level)> wants;
    friend void PrintTo(const RuleScene& r, std::ostream* os) { *os << r.scene; }
};

engine::GameObject* Child(const engine::GameObject* go, int i) {
    return go && go->transform()->childCount() > i ? go->transform()->GetChild(i)->gameObject() : nullptr;
}

engine::GameObject* Under(engine::GameObject& level, const std::string& path) {
    engine::Transform* canvas = level.transform()->parent();
    engine::Transform* t = canvas ? canvas->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

const std::vector<RuleScene> kRuleScenes = {
    {"Level91",  // gem 4 takes the blue spell, gem 5 the purple one
     [](engine::GameObject& go) {
         auto* l = go.GetComponent<game::Level91>();
         return std::vector<Want>{
             {"gem 4", l->gems[4].get(), nullptr, {}, {}, "blue"},
             {"gem 5", l->gems[5].get(), nullptr, {}, {}, "purple"},
             {"the blue spell", Under(go, "blueSpell"), nullptr, {"🧿", "🔵", "💙"}},
             {"the purple spell", Under(go, "purpleSpell"), nullptr, {"🔮", "🟣", "💜"}},
         };
     }},
    {"Level106",  // brown, yellow, purple from the bottom up, as the balloon shows them in turn
     [](engine::GameObject& go) {
         auto* l = go.GetComponent<game::Level106>();
         std::vector<Want> w{
             {"the brown scoop", Under(go, "brown"), nullptr, {}, {}, "brown"},
             {"the yellow scoop", Under(go, "yellow"), nullptr, {}, {}, "yellow"},
             {"the purple scoop", Under(go, "purple"), nullptr, {}, {}, "purple"},
             {"the balloon's first picture", l->balloonBalls[0].get(), nullptr, {}, {}, "brown"},
             {"the balloon's second picture", l->balloonBalls[2].get(), nullptr, {}, {}, "yellow"},
             {"the balloon's third picture", l->balloonBalls[1].get(), nullptr, {}, {}, "purple"},
         };
         const char* colours[] = {"brown", "yellow", "purple"};
         for (int k = 0; k < 3; ++k)
             w.push_back({std::string("a ") + colours[k] + " scoop in the cone", l->coneBalls[k]->gameObject(),
                          &l->ballSprites[k], {}, {}, colours[k]});
         return w;
     }},
    {"Level116",  // each note's button wears the note's picture
     [](engine::GameObject& go) {
         auto* l = go.GetComponent<game::Level116>();
         std::vector<Want> w;
         for (size_t i = 0; i < l->notes.size(); ++i)
             w.push_back({"the button of note " + std::to_string(i), l->buttons[i]->gameObject(), nullptr, {}, {}, {},
                          l->notes[i].get()});
         return w;
     }},
    {"Level133",  // both buttons of a pair show its shape
     [](engine::GameObject& go) {
         auto* l = go.GetComponent<game::Level133>();
         struct Pair {
             const char* shape;
             const std::vector<engine::Ref<game::ButtonExtended>>& buttons;
             std::vector<std::string> pictures;
             std::vector<SpriteLook::Kind> kinds;
         };
         const Pair pairs[] = {
             {"triangle", l->triangles, {"🔺", "🔻", "🔼"}, {}},
             {"square", l->squares, {"🟥", "🟦", "🟩", "🟨", "⬛", "⬜"}, {SpriteLook::Kind::Rounded}},
             {"cross", l->crosses, {"❌", "✖️", "➕"}, {}},
             {"circle", l->circles, {"🔴", "🔵", "⚪", "⚫", "🟢", "🟡", "⭕"}, {SpriteLook::Kind::Circle}},
         };
         std::vector<Want> w;
         for (const Pair& p : pairs)
             for (const auto& b : p.buttons) {
                 w.push_back({std::string("a ") + p.shape + " button", b->gameObject(), nullptr, p.pictures, p.kinds});
                 w.push_back({std::string("a ") + p.shape + " button's shape", Child(b->gameObject(), 0), nullptr,
                              p.pictures, p.kinds});
             }
         return w;
     }},
    {"Level155",  // Loki's hands and Liora's shapes, each the hand its name plays
     [](engine::GameObject& go) {
         auto* l = go.GetComponent<game::Level155>();
         std::vector<Want> w{
             {"Loki's scissors", l->scissorsGreen->gameObject(), nullptr, kScissors},
             {"Loki's rock", l->rockGreen->gameObject(), nullptr, kRock},
             {"Loki's paper", l->paperGreen->gameObject(), nullptr, kPaper},
         };
         for (const auto& y : l->yellows) {
             const std::string& name = y->gameObject()->name();
             const auto& pictures = name.find("rock") != std::string::npos    ? kRock
                                    : name.find("paper") != std::string::npos ? kPaper
                                                                              : kScissors;
             w.push_back({"Liora's " + name, y->gameObject(), nullptr, pictures});
         }
         return w;
     }},
    {"Level210",  // the rows sorted by colour: a "Red" slime is red, a "Blue" one blue
     [](engine::GameObject& go) {
         auto* l = go.GetComponent<game::Level210>();
         std::vector<Want> w;
         for (const auto* row : {&l->upSlimes, &l->downSlimes})
             for (const auto& s : *row) {
                 const std::string& name = s->gameObject()->name();
                 w.push_back({name, s->gameObject(), nullptr, {}, {},
                              name.find("Red") != std::string::npos ? "red" : "blue"});
             }
         return w;
     }},
    {"Level212",  // the yellow slimes are hung, the red ones march
     [](engine::GameObject& go) {
         auto* l = go.GetComponent<game::Level212>();
         std::vector<Want> w;
         for (const auto& s : l->yellowSlimes) w.push_back({"a yellow slime", s.get(), nullptr, {"🟡"}});
         for (const auto& s : l->redSlimes) w.push_back({"a red slime", s->gameObject(), nullptr, {"🩸", "🔴"}});
         return w;
     }},
};

class RulePictures84To212 : public test::GameTest, public ::testing::WithParamInterface<RuleScene> {};

TEST_P(RulePictures84To212, EachThingOfTheRuleShowsWhatItIs) {
    const RuleScene& row = GetParam();
    game::SceneTransitionManager::setCurrentLevelName(row.scene);
    game::DataManager::setCurrentLevel(std::max(0, game::DataManager::GetLevelOrderIndexOf(row.scene)));
    ASSERT_TRUE(Load(row.scene));
    engine::GameObject* level = Find("Canvas/Level");
    ASSERT_NE(level, nullptr);
    for (const Want& want : row.wants(*level)) {
        SCOPED_TRACE(want.what);
        ASSERT_NE(want.object, nullptr);
        const engine::Sprite* sprite = want.sprite ? want.sprite : SpriteOf(*want.object);
        ASSERT_NE(sprite, nullptr) << want.object->name() << " draws nothing";
        const Shown shown = ShownBy(*want.object, *sprite);
        if (want.sameAs) {
            const Shown other = ShownBy(*want.sameAs, *SpriteOf(*want.sameAs));
            EXPECT_EQ(shown.emoji, other.emoji) << want.object->name() << " vs " << want.sameAs->name();
            EXPECT_STREQ(NearestColour(shown.colour), NearestColour(other.colour))
                << want.object->name() << " vs " << want.sameAs->name();
        }
        if (!want.colour.empty()) {
            EXPECT_TRUE(!shown.picture || shown.disc) << want.object->name() << " shows " << shown.emoji << ", not its colour";
            EXPECT_EQ(NearestColour(shown.colour), want.colour) << want.object->name() << " (" << sprite->name << ")";
        }
        if (!want.pictures.empty() || !want.kinds.empty()) {
            bool ok = false;
            for (const auto& p : want.pictures) ok = ok || (shown.picture && shown.emoji == p);
            for (auto k : want.kinds) ok = ok || shown.kind == k;
            EXPECT_TRUE(ok) << want.object->name() << " (" << sprite->name << ") shows "
                            << (shown.picture ? shown.emoji : std::string("a shape"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, RulePictures84To212, ::testing::ValuesIn(kRuleScenes),
                         [](const auto& info) { return info.param.scene; });

}  // namespace
