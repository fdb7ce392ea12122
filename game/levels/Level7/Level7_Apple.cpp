/*
 * Moves an item by adding its speed times the frame time to its anchored position in LateUpdate,
 * and turns a button press into a single removal. Init and OnClicked both return the item, so an
 * owner can chain them.
 */
#include "game/levels/Level7/Level7_Apple.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

void Level7_Apple::Describe(engine::TypeBuilder<Level7_Apple>& t) { t.Field("deleteSound", &Level7_Apple::deleteSound); }
ENGINE_REGISTER_COMPONENT(Level7_Apple);

Level7_Apple* Level7_Apple::Init(bool falling) {
    speed = static_cast<float>(engine::Random::Range(1000, 1100));
    if (falling) speed = -speed;
    rt = gameObject()->rectTransform();
    // A repeated call has already drawn a new speed and direction by this point; only the
    // subscription is skipped.
    if (subscribed_) return this;
    auto* button = GetComponent<ButtonExtended>();
    if (!button) {
        // Without a button the item still flies but cannot be tapped. subscribed_ stays false, so
        // a later Init looks again.
        engine::Log::ErrorF("Level7_Apple: '{}' has no ButtonExtended to tap", gameObject()->name());
        return this;
    }
    subscribed_ = true;
    engine::Ref<Level7_Apple> self(this);
    button->onPress.AddListener([self] {
        if (self) self->OnPressed();
    });
    return this;
}

Level7_Apple* Level7_Apple::OnClicked(std::function<void()> action) {
    Clicked.AddListener(std::move(action));
    return this;
}

void Level7_Apple::LateUpdate() {
    engine::RectTransform* t = rt.tryGet();
    if (!t) return;
    // At speed 1050, a frame of 0.02 seconds moves it 21 units.
    t->setAnchoredPosition(t->anchoredPosition() + engine::Vector2(0, speed * engine::Time::deltaTime()));
}

// Two fingers on it in one frame still remove it once.
void Level7_Apple::OnPressed() {
    if (clicked_) return;
    clicked_ = true;
    if (AudioManager* audio = AudioManager::instance()) audio->Play(deleteSound, false, false);
    Clicked.Invoke();
    engine::Destroy(gameObject());
}

}  // namespace game
