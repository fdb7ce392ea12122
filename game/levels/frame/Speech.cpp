/*
 * Wraps the text's play in the talking animation, which stops after the await.
 */
#include "game/levels/frame/Speech.h"

#include "game/core/character/LioraAnim.h"

namespace game::levels {

engine::Task<> Say(engine::Ref<AnimatingText> text) {
    LioraAnim::Talk();
    co_await text->Play();
    LioraAnim::StopTalking();
}

}  // namespace game::levels
