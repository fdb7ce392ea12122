#pragma once
// The desktop controls menu of the mouse control mode. The menu itself comes with that mode;
// until then there is none to add and none to take the back key.
namespace engine {
class Component;
}

namespace game {

class PcControlsMenu {
public:
    // On desktop-class devices, adds the controls menu to a puzzle scene's level screen
    // (`levelScreen`: the in-level canvas controller).
    static void AddTo(engine::Component* levelScreen) { (void)levelScreen; }
    // True when the desktop controls used the back key; false: it keeps its ordinary meaning.
    static bool TakeBackKey() { return false; }
};

}  // namespace game
