#pragma once
// A scene's own moving things (swaying reeds, a wizard's breathing) carry the tween id "asd" in
// their scene files; a level stops them where they are when its end comes.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

namespace game::levels {

inline constexpr std::string_view kSceneTweenId = "asd";

// Kills every tween of the scene's id without completing it; answers how many.
inline int StopSceneTweens() { return engine::Tweens::Kill(kSceneTweenId, false); }

// Removes the animation the scene put on `go` (a hover, a sway), stopping it where it is, so
// that the level can move the object itself; nothing when there is none.
inline void RemoveSceneAnimation(engine::GameObject* go) {
    if (!go) return;
    if (auto* own = go->GetComponent<engine::TweenAnimation>()) engine::Destroy(own);
}

}  // namespace game::levels
