#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/UpdateHooks.h"

namespace engine {

class Transform;
class RectTransform;

class GameObject final : public Object {
public:
    // Creates an empty active object with a Transform (or RectTransform) at the root of the
    // active scene (or of `scene`).
    static GameObject* Create(std::string name = "GameObject", bool rect = false);
    static GameObject* CreateIn(Scene scene, std::string name, bool rect = false);
    ~GameObject() override;

    const std::string& name() const override { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Scene scene() const { return Scene(sceneHandle_); }

    // For the engine's loaders: an object that is not yet active, under `parent` or at the root
    // of scene `sceneHandle`; Engine::ActivateLoaded brings it to life.
    static GameObject* CreateDetached(std::string name, int sceneHandle, bool rect, Transform* parent);
    // Before activation only.
    void InitActiveSelf(bool value) { activeSelf_ = value; }
    void InitSceneHandle(int handle) { sceneHandle_ = handle; }
    // False until the engine first activated it (loaded objects are built inactive).
    bool isActivated() const { return activated_; }

    template <class T, class... A> T* AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned), typeid(T), UpdateHooksOf<T>());
        return raw;
    }
    // By registered type name; null when the name is unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyPending()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component of this object that declares it.
    // Returns false when none did.
    bool SendMessage(std::string_view method);

    // Scene-wide lookups over loaded scenes (active objects only, as the engine does).
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    friend class SceneManager;
    GameObject(std::string name, int sceneHandle, bool rect);
    void Attach(std::unique_ptr<Component> component, std::type_index type, std::uint8_t updateHooks);
    void UpdateActiveInHierarchy(bool parentActive);
    void CollectActiveChanges(bool parentActive, std::vector<GameObject*>& changed);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the engine activates it
    int sceneHandle_ = 0;
    bool activated_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (auto* t = transform_->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < transform_->childCount(); ++i)
        for (auto* t : transform_->GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        if (!includeInactive && !t->gameObject()->activeInHierarchy()) continue;
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent(bool inc) const { return gameObject_->GetComponentInParent<T>(inc); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return gameObject_->GetComponentsInChildren<T>(inc);
}

}  // namespace engine
