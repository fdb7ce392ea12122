#pragma once
// What the game's services set up before any scene object is created. The program calls it
// once at start-up, after the engine exists and before the first scene loads; tests call it
// in their set-up.
#include <functional>
#include <vector>

namespace game {

class ServicesStartup {
public:
    // Hands the remote-configuration defaults over (FirebaseController::BindToZelvoFirebase)
    // and installs the player data's calls into analytics and achievements. Safe to call
    // again: nothing is registered twice.
    static void BeforeFirstScene();

    // What the floors above add to BeforeFirstScene (the debug panels' options), run last in
    // the order installed where they are linked in.
    static std::vector<std::function<void()>>& beforeFirstSceneHooks();
};

}  // namespace game
