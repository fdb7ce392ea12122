/*
 * Draws a running trace of frame callbacks: each one calls Mark with its own colour, and the
 * shared lastPos turns call order into position from left to right.
 */
#include "game/services/devtools/test.h"

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/scene/SceneLoader.h"

namespace game {

void test::Describe(engine::TypeBuilder<test>& t) { t.Field("sprite", &test::sprite); }
ENGINE_REGISTER_COMPONENT(test);

void test::Start() {
    if (sprite) lastPos = sprite->transform()->position();
    StartCoroutine(EveryFrame());
    engine::Application::setTargetFrameRate(10);
}

void test::Update() { Mark({0, 1, 0, 1}); }
void test::FixedUpdate() { Mark({1, 0.92156863f, 0.015686275f, 1}); }
void test::LateUpdate() { Mark({0.5f, 0.5f, 0.5f, 1}); }

engine::Routine test::EveryFrame() {
    while (true) {
        Mark({1, 0, 0, 1});
        // Gives control back until the next frame; without it the loop would never return.
        co_await engine::NextFrame();
    }
}

void test::Mark(engine::Color color) {
    if (!sprite) return;
    engine::GameObject* copy = engine::Instantiate(sprite->gameObject());
    if (auto* renderer = copy->GetComponent<engine::SpriteRenderer>()) renderer->color = color;
    // Moved before placing, so a sprite at x 2 gets its first copy at 3.
    lastPos.x += 1;
    copy->transform()->setPosition(lastPos);
}

}  // namespace game
