#pragma once
// Levels two or three screens wide hold the screens side by side in one element, `scene`: its
// anchored x is -1000 times the index of the screen shown, 0 for the left one. Arrows and help
// steps pan it with PanToScreen; each level keeps its own side flag, arrows and texts around
// the call, as those differ between levels.
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game::levels {

inline constexpr float kScreenWidth = 1000;
inline constexpr float kPanSeconds = 1;

// The anchored x of `scene` that shows screen `index`.
constexpr float ScreenX(int index) { return -kScreenWidth * static_cast<float>(index); }

// What comes with a pan besides the view moving.
struct ScreenMove {
    bool moveSound = true;
    // An arrow press; the help's own moves leave it out.
    bool buttonSound = true;
    // She runs while the view moves and idles after; before a pan to the left she turns left,
    // and back to the right when it ends.
    bool run = true;
};

// The help's moves: the view's sound without the button's.
inline constexpr ScreenMove kHelpMove{.moveSound = true, .buttonSound = false, .run = true};

// Pans `scene` to screen `index` in 1 s, linear, with what `how` asks; completes when the pan
// ends (at once when the scene is gone).
engine::Task<> PanToScreen(engine::Ref<engine::RectTransform> scene, int index, ScreenMove how = {});

// The opening of a wide level: she talks through `text`, then the arrow to the right shows.
engine::Task<> TalkThenShowArrow(engine::Ref<AnimatingText> text, engine::Ref<ButtonExtended> arrowRight);

// From now on each press of `arrow` starts the level's pan routine `pan(level)` (a task owned by
// the level: it ends with it), for as long as the level lives.
template <class L, class Pan>
void PanOnPress(const engine::Ref<ButtonExtended>& arrow, const engine::Ref<L>& level, Pan pan) {
    arrow->onPress.AddListener([level, pan] {
        if (level) engine::Forget(pan(level), "screen pan");
    });
}

}  // namespace game::levels
