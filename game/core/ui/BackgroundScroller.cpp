/*
 * Slides a sprite's texture sideways by an offset that grows with time.
 */
#include "game/core/ui/BackgroundScroller.h"

#include "engine/time/Time.h"

namespace game {

void BackgroundScroller::Describe(engine::TypeBuilder<BackgroundScroller>& t) {
    t.Field("scrollSpeed", &BackgroundScroller::scrollSpeed).Field("offset", &BackgroundScroller::offset);
}
ENGINE_REGISTER_COMPONENT(BackgroundScroller);

void BackgroundScroller::Start() { mat = GetComponent<engine::SpriteRenderer>(); }

void BackgroundScroller::Update() {
    // Scaling by deltaTime keeps the speed independent of frame rate: scrollSpeed 5 adds 0.5 a
    // second.
    offset += engine::Time::deltaTime() * scrollSpeed / 10;
    if (mat) mat->mainTextureOffset = {offset, 0};
}

}  // namespace game
