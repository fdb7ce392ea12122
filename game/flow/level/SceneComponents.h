#pragma once
// Components of a type anywhere in one scene, inactive objects included, in root and child
// order: what the level base, the help button and the skip offer look their peers up with.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

class SceneComponents {
public:
    // Every component of (or implementing) T in `scene`, pending destruction excluded.
    template <class T>
    static std::vector<T*> All(engine::Scene scene) {
        std::vector<T*> out;
        for (engine::GameObject* root : scene.GetRootGameObjects())
            for (T* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
        return out;
    }

    // The first of them, or null.
    template <class T>
    static T* First(engine::Scene scene) {
        for (engine::GameObject* root : scene.GetRootGameObjects())
            if (T* c = root->GetComponentInChildren<T>(true)) return c;
        return nullptr;
    }

    // The scene that holds `component`'s object.
    static engine::Scene SceneOf(const engine::Component& component) { return component.gameObject()->scene(); }
};

}  // namespace game
