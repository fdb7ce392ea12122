/*
 * Counts the right bulbs that reach the brain and wins at two. Start lets each button reveal its
 * bulb once and sends trigger contacts to Feed, which alone decides between win and loss. Help
 * reveals and moves two bulbs, and their contacts go through Feed like a player's.
 */
#include "game/levels/Level180/Level180.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level180::Describe(engine::TypeBuilder<Level180>& t) {
    t.Base<LevelBase>()
        .Field("dialog", &Level180::dialog)
        .Field("belirme", &Level180::belirme)
        .Field("buttons", &Level180::buttons)
        .Field("brain", &Level180::brain)
        .Field("bulbs", &Level180::bulbs);
}
ENGINE_REGISTER_COMPONENT(Level180);

void Level180::Start() {
    levels::Sfx(dialog);
    engine::Ref<Level180> self(this);
    for (int i = 0; i < 3; ++i) {
        buttons[i]->onPress.AddListener([self, i] {
            // Without this a second press would bring back a bulb the brain has already taken.
            if (!self || self->done_[i]) return;
            self->done_[i] = true;
            levels::Show(self->bulbs[i]->gameObject(), true);
            AudioManager::PlayHint();
        });
    }
    brain->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) engine::Forget(Feed(self, other->gameObject()), "Level180 feed");
    });
}

// A right bulb swells the brain from its size at that moment and counts, also after a loss.
engine::Task<> Level180::Feed(engine::Ref<Level180> self, engine::Ref<engine::GameObject> other) {
    engine::Transform* b = self->brain->transform();
    const std::string& name = other->name();
    if (name == "bulbDovir" || name == "bulbLiora") {
        levels::Show(other, false);
        engine::DOScale(b, b->localScale().x * 1.15f, 0.5f).SetEase(engine::Ease::OutBack);
        ++self->bulbCnt_;
        levels::Sfx(self->belirme);
        co_await engine::Delay(1000);
        // If both bulbs land within the same second, both waits end with a count of 2; the first
        // to resume sets over and wins, and the other finds it set. A wrong item taken during the
        // wait also sets it, so the win doesn't come.
        if (self && self->bulbCnt_ == 2 && !self->over) {
            self->over = true;
            self->Win(1, nullptr);
        }
        co_return;
    }
    if (self->over) co_return;
    self->over = true;
    levels::Show(other, false);
    engine::DOScale(b, 0.1f, 0.7f).SetEase(engine::Ease::InBack);
    self->Lose(1, nullptr);
}

engine::Task<bool> Level180::GetHelp() { return Help(this); }

engine::Task<bool> Level180::Help(engine::Ref<Level180> self) {
    levels::Show(self->bulbs[0]->gameObject(), true);
    AudioManager::PlayHint();
    levels::Show(self->bulbs[1]->gameObject(), true);
    co_await engine::Delay(500);
    if (!self) co_return true;
    engine::DOMove(self->bulbs[0], self->brain->transform()->position(), 1);
    co_await engine::Delay(1500);
    if (!self) co_return true;
    engine::DOMove(self->bulbs[1], self->brain->transform()->position(), 1);
    // The second bulb travels for 1 s and Feed waits another, so the win falls inside these 2.5 s.
    co_await engine::Delay(2500);
    co_return true;
}

}  // namespace game
