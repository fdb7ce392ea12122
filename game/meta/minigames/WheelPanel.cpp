/*
 * Spins a prize wheel to a sector chosen by weight and pays that sector's prize. Start wires the
 * buttons; a spin click passes through RunRewardedPlay to Spin, which locks and shrinks the
 * buttons, starts the lights and turns the wheel. When the turn completes, the prize goes to the
 * rewards panel, whose callback raises OnRewardGivenEvent, and OnRewardGiven restores the buttons
 * for another spin. The index in rewards is also the sector number on the wheel, so the two orders
 * must match.
 */
#include "game/meta/minigames/WheelPanel.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/meta/minigames/MiniGameButtons.h"

namespace game {

void WheelPanel::Describe(engine::TypeBuilder<WheelPanel>& t) {
    t.Base<MiniGameCore>()
        .Field("rewards", &WheelPanel::rewards)
        .Field("spinAudio", &WheelPanel::spinAudio)
        .Field("wheel", &WheelPanel::wheel)
        .Field("turns", &WheelPanel::turns)
        .Field("dur", &WheelPanel::dur)
        .Field("ease", &WheelPanel::ease)
        .Field("overShoot", &WheelPanel::overShoot)
        .Field("spinButton", &WheelPanel::spinButton)
        .Field("bonusField", &WheelPanel::bonusField)
        .Field("spinLights", &WheelPanel::spinLights)
        .Field("miniGamesRewards", &WheelPanel::miniGamesRewards);
}
ENGINE_REGISTER_COMPONENT(WheelPanel);

void WheelPanel::Start() {
    if (engine::Button* spin = spinButton.tryGet()) playButtonBounceSequence = BounceButton(spin->transform());
    PrepareSkipButton();
    engine::Ref<WheelPanel> self(this);
    OnRewardGivenEvent.AddListener([self] {
        if (self) self->OnRewardGiven();
    });
    if (engine::Button* skip = skipButton.tryGet()) {
        // Clearing comes after PrepareSkipButton, so that this handler replaces whatever listeners
        // the button already had.
        skip->onClick.RemoveAllListeners();
        skip->onClick.AddListener([self] {
            if (!self) return;
            self->ButtonSound.Invoke();
            // Both buttons are locked before the event is raised, so a second click cannot ask for
            // the next scene again.
            self->SetButtonsInteractable(false);
            self->NextSceneEvent.Invoke();
        });
    }
    if (engine::Button* spin = spinButton.tryGet()) {
        spin->onClick.RemoveAllListeners();
        spin->onClick.AddListener([self] {
            if (self) self->RunRewardedPlay([self] { self->Spin(); });
        });
    }
}

engine::Sequence WheelPanel::BounceButton(engine::Transform* t) { return MiniGameButtons::Bounce(t); }

void WheelPanel::SetButtonsInteractable(bool on) {
    if (engine::Button* spin = spinButton.tryGet()) spin->interactable = on;
    if (engine::Button* skip = skipButton.tryGet()) skip->interactable = on;
}

void WheelPanel::Spin() { Spin(MiniGamesRewards::GetRandomWeight(MiniGamesRewards::WeightsOf(rewards))); }

void WheelPanel::Spin(int idx) {
    // An index outside the list is refused before anything is locked or hidden, so the panel stays
    // usable.
    if (idx < 0 || idx >= static_cast<int>(rewards.size())) return;
    // The bounce animates the same button that is shrunk below, so it has to stop first.
    playButtonBounceSequence.Kill();
    SetButtonsInteractable(false);
    for (auto* b : {spinButton.tryGet(), skipButton.tryGet()})
        if (b) engine::DOScale(b->transform(), 0.0f, 0.25f).SetEase(engine::Ease::InBack, 3);
    if (SpinLights* lights = spinLights.tryGet()) lights->ChangeLightsMode(SpinLights::LightMode::Spinning);
    PlayAudioClip.Invoke(spinAudio);
    if (engine::Transform* panel = bonusField.tryGet()) panel->setLocalScale(engine::Vector3(0, 0, 0));
    engine::Transform* w = wheel.tryGet();
    if (!w) return;
    engine::Tweens::Kill(w);
    // Each spin starts from angle 0, so the end angle depends on idx and turns alone and not on
    // where the last spin stopped.
    w->setLocalEulerAngles(engine::Vector3(0, 0, 0));
    engine::Ref<WheelPanel> self(this);
    // The prize is copied now, so what is paid matches the chosen sector even if the list changes
    // during the turn.
    MiniGamesRewards::Rewards prize = rewards[idx].reward;
    // The shorter way round: a change of more than half a turn is shortened by one whole turn,
    // so the wheel turns (turns - 1) times and then to the sector, and rests on the sector.
    float end = -(static_cast<float>(turns) * 360 + static_cast<float>(idx) * 45);
    // With turns 5 and idx 2, end is -1890 and becomes -1530: four whole turns and 90 degrees
    // more, which is sector 2.
    if (end < -180) end += 360;
    engine::DORotate(w, engine::Vector3(0, 0, end), dur, engine::RotateMode::FastBeyond360)
        .SetEase(ease, overShoot)
        .SetTarget(w)
        .OnComplete([self, prize] {
            if (!self) return;
            if (MiniGamesRewards* panel = self->miniGamesRewards.tryGet())
                panel->GiveReward(prize, [self] {
                    if (self) self->OnRewardGivenEvent.Invoke();
                });
            if (SpinLights* lights = self->spinLights.tryGet()) lights->ChangeLightsMode(SpinLights::LightMode::Stable);
        });
}

void WheelPanel::OnRewardGiven() {
    if (SpinLights* lights = spinLights.tryGet()) lights->ChangeLightsMode(SpinLights::LightMode::Random);
    SetButtonsInteractable(true);
    engine::Ref<WheelPanel> self(this);
    if (engine::Button* spin = spinButton.tryGet()) {
        engine::Ref<engine::Transform> t(spin->transform());
        // The bounce restarts once the button is back at full size, since both would otherwise
        // drive its scale together. The new sequence is stored so that the next Spin can kill it.
        engine::DOScale(t, 1.0f, 0.25f).SetEase(engine::Ease::OutBack, 3).OnComplete([self, t] {
            if (self && t) self->playButtonBounceSequence = self->BounceButton(t.get());
        });
    }
    if (engine::Button* skip = skipButton.tryGet())
        engine::DOScale(skip->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack, 3);
}

}  // namespace game
