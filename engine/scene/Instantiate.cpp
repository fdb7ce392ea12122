/*
 * Copies a live object with its children and components. CloneTree first builds the whole tree of
 * empty copies and records each original beside its copy in a CloneMap; then Instantiate copies
 * the described fields, using that map to turn inner references to the copies. Name and pose
 * follow, and activation comes last.
 */
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

struct ClonedComponent {
    Component* source;
    Component* copy;
    const ComponentTypeInfo* info;
};

// Rectangles take their place from anchors, pivot, size and anchored position; if either side is a
// plain Transform, the local position is copied instead.
void CopyTransform(const Transform* from, Transform* to) {
    auto* rf = dynamic_cast<const RectTransform*>(from);
    auto* rt = dynamic_cast<RectTransform*>(to);
    if (rf && rt) {
        rt->setAnchorMin(rf->anchorMin());
        rt->setAnchorMax(rf->anchorMax());
        rt->setPivot(rf->pivot());
        rt->setSizeDelta(rf->sizeDelta());
        rt->setAnchoredPosition3D(rf->anchoredPosition3D());
    } else {
        to->setLocalPosition(from->localPosition());
    }
    to->setLocalRotation(from->localRotation());
    to->setLocalScale(from->localScale());
}

GameObject* CloneTree(GameObject* src, int sceneHandle, Transform* parent, CloneMap& map,
                      std::vector<ClonedComponent>& comps) {
    // The kind of transform is fixed at creation, so it is read off the source beforehand.
    bool rect = dynamic_cast<RectTransform*>(src->transform()) != nullptr;
    GameObject* dst = GameObject::CreateDetached(src->name(), sceneHandle, rect, parent);
    dst->setTag(src->tag());
    dst->setLayer(src->layer());
    dst->InitActiveSelf(src->activeSelf());
    CopyTransform(src->transform(), dst->transform());
    // Object and transform are entered separately, since a field may refer to either one.
    map.map[src] = dst;
    map.map[src->transform()] = dst->transform();
    for (auto& c : src->components()) {
        if (c.get() == src->transform() || c->IsDestroyPending()) continue;
        const ComponentTypeInfo* info = TypeRegistry::Of(*c);
        if (!info) {
            Log::WarningF("Instantiate: '{}' has a component of an unregistered type; it is not copied", src->name());
            continue;
        }
        // The new component has its defaults at this point; its fields wait until the map is
        // complete. The enabled flag is set here because it is handled apart from the described
        // fields.
        Component* copy = info->add(*dst);
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) static_cast<Behaviour*>(copy)->InitEnabled(b->enabled());
        map.map[c.get()] = copy;
        comps.push_back({c.get(), copy, info});
    }
    for (Transform* child : src->transform()->children())
        CloneTree(child->gameObject(), sceneHandle, dst->transform(), map, comps);
    return dst;
}

}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    Engine& e = Engine::Get();
    // The copy joins its parent's scene, or the active scene when there is no parent.
    int sceneHandle = parent ? parent->gameObject()->scene().handle() : SceneManager::GetActiveScene().handle();
    CloneMap map;
    std::vector<ClonedComponent> comps;
    GameObject* root = CloneTree(original, sceneHandle, parent, map, comps);
    // A separate pass after the tree is complete: a field of the first object may refer to the
    // last child, which has no entry in the map any earlier.
    for (auto& c : comps)
        for (const auto& f : c.info->Description().fields) f.copy(c.info->self(c.source), c.info->self(c.copy), map);
    root->setName(original->name() + "(Clone)");
    // The copied local values would mean another place under a new parent, so the world pose is
    // set again. When false, the local values stand.
    if (worldPositionStays && parent) {
        root->transform()->setPosition(original->transform()->position());
        root->transform()->setRotation(original->transform()->rotation());
    }
    e.ActivateLoaded({root});
    return root;
}

}  // namespace engine
