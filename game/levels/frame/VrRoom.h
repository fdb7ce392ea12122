#pragma once
// The virtual-reality living room that several levels share: the television's glow, changing
// colour and size on its own, and the players' arm joints swinging about their start angles.
// Both run as chains of tweens, each tween's end starting the next pass, and end with the
// objects they move.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace game::levels {

// The glow colours a scene gets unless it sets its own: red, green, yellow and blue.
std::vector<engine::Color> DefaultTvColors();

// Each pass: a random colour of `colors` over `colourSeconds`, linear, while the glow's scale
// goes to `orgScale` times a factor from 0.75 to 1.25 over 0.5 to 1 s; the scale's end starts
// the next pass. Nothing for a missing glow or an empty list.
void GlowLoop(engine::Ref<engine::Image> glow, std::vector<engine::Color> colors, float orgScale, float colourSeconds);

// The times of one swing: a bound m drawn from [boundMin, boundMax], then a duration drawn
// between timeMin and m.
struct SwingTimes {
    float boundMin, boundMax, timeMin;
};

// Each pass: unless `stop` answers true (asked before and after the swing), the joint turns
// linearly to `firstAngle` + k degrees about z, k a whole number from -spread to spread - 1,
// in the time `times` gives for this pass. A swing that is killed ends the chain.
void SwingLoop(engine::Ref<engine::Transform> joint, float firstAngle, int spread, std::function<SwingTimes()> times,
               std::function<bool()> stop);

// A joint's local angle about z, 0 to 360.
float LocalZ(const engine::Transform* joint);

// The players' arm joints, each swinging about the angle it stood at when the level began. The
// times of a swing are shared by every chain and read on each pass, so times set later (the
// slower swings after a win) take over at each joint's next pass.
class ArmSwings {
public:
    explicit ArmSwings(SwingTimes times, int spread = 20)
        : times_(std::make_shared<SwingTimes>(times)), spread_(spread) {}

    // Notes each joint's start angle (0 for a missing joint); call before anything turns them.
    void Keep(const std::vector<engine::Ref<engine::GameObject>>& joints);
    // The kept start angle of the joint; 0 for one not kept.
    float StartOf(const engine::Ref<engine::GameObject>& joint) const;

    // Swings the joint about its kept start angle, or about `firstAngle`, until `stop` answers
    // true; nothing for a missing joint.
    void Swing(const engine::Ref<engine::GameObject>& joint, std::function<bool()> stop) const;
    void Swing(const engine::Ref<engine::GameObject>& joint, float firstAngle, std::function<bool()> stop) const;

    void SetTimes(SwingTimes times) { *times_ = times; }

private:
    std::shared_ptr<SwingTimes> times_;
    int spread_;
    std::vector<std::pair<engine::Ref<engine::GameObject>, float>> start_;
};

}  // namespace game::levels
