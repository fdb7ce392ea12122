#pragma once
// The home screen's tutorial question as a player meets it: its window pops up, and a tap
// lands on its buttons once the window has grown in; after an answer its background holds the
// screen until the window has shrunk away.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace test {

inline bool TutorialQuestionOpen() {
    engine::GameObject* window = engine::GameObject::Find("Canvas/TutorialConsent/Window");
    return window && window->transform()->localScale().x > 0.999f;
}

inline bool TutorialQuestionClosed() { return engine::GameObject::Find("Canvas/TutorialConsent") == nullptr; }

}  // namespace test
