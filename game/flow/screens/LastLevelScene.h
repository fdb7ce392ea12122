#pragma once
// The scene name of the level just played, for what is keyed by it (the first-win reward of
// the win screen, the back key's way back to the level). The router's last opened scene is
// that name after the ordinary roads; when it names a screen instead (the ad scene, an end
// screen, the home screen: a level that was reached some other way), the router's current
// level stands in, so that such keys never land on a screen's name.
#include <string>
#include <string_view>

namespace game {

class LastLevelScene {
public:
    // False for the screens around the levels (loader, intro, home and its screens, entry
    // screens, end screens, the ad scene, the mini-games) and for no name.
    static bool IsLevelScene(std::string_view sceneName);
    // The router's last opened scene when it is a level scene, else its current level name.
    static std::string Name();
};

}  // namespace game
