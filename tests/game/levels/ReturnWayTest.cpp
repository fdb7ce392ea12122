// Every item a player can drag in the scenes a player reaches, let go just past each trigger of
// its scene, on the far side from where it started, so that a straight way back runs across
// that trigger: where it was let go it touches no trigger, so nothing took it, and whatever
// brings it back (its own slide or the level) brings it without any trigger being told of it
// on the way, without a win or a loss.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/toolkit/DraggableBase.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/flow/level/LevelBase.h"
#include "support/LevelPlay.h"
#include "support/SourceDir.h"

namespace return_way {

using engine::Collider2D;
using engine::GameObject;
using engine::Vector2;

nlohmann::json ReadResource(const std::string& name) {
    std::ifstream in(test::SourceDir() / "assets" / "Resources" / (name + ".json"));
    return nlohmann::json::parse(in);
}

// The level order and the action levels.
std::vector<std::string> ScenesAPlayerReaches() {
    std::vector<std::string> scenes;
    for (const auto& name : ReadResource("level_order"))
        if (name != "Intro") scenes.push_back(name.get<std::string>());
    const nlohmann::json actions = ReadResource("action_order");
    for (auto it = actions.begin(); it != actions.end(); ++it) scenes.push_back(it.key());
    return scenes;
}

void Collect(GameObject* o, std::vector<GameObject*>& out) {
    if (!o->activeInHierarchy()) return;
    out.push_back(o);
    for (int i = 0; i < o->transform()->childCount(); ++i) Collect(o->transform()->GetChild(i)->gameObject(), out);
}

std::vector<GameObject*> ActiveObjects() {
    std::vector<GameObject*> out;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) Collect(root, out);
    return out;
}

struct Box {
    Vector2 centre, half;
    bool Overlaps(const Box& o) const {
        return std::abs(centre.x - o.centre.x) < half.x + o.half.x && std::abs(centre.y - o.centre.y) < half.y + o.half.y;
    }
};

Box BoxOf(const Collider2D* c) {
    engine::Rect r = c->bounds();
    return {r.center(), r.size() * 0.5f};
}

bool Within(const GameObject* o, const GameObject* ancestor) {
    for (const engine::Transform* t = o->transform(); t; t = t->parent())
        if (t == ancestor->transform()) return true;
    return false;
}

// What a player sees of the scene but for the item itself: which objects show and the
// pictures they show.
std::vector<std::string> Look(const GameObject* item) {
    std::vector<std::string> out;
    for (GameObject* o : ActiveObjects()) {
        if (Within(o, item)) continue;
        std::string seen = o->name();
        if (auto* image = o->GetComponent<engine::Image>()) seen += ":" + image->sprite.name;
        out.push_back(seen);
    }
    return out;
}

struct Trigger {
    std::string name;
    Box box;
};

class ReturnWayTest : public test::LevelPlayTest, public ::testing::WithParamInterface<std::string> {
protected:
    void Open(const std::string& scene) {
        StartAudio();
        game::SceneTransitionManager::setCurrentLevelName(scene);
        int index = game::DataManager::GetLevelOrderIndexOf(scene);
        game::DataManager::setCurrentLevel(index >= 0 ? index : 0);
        ASSERT_TRUE(Load(scene));
        Frames(2);
        for (GameObject* o : ActiveObjects())
            for (auto* e : o->GetComponents<game::TriggerEmitter>())
                e->OnTriggerEnter2d.AddListener([this, o](Collider2D* other) {
                    if (other) told_.push_back({engine::Ref<GameObject>(o), engine::Ref<GameObject>(other->gameObject()),
                                                o->name() + " told of " + other->gameObject()->name()});
                });
    }
    // What the item's own colliders cover, around its present place.
    static Box ItemBox(GameObject* item) {
        Box b{{item->transform()->position().x, item->transform()->position().y}, {10, 10}};
        for (auto* c : item->GetComponentsInChildren<Collider2D>()) {
            Box cb = BoxOf(c);
            b.half.x = std::max(b.half.x, std::abs(cb.centre.x - b.centre.x) + cb.half.x);
            b.half.y = std::max(b.half.y, std::abs(cb.centre.y - b.centre.y) + cb.half.y);
        }
        return b;
    }
    static bool LevelIsOver() {
        for (GameObject* o : ActiveObjects())
            if (auto* level = o->GetComponent<game::LevelBase>(); level && level->IsOver()) return true;
        return false;
    }
    // What a trigger told about the item `item`.
    std::vector<std::string> ToldOf(const GameObject* item) const {
        std::vector<std::string> out;
        for (const Told& t : told_)
            if ((t.self && Within(t.self.get(), item)) || (t.other && Within(t.other.get(), item))) out.push_back(t.text);
        return out;
    }
    struct Told {
        engine::Ref<GameObject> self, other;
        std::string text;
    };
    std::vector<Told> told_;
};

// The draggable items as the scene opens (on a screen-overlay canvas, where world points are
// screen pixels), by path.
std::vector<std::string> DraggableItems() {
    std::vector<std::string> paths;
    for (GameObject* o : ActiveObjects()) {
        auto* drag = o->GetComponent<game::DraggableBase>();
        if (!drag || !drag->isActiveAndEnabled() || drag->useRb2d || drag->canvasScreenSpace) continue;
        std::string path = o->name();
        for (const engine::Transform* t = o->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
        paths.push_back(path);
    }
    return paths;
}

std::vector<Trigger> TriggersBeside(GameObject* item) {
    std::vector<Trigger> out;
    for (GameObject* o : ActiveObjects())
        for (auto* c : o->GetComponents<Collider2D>())
            if (c->isTrigger() && c->isActiveAndEnabled() && !Within(o, item)) out.push_back({o->name(), BoxOf(c)});
    return out;
}

TEST_P(ReturnWayTest, AnItemLetGoPastATriggerTouchesItNotOnItsWayBack) {
    const std::string scene = GetParam();
    Open(scene);
    std::vector<std::string> findings;
    const std::vector<std::string> items = DraggableItems();
    for (const std::string& path : items) {
        for (size_t k = 0;; ++k) {
            Open(scene);
            GameObject* item = engine::GameObject::Find(path);
            if (!item) break;
            const std::vector<Trigger> triggers = TriggersBeside(item);
            if (k >= triggers.size()) break;
            const Trigger& target = triggers[k];
            const Box start = ItemBox(item);
            Vector2 way = target.box.centre - start.centre;
            if (way.magnitude() < 1) continue;
            way = way / way.magnitude();
            // Out of the target on the far side, with room for the item and a margin.
            const float reach = std::min(way.x != 0 ? (target.box.half.x + start.half.x + 20) / std::abs(way.x) : 1e9f,
                                         way.y != 0 ? (target.box.half.y + start.half.y + 20) / std::abs(way.y) : 1e9f);
            const Vector2 drop = target.box.centre + way * reach;
            const Box there{drop, start.half};
            if (there.centre.x - there.half.x < 0 || there.centre.x + there.half.x > 1080 ||
                there.centre.y - there.half.y < 0 || there.centre.y + there.half.y > 1920)
                continue;
            if (std::any_of(triggers.begin(), triggers.end(), [&](const Trigger& t) { return t.box.Overlaps(there); }))
                continue;
            engine::Ref<GameObject> held(item);
            engine::PointerHandle finger = test::Press(test::ScreenPointOf(item));
            test::MoveTo(finger, drop);
            Frames(3);
            const bool letGoThere = held && (ItemBox(held.get()).centre - drop).magnitude() < 5;
            told_.clear();
            const std::vector<std::string> before = held ? Look(held.get()) : std::vector<std::string>{};
            test::Release(finger);
            if (!letGoThere) continue;
            Seconds(1.5);
            const bool ended = LevelIsOver() || ActiveScene() != scene;
            // Only what is told on its way back counts: an item left where it was let go, or
            // taken elsewhere, is another level's matter.
            const bool back = held && (ItemBox(held.get()).centre - start.centre).magnitude() < 5;
            const std::vector<std::string> told = back ? ToldOf(held.get()) : std::vector<std::string>{};
            // A contact told on the way that changed what the player sees: the trigger fired.
            const bool changed = !told.empty() && Look(held.get()) != before;
            if (back && (changed || ended))
                findings.push_back(path + " let go past " + target.name + " at " + std::to_string(std::lround(drop.x)) + " " +
                                   std::to_string(std::lround(drop.y)) + ": " + (ended ? "the level ended" : told.front()));
        }
    }
    EXPECT_TRUE(findings.empty()) << [&] {
        std::string all;
        for (const auto& f : findings) all += "\n  " + f;
        return all;
    }();
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReturnWayTest, ::testing::ValuesIn(ScenesAPlayerReaches()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace return_way
