#pragma once
// An object by path from a root of the active scene, active or not; null when absent.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace test {

inline engine::GameObject* FindInactive(const std::string& path) {
    std::string_view rest = path;
    auto head = rest.substr(0, rest.find('/'));
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (root->name() != head) continue;
        if (head.size() == rest.size()) return root;
        if (engine::Transform* t = root->transform()->Find(rest.substr(head.size() + 1))) return t->gameObject();
    }
    return nullptr;
}

}  // namespace test
