#pragma once
// A scene's own moving things (swaying reeds, a wizard's breathing) carry the tween id "asd" in
// their scene files; a level stops them where they are when its end comes.
#include <string_view>

#include "engine/tween/Tweens.h"

namespace game::levels {

inline constexpr std::string_view kSceneTweenId = "asd";

// Kills every tween of the scene's id without completing it; answers how many.
inline int StopSceneTweens() { return engine::Tweens::Kill(kSceneTweenId, false); }

}  // namespace game::levels
