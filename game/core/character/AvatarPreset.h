#pragma once
// One figure's parts, in their fixed order: the pictures of a dress-up preset, or the
// renderers that show them.
#include <array>

#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"

#define GAME_AVATAR_PARTS(X)                                                                                     \
    X(body) X(head) X(eyebrowL) X(eyebrowR) X(eyeL) X(eyeR) X(eyeLClosed) X(eyeRClosed) X(eyeLHappy) X(eyeRHappy) \
    X(mouthSmile) X(mouthNormal) X(mouthSad) X(mouthLaugh) X(mouthSurprised) X(mouthOpen) X(head_extra_mask)      \
    X(head_extra_front) X(head_extra_back) X(arm_upperL) X(arm_lowerL) X(arm_upperR) X(arm_lowerR) X(handObjectL) \
    X(handObjectR) X(body_extra_front_upper) X(body_extra_back) X(body_extra_front_lower) X(leg_upperL)           \
    X(leg_lowerL) X(leg_upper_extraL) X(leg_lower_extraL) X(leg_upperR) X(leg_lowerR) X(leg_upper_extraR)         \
    X(leg_lower_extraR)

namespace game {

template <class T>
struct AvatarParts {
#define GAME_AVATAR_MEMBER(name) T name{};
    GAME_AVATAR_PARTS(GAME_AVATAR_MEMBER)
#undef GAME_AVATAR_MEMBER

#define GAME_AVATAR_COUNT(name) +1
    static constexpr int kPartCount = 0 GAME_AVATAR_PARTS(GAME_AVATAR_COUNT);
#undef GAME_AVATAR_COUNT

    // The parts in record order.
    std::array<T*, kPartCount> Parts() {
#define GAME_AVATAR_ADDRESS(name) &name,
        return {GAME_AVATAR_PARTS(GAME_AVATAR_ADDRESS)};
#undef GAME_AVATAR_ADDRESS
    }
    std::array<const T*, kPartCount> Parts() const {
#define GAME_AVATAR_ADDRESS(name) &name,
        return {GAME_AVATAR_PARTS(GAME_AVATAR_ADDRESS)};
#undef GAME_AVATAR_ADDRESS
    }

    static void Describe(engine::TypeBuilder<AvatarParts>& t) {
#define GAME_AVATAR_FIELD(name) t.Field(#name, &AvatarParts::name);
        GAME_AVATAR_PARTS(GAME_AVATAR_FIELD)
#undef GAME_AVATAR_FIELD
    }
};

// A preset's pictures; a part without one takes the first preset's.
using AvatarPreset = AvatarParts<engine::Sprite>;
// The figure's renderer of each part.
using AvatarRenderers = AvatarParts<engine::Ref<engine::SpriteRenderer>>;

}  // namespace game

#undef GAME_AVATAR_PARTS
