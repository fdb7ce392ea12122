#pragma once
// Puts the developer options of the kit and of the game into the debug panel's registry. Builds
// without the development option register nothing, and the registry refuses everything while the
// kit's development setting is off.
#include <vector>

#include "game/services/DebugOptions.h"

namespace game {

class GameDebugPanels {
public:
    static void Register();
    // A container's options as the panel lists them: categories in the order they first appear,
    // inside each the sorted options by priority, then the others, each group in declaration order.
    static std::vector<DebugOption> InPanelOrder(std::vector<DebugOption> options);
};

}  // namespace game
