#include "game/levels/Level9/Level9_New.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Sfx;

// The line's turn to `angle` about its local z, the short way, at `speed` degrees a second;
// the line is the tween's id, so that the next press or the help can kill it.
engine::Tween TurnLine(const engine::Ref<engine::Transform>& line, float angle, float speed) {
    return engine::DOLocalRotate(line, engine::Vector3(0, 0, angle), speed, engine::RotateMode::Fast)
        .SetSpeedBased()
        .SetId(line.tryGet());
}

}  // namespace

void Level9_New::Describe(engine::TypeBuilder<Level9_New>& t) {
    t.Base<LevelBase>()
        .Field("greenAudio", &Level9_New::greenAudio)
        .Field("moveSpeed", &Level9_New::moveSpeed)
        .Field("ball1", &Level9_New::ball1)
        .Field("line1", &Level9_New::line1)
        .Field("isBtn1", &Level9_New::isBtn1)
        .Field("ball2", &Level9_New::ball2)
        .Field("line2", &Level9_New::line2)
        .Field("isBtn2", &Level9_New::isBtn2)
        .Field("ball5Fake", &Level9_New::ball5Fake)
        .Field("ball5", &Level9_New::ball5)
        .Field("ball3", &Level9_New::ball3)
        .Field("line3", &Level9_New::line3)
        .Field("ball4", &Level9_New::ball4)
        .Field("line4", &Level9_New::line4)
        .Field("isBtn3", &Level9_New::isBtn3)
        .Field("isBtn4", &Level9_New::isBtn4)
        .Field("btn", &Level9_New::btn)
        .Field("btnRed", &Level9_New::btnRed)
        .Field("btnGreen", &Level9_New::btnGreen);
}
ENGINE_REGISTER_COMPONENT(Level9_New);

engine::Ref<ButtonExtended> Level9_New::Ball(int n) const {
    const std::array<const engine::Ref<ButtonExtended>*, kLines> balls{&ball1, &ball2, &ball3, &ball4};
    return *balls.at(static_cast<size_t>(n));
}

engine::Ref<engine::Transform> Level9_New::Line(int n) const {
    const std::array<const engine::Ref<engine::Transform>*, kLines> lines{&line1, &line2, &line3, &line4};
    return *lines.at(static_cast<size_t>(n));
}

bool& Level9_New::Flag(int n) {
    const std::array<bool*, kLines> flags{&isBtn1, &isBtn2, &isBtn3, &isBtn4};
    return *flags.at(static_cast<size_t>(n));
}

bool Level9_New::IsSet(int n) const {
    const std::array<bool, kLines> flags{isBtn1, isBtn2, isBtn3, isBtn4};
    return flags.at(static_cast<size_t>(n));
}

void Level9_New::Start() {
    engine::Ref<Level9_New> self(this);
    btn->interactable = false;
    btn->onPress.AddListener([self] {
        if (self) self->PressButton();
    });
    for (int n = 0; n < kLines; ++n)
        Ball(n)->onPress.AddListener([self, n] {
            if (self) self->PressBall(n);
        });
    ball5Fake->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnBall5Trigger(other);
    });
}

void Level9_New::PressButton() {
    if (over) return;
    over = true;
    Win(0, nullptr);
}

void Level9_New::PressBall(int n) {
    AudioManager::PlayMove();
    engine::Ref<engine::Transform> line = Line(n);
    engine::Tweens::Kill(line);
    bool& flag = Flag(n);
    flag = !flag;
    const size_t i = static_cast<size_t>(n);
    engine::Ref<Level9_New> self(this);
    TurnLine(line, flag ? kSetAngles[i] : kClearAngles[i], moveSpeed).OnComplete([self, n] {
        if (!self) return;
        self->CheckWin();
        if (self->IsSet(n)) AudioManager::PlaySnap();
    });
    // A line leaving its set angle makes the button red at once, not only once it has turned:
    // a press of a green button in between would win with the line unset.
    if (!flag) CheckWin();
}

void Level9_New::OnBall5Trigger(engine::Collider2D* other) {
    if (!other || other->gameObject()->name() != "trig" || (ball5 && ball5->activeSelf())) return;
    PlaceBall5();
    CheckWin();
}

void Level9_New::PlaceBall5() {
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(ball5Fake->gameObject()), ball5);
    AudioManager::PlaySnap();
}

void Level9_New::CheckWin() {
    bool ready = ball5 && ball5->activeSelf();
    for (int n = 0; n < kLines; ++n) ready = ready && IsSet(n);
    // The chime marks the change to green, not every check that finds it green.
    if (ready && !isGreen_) Sfx(greenAudio);
    ShowButton(ready);
    btn->interactable = ready;
}

void Level9_New::ShowButton(bool green) {
    isGreen_ = green;
    if (auto* image = btn->GetComponent<engine::Image>()) image->sprite = green ? btnGreen : btnRed;
}

engine::Task<bool> Level9_New::GetHelp() { return Help(this); }

engine::Task<bool> Level9_New::Help(engine::Ref<Level9_New> self) {
    if (self->over) co_return false;
    self->over = true;
    for (int n = 0; n < kLines; ++n) engine::Tweens::Kill(self->Line(n));
    AudioManager::PlayMove();
    // A line already set keeps the angle it has reached; the flags stay as they are.
    for (int n = 0; n < kLines; ++n)
        if (!self->IsSet(n)) TurnLine(self->Line(n), kSetAngles[static_cast<size_t>(n)], self->moveSpeed);
    if (!self->ball5 || !self->ball5->activeSelf()) self->PlaceBall5();
    co_await ExtensionMethods::WaitAsync(self.get(), 1);
    if (!self) co_return false;
    Sfx(self->greenAudio);
    self->ShowButton(true);
    self->Win(0.5f, nullptr);
    co_return true;
}

}  // namespace game
