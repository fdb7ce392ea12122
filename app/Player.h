#pragma once
// What a headless run does in place of a player's finger: finds the buttons of the active
// scene and taps them through the input driver, as a touch on the phone would.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace app {

class Player {
public:
    // The first active component of type T in the active scene's objects.
    template <class T>
    static T* Find() {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (T* c = root->GetComponentInChildren<T>()) return c;
        return nullptr;
    }
    // The first active object of that name in the active scene, at any depth.
    static engine::GameObject* FindNamed(std::string_view name);

    // Shown, at full size, and taking presses.
    static bool CanTap(const engine::GameObject* target);
    static bool CanTap(const engine::Button* button);
    // A finger's tap at the object's screen point; runs the frames it takes (outside a frame).
    static void Tap(const engine::GameObject* target);
    // Whether a tap at the object's screen point reaches it (or a child of it), rather than
    // something in front of it.
    static bool Reaches(const engine::GameObject* target);
    // Taps away what covers `target` (a popup): the control in front of it when there is
    // one, else the front-most control of the scene, one whose name says "Close" first.
    // Answers whether it tapped anything.
    static bool Uncover(const engine::GameObject* target);

    // On the intro, taps its continue button once the panels have played. Answers whether it
    // tapped.
    static bool PassIntro();
};

}  // namespace app
