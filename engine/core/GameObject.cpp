/*
 * Builds objects, attaches components, spreads the active state down the hierarchy and finds
 * objects by name or tag. Creation has two steps: CreateDetached gives the object to the engine's
 * store and links it to a parent or a scene, and ActivateLoaded then begins its lifecycle. Attach
 * and SetActive end in engine calls that run handlers, so game code may run before they return.
 * The finders walk the roots of the loaded scenes and return only objects active in the hierarchy.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name, int sceneHandle, bool rect) : name_(std::move(name)), sceneHandle_(sceneHandle) {
    std::unique_ptr<Transform> t;
    if (rect) t = std::make_unique<RectTransform>();
    else t = std::make_unique<Transform>();
    transform_ = t.get();
    // Set directly rather than through Attach, which would call the engine for an object it does
    // not own yet. The transform stays at index 0, and the destructor relies on that.
    t->gameObject_ = this;
    // Room for the transform and two more costs no more than room for one: most objects have
    // one or two components beside their transform.
    components_.reserve(3);
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    RecordEpitaph(name_);
    for (auto& c : components_) c->RecordEpitaph(name_);
    // Components go first, newest first, while the object is still whole.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

GameObject* GameObject::CreateDetached(std::string name, int sceneHandle, bool rect, Transform* parent) {
    Engine& e = Engine::Get();
    // A child lives in its parent's scene, whatever handle was passed.
    if (parent) sceneHandle = parent->gameObject()->sceneHandle_;
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), sceneHandle, rect));
    GameObject* go = e.Adopt(std::move(owned));
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    } else if (SceneData* s = e.scenes().Find(sceneHandle)) {
        // With no parent and no scene of that handle, the object is held by the store alone and
        // the finders do not reach it.
        s->roots.push_back(go);
    }
    Engine::TouchHierarchy();
    return go;
}

GameObject* GameObject::Create(std::string name, bool rect) {
    return CreateIn(SceneManager::GetActiveScene(), std::move(name), rect);
}

GameObject* GameObject::CreateIn(Scene scene, std::string name, bool rect) {
    GameObject* go = CreateDetached(std::move(name), scene.handle(), rect, nullptr);
    // The object is active on return, so components added afterwards get Awake inside Attach.
    Engine::Get().ActivateLoaded({go});
    return go;
}

RectTransform* GameObject::rectTransform() const { return transform_->asRectTransform(); }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Transform* p = transform_->parent();
    // Under an inactive parent only activeSelf_ changes and no handler runs; the new value takes
    // effect once the parent is active.
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    UpdateActiveInHierarchy(parentActive);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    // Flags of the whole subtree change first, then the objects that changed are told, parent
    // before children, so that every handler sees the final state.
    std::vector<GameObject*> changed;
    CollectActiveChanges(parentActive, changed);
    for (GameObject* go : changed) {
        if (go->activeInHierarchy_) Engine::Get().OnActiveChanged(go, true);
        else Engine::Get().OnActiveChanged(go, false);
    }
}

void GameObject::CollectActiveChanges(bool parentActive, std::vector<GameObject*>& changed) {
    bool now = parentActive && activeSelf_;
    // Only real changes are listed: when A is deactivated, a child whose own activeSelf_ was
    // already false stays as it was and is not told.
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        changed.push_back(this);
    }
    for (Transform* c : transform_->children_) c->gameObject()->CollectActiveChanges(now, changed);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::type_index type, std::uint8_t updateHooks) {
    Component* c = component.get();
    c->gameObject_ = this;
    // The cast is unchecked, so a nonzero mask may be passed only for a Behaviour.
    if (updateHooks) static_cast<Behaviour*>(c)->updateHooks_ = updateHooks;
    if (const ComponentCatalog* catalog = ComponentCatalog::Installed()) c->typeName_ = catalog->NameOf(type);
    // The component is in the list before OnComponentAdded runs, so its Awake can already find it
    // on the object.
    components_.push_back(std::move(component));
    Engine::TouchHierarchy();
    Engine::Get().OnComponentAdded(c);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const ComponentCatalog* catalog = ComponentCatalog::Installed();
    // Without an installed catalog every name counts as unknown: the error is logged and null
    // returned.
    Component* added = catalog ? catalog->Add(*this, typeName) : nullptr;
    if (!added) Log::ErrorF("AddComponent: unknown component type '{}'", typeName);
    return added;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (auto& c : components_) {
        // A component marked by Destroy no longer counts, so a later one of the same type can be
        // found in its place.
        if (c->IsDestroyPending()) continue;
        if (c->typeName() == typeName) return c.get();
    }
    return nullptr;
}

bool GameObject::SendMessage(std::string_view method) {
    const ComponentCatalog* catalog = ComponentCatalog::Installed();
    if (!catalog) return false;
    bool any = false;
    // A call may add or remove components: walk a snapshot of live handles.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : components_) snapshot.emplace_back(c.get());
    for (auto& r : snapshot) {
        // Null when an earlier call destroyed this component. Components added during the calls
        // are not in the snapshot and are not called.
        Component* c = r.tryGet();
        if (c && catalog->Call(*c, method, "named operation")) any = true;
    }
    return any;
}

namespace {

// Searches depth first without testing `t` itself. An inactive object hides its whole subtree, and
// a match deep under the first child wins over a later sibling.
GameObject* FindInChildren(Transform* t, std::string_view name) {
    for (Transform* c : t->children()) {
        GameObject* go = c->gameObject();
        if (!go->activeInHierarchy()) continue;
        if (go->name() == name) return go;
        if (GameObject* f = FindInChildren(c, name)) return f;
    }
    return nullptr;
}

template <class Fn>
void ForEachActive(Transform* t, Fn&& fn) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    fn(go);
    for (Transform* c : t->children()) ForEachActive(c, fn);
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    auto& scenes = Engine::Get().scenes();
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view p = nameOrPath;
        if (p.front() == '/') p.remove_prefix(1);
        auto slash = p.find('/');
        // For "/UI/Panel/Button" this is "UI", and "Panel/Button" is looked up below that root.
        // For "/UI" no slash is left and the root itself is the answer.
        std::string_view first = p.substr(0, slash);
        for (SceneData* s : scenes.Loaded())
            for (GameObject* r : s->roots) {
                if (r->name() != first || !r->activeInHierarchy()) continue;
                if (slash == std::string_view::npos) return r;
                Transform* t = r->transform()->Find(p.substr(slash + 1));
                // A failed match goes on to the next root, since several roots may share a name.
                if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
            }
        return nullptr;
    }
    for (SceneData* s : scenes.Loaded())
        for (GameObject* r : s->roots) {
            if (!r->activeInHierarchy()) continue;
            if (r->name() == nameOrPath) return r;
            if (GameObject* f = FindInChildren(r->transform(), nameOrPath)) return f;
        }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    // Collects all matches to return the first in scene and hierarchy order, so its cost does not
    // shrink when the match comes early.
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (SceneData* s : Engine::Get().scenes().Loaded())
        for (GameObject* r : s->roots)
            ForEachActive(r->transform(), [&](GameObject* go) {
                if (go->tag() == tag) out.push_back(go);
            });
    return out;
}

}  // namespace engine
