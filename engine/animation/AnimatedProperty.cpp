/*
 * Keeps one process-wide table from property names to setters, built with the engine's own four
 * entries on first use. Register and Find both go through that table under its mutex, while the
 * setters themselves run outside it, on whatever object the caller passes.
 */
#include "engine/animation/AnimatedProperty.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Components past `count` keep their current value: a two-value position (5, 7) leaves z as it
// was.
Vector3 Merge(Vector3 current, const Vector3& value, int count) {
    current.x = value.x;
    if (count >= 2) current.y = value.y;
    if (count >= 3) current.z = value.z;
    return current;
}

void AddBuiltIns(std::map<std::string, std::unique_ptr<AnimatedProperty>, std::less<>>& all) {
    auto add = [&](AnimatedProperty p) {
        // Copied first because the move on the next line empties `p`, name included.
        std::string name = p.name;
        all[name] = std::make_unique<AnimatedProperty>(std::move(p));
    };
    add({"localPosition", 2, 3, false, [](GameObject& go, const Vector3& v, int n) {
             Transform* t = go.transform();
             t->setLocalPosition(Merge(t->localPosition(), v, n));
         }});
    // One value scales x and y alike.
    add({"localScale", 1, 3, false, [](GameObject& go, const Vector3& v, int n) {
             Transform* t = go.transform();
             // A lone 2 becomes (2, 2, 0) merged with count 2, so the object's z scale survives.
             Vector3 s = n == 1 ? Vector3(v.x, v.x, 0) : v;
             t->setLocalScale(Merge(t->localScale(), s, n == 1 ? 2 : n));
         }});
    add({"localEulerAngles.z", 1, 1, false, [](GameObject& go, const Vector3& v, int) {
             Transform* t = go.transform();
             Vector3 e = t->localEulerAngles();
             // The single value arrives in x but drives the z angle.
             e.z = v.x;
             t->setLocalEulerAngles(e);
         }});
    add({"active", 1, 1, true, [](GameObject& go, const Vector3& v, int) {
             bool on = v.x > 0.5f;
             if (go.activeSelf() != on) go.SetActive(on);
         }});
}

struct PropertyRegistry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<AnimatedProperty>, std::less<>> all;
    // Fills the map directly, since Register would re-enter propertyRegistry() while its static is
    // still being constructed.
    PropertyRegistry() { AddBuiltIns(all); }
};

PropertyRegistry& propertyRegistry() {
    static PropertyRegistry r;
    return r;
}

}  // namespace

void AnimatedProperty::Register(AnimatedProperty property) {
    auto& r = propertyRegistry();
    std::lock_guard lock(r.mutex);
    auto& slot = r.all[property.name];
    // Keep the address stable: curves already read hold a pointer to it.
    if (slot) *slot = std::move(property);
    else slot = std::make_unique<AnimatedProperty>(std::move(property));
}

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
    auto& r = propertyRegistry();
    std::lock_guard lock(r.mutex);
    // The map's std::less<> allows lookup by string_view without building a string.
    auto it = r.all.find(name);
    return it == r.all.end() ? nullptr : it->second.get();
}

}  // namespace engine
