/*
 * Keeps things moving through tweens whose completion callbacks call the same function again with
 * new random values. A chain ends when its object is gone or, for a swing, when the stop condition
 * holds. ArmSwings supplies the swings with a start angle and with times held in one shared
 * record, so Keep has to run before the Swing that looks the angle up.
 */
#include "game/levels/frame/VrRoom.h"

#include <memory>

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace game::levels {

std::vector<engine::Color> DefaultTvColors() {
    return {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1), engine::Color(1, 0.9215686f, 0.0156863f, 1),
            engine::Color(0, 0, 1, 1)};
}

void GlowLoop(engine::Ref<engine::Image> glow, std::vector<engine::Color> colors, float orgScale, float colourSeconds) {
    if (!glow || colors.empty()) return;
    // The integer range leaves out its upper end, so the size itself is a valid bound.
    const engine::Color colour = colors[engine::Random::Range(0, static_cast<int>(colors.size()))];
    engine::DOColor(glow, colour, colourSeconds).SetEase(engine::Ease::Linear);
    const float factor = engine::Random::Range(0.75f, 1.25f);
    // Only this tween starts the next pass, so a pass lasts 0.5 to 1 s whatever the colour's time
    // is.
    engine::DOScale(glow->transform(), orgScale * factor, engine::Random::Range(0.5f, 1.0f))
        .OnComplete([glow, colors = std::move(colors), orgScale, colourSeconds] {
            GlowLoop(glow, colors, orgScale, colourSeconds);
        });
}

void SwingLoop(engine::Ref<engine::Transform> joint, float firstAngle, int spread, std::function<SwingTimes()> times,
               std::function<bool()> stop) {
    if (!joint) return;
    const SwingTimes t = times();
    const float bound = engine::Random::Range(t.boundMin, t.boundMax);
    if (stop && stop()) return;
    // With a first angle of 30 and a spread of 20 the result lies between 10 and 49 degrees. It is
    // measured from the first angle, not the current one, so the swings don't drift.
    const float angle = firstAngle + static_cast<float>(engine::Random::Range(-spread, spread));
    engine::DOLocalRotate(joint, {0, 0, angle}, engine::Random::Range(t.timeMin, bound))
        .SetEase(engine::Ease::Linear)
        .OnComplete([joint, firstAngle, spread, times = std::move(times), stop = std::move(stop)] {
            if (stop && stop()) return;
            SwingLoop(joint, firstAngle, spread, times, stop);
        });
}

float LocalZ(const engine::Transform* joint) { return joint ? joint->localEulerAngles().z : 0; }

void ArmSwings::Keep(const std::vector<engine::Ref<engine::GameObject>>& joints) {
    for (const auto& joint : joints) start_.emplace_back(joint, LocalZ(joint ? joint->transform() : nullptr));
}

float ArmSwings::StartOf(const engine::Ref<engine::GameObject>& joint) const {
    // The first match wins if a joint was kept twice.
    for (const auto& [kept, angle] : start_)
        if (kept == joint) return angle;
    return 0;
}

void ArmSwings::Swing(const engine::Ref<engine::GameObject>& joint, std::function<bool()> stop) const {
    Swing(joint, StartOf(joint), std::move(stop));
}

void ArmSwings::Swing(const engine::Ref<engine::GameObject>& joint, float firstAngle, std::function<bool()> stop) const {
    if (!joint) return;
    // Captures the shared times, not this object, so a running chain doesn't depend on the
    // ArmSwings staying alive.
    SwingLoop(joint->transform(), firstAngle, spread_, [times = times_] { return *times; }, std::move(stop));
}

}  // namespace game::levels
