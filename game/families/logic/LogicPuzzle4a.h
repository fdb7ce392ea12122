#pragma once
// A cookie jar that opens only upside down: turning the device over drops the lid and the
// first three cookies; while it stays over, each tap on the jar drops one more, and the fifth
// solves the puzzle.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/families/logic/LogicPuzzle.h"

namespace game {

class LogicPuzzle4a : public LogicPuzzle {
public:
    static constexpr float LidSeconds = 0.5f;
    static constexpr float FallSeconds = 0.8f;
    static constexpr float BeforeClosing = 1.5f;

    engine::AudioClip fall;
    engine::Ref<engine::Transform> cookieFirst3, cookie4, cookie5;
    engine::Ref<engine::Transform> lid, lidPos;
    // The heights the three cookie groups fall to.
    engine::Ref<engine::Transform> pos1, pos2, pos3;

    // Lid off and the first group fallen; the fourth cookie fallen; the fifth fallen.
    const std::array<bool, 3>& done() const { return isDone; }
    bool isUpsideDown() const { return upsideDown; }

    void JarPressed();
    void Update() override;
    static void Describe(engine::TypeBuilder<LogicPuzzle4a>& t);

private:
    void Drop(const engine::Ref<engine::Transform>& cookie, const engine::Ref<engine::Transform>& to);

    std::array<bool, 3> isDone{};
    bool upsideDown = false;
};

}  // namespace game
