#pragma once
// What a headless run does in place of a player's finger: finds the buttons of the active
// scene and taps them through the input driver, as a touch on the phone would.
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

    // Shown, at full size, and taking presses.
    static bool CanTap(const engine::GameObject* target);
    static bool CanTap(const engine::Button* button);
    // A finger's tap at the object's screen point; runs the frames it takes (outside a frame).
    static void Tap(const engine::GameObject* target);

    // On the intro, taps its continue button once the panels have played. Answers whether it
    // tapped.
    static bool PassIntro();
};

}  // namespace app

