/*
 * The button listeners only record press time and state in holds_; Update turns that into scale
 * and visibility frame by frame. Once no button is shown, Update sets done_, swaps Powerman's pose
 * and calls Finale a second later. Help hides the buttons itself and reaches the same Finale,
 * setting done_ first so that the two paths don't both run the ending.
 */
#include "game/levels/Level121/Level121.h"

#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level121::Describe(engine::TypeBuilder<Level121>& t) {
    t.Base<LevelBase>()
        .Field("yildiz", &Level121::yildiz)
        .Field("disappearFly", &Level121::disappearFly)
        .Field("sadLiora", &Level121::sadLiora)
        .Field("watersplash", &Level121::watersplash)
        .Field("blue", &Level121::blue)
        .Field("yellow", &Level121::yellow)
        .Field("red", &Level121::red)
        .Field("green", &Level121::green)
        .Field("powermans", &Level121::powermans)
        .Field("liora", &Level121::liora)
        .Field("splash", &Level121::splash);
}
ENGINE_REGISTER_COMPONENT(Level121);

void Level121::Start() {
    engine::Ref<Level121> self(this);
    const std::array<engine::Ref<ButtonExtended>, 4> buttons{blue, yellow, red, green};
    // The listeners capture the index and reach the hold through the checked Ref; a captured Hold
    // reference would dangle if a listener outlived the level.
    for (size_t i = 0; i < holds_.size(); ++i) {
        Hold& hold = holds_[i];
        hold.button = buttons[i];
        // Taken before the first press: growth is computed from this scale and shrinking returns
        // to it.
        hold.firstScale = hold.button->transform()->localScale();
        hold.button->onPress.AddListener([self, i] {
            if (!self) return;
            self->holds_[i].startTime = engine::Time::timeAsDouble();
            self->holds_[i].pressing = true;
        });
        hold.button->onRelease.AddListener([self, i] {
            if (self) self->holds_[i].pressing = false;
        });
    }
}

void Level121::Update() {
    if (done_) return;
    // Each hold is stepped before the check below, so the last button to vanish ends the level in
    // the same frame.
    for (Hold& hold : holds_) Step(hold);
    for (const Hold& hold : holds_)
        if (levels::Shown(hold.button)) return;
    // Set before the delay, because Update keeps running during that second and would otherwise
    // schedule Finale again on each frame.
    done_ = true;
    ExtensionMethods::ReplaceWith(powermans.at(0), powermans.at(1));
    ExtensionMethods::WaitAndDo(this, 1, [self = engine::Ref<Level121>(this)] {
        if (self) self->Finale();
    });
}

// Held, the button grows to twice its size at 1.5 s and vanishes on the first frame after;
// let go, it eases back a tenth of the way each frame.
void Level121::Step(Hold& hold) {
    engine::Transform* t = hold.button->transform();
    // Means something only while the button is pressed; after release, or before a first press, it
    // just keeps growing and is not used.
    const double held = engine::Time::timeAsDouble() - hold.startTime;
    if (hold.pressing) {
        // Based on the first scale, not the current one: 0 s gives a factor of 1, 0.75 s gives
        // 1.5. A new press during the shrinking therefore starts again from the first scale.
        t->setLocalScale(hold.firstScale * static_cast<float>(held / kHoldSeconds + 1));
        if (held > kHoldSeconds) {
            // Cleared here without waiting for a release, so the next frame doesn't hide the
            // button and play the sound again.
            hold.pressing = false;
            hold.button->gameObject()->SetActive(false);
            levels::Sfx(yildiz);
        }
    } else if (levels::Shown(hold.button)) {
        // From twice the size the factor goes 2, 1.9, 1.81 and so on, nearing 1 in ever smaller
        // steps.
        t->setLocalScale(engine::Vector3::Lerp(t->localScale(), hold.firstScale, kShrinkBlend));
    }
}

void Level121::Finale() {
    liora->setRotation(engine::Quaternion::identity());
    levels::Sfx(disappearFly);
    ExtensionMethods::Play(sadLiora, 0.5f);
    engine::DOJump(liora, splash->transform()->position(), 500, 1, 1).SetEase(engine::Ease::Linear);
    engine::Ref<Level121> self(this);
    // Runs for the same 1 s as the jump, so the splash replaces her just as she lands on it.
    engine::DOScale(liora, {-0.1f, 0.1f, 0}, 1).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        self->liora->gameObject()->SetActive(false);
        self->splash->SetActive(true);
        levels::Sfx(self->watersplash);
    });
    Win(1, nullptr);
}

engine::Task<bool> Level121::GetHelp() { return Help(this); }

engine::Task<bool> Level121::Help(engine::Ref<Level121> self) {
    self->done_ = true;
    for (size_t i = 0; i < self->holds_.size(); ++i) {
        levels::Hide(self->holds_[i].button);
        levels::Sfx(self->yildiz);
        // The pose changes with the last button, and the wait below then puts 1 s before Finale,
        // as in Update.
        if (i + 1 == self->holds_.size()) ExtensionMethods::ReplaceWith(self->powermans.at(0), self->powermans.at(1));
        co_await engine::Delay(1000);
        if (!self) co_return true;
    }
    self->Finale();
    co_return true;
}

}  // namespace game
