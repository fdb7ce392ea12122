#pragma once
// Keeps a row of bottom buttons above the banner ad. The ad services stand above the widgets
// that ask for it and install the rule where they are linked in; without them a row stays
// where it is.
#include <functional>

namespace engine {
class RectTransform;
}

namespace game {

class BannerClearance {
public:
    static void KeepAbove(engine::RectTransform* row);
    static void Install(std::function<void(engine::RectTransform*)> keepAbove);
};

}  // namespace game
