#pragma once
// The social sign-in panel. With no sign-in service in this build sign-in is never available,
// so the panel never shows.
namespace game {

class SocialLoginPanelController {
public:
    // Shows the scene's sign-in panel when sign-in is available and the panel exists;
    // answers whether it did.
    static bool TryShow() { return false; }
};

}  // namespace game
