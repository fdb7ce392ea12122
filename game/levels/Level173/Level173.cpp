#include "game/levels/Level173/Level173.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

constexpr float kPollSeconds = 0.5f;

}  // namespace

void Level173::Describe(engine::TypeBuilder<Level173>& t) {
    t.Base<LevelBase>()
        .Field("agacKirilma", &Level173::agacKirilma)
        .Field("vuraHmm", &Level173::vuraHmm)
        .Field("targets", &Level173::targets)
        .Field("cracks", &Level173::cracks)
        .Field("greens", &Level173::greens)
        .Field("dovirFaces", &Level173::dovirFaces)
        .Field("explosions", &Level173::explosions);
}
ENGINE_REGISTER_COMPONENT(Level173);

void Level173::Start() {
    engine::Ref<Level173> self(this);
    // Hit k belongs to targets[(k + 1) % 3]: the marks go 1, 2, 0.
    for (int k = 0; k < 3; ++k) {
        targets[(k + 1) % 3]->onPress.AddListener([self, k] {
            if (self) self->Tap(k);
        });
    }
    marks_ = StartCoroutine(MarkSequence());
}

void Level173::Hit(int k) {
    levels::Show(cracks[k], true);
    levels::Sfx(agacKirilma);
    levels::Show(explosions[k], true);
}

// Taps after a loss still show their hit and count.
void Level173::Tap(int k) {
    Hit(k);
    if (fireCnt_ == k) {
        fireCnt_ = k + 1;
        return;
    }
    over = true;
    Lose(nullptr);
    ++fireCnt_;
}

// A routine of the level, so that polling for a third tap that never comes stops with the level.
engine::Routine Level173::MarkSequence() {
    co_await engine::WaitForSecondsRealtime(1);
    levels::Show(greens[0], true);
    for (int k = 0; k < 3; ++k) {
        while (fireCnt_ < k + 1) co_await engine::WaitForSecondsRealtime(kPollSeconds);
        levels::Show(greens[k], false);
        if (k < 2) levels::Show(greens[k + 1], true);
    }
    if (over) co_return;
    co_await engine::WaitForSecondsRealtime(1.5f);
    levels::Show(cracks[3], true);
    levels::Sfx(agacKirilma);
    engine::DOShakePosition(cracks[3]->transform()->parent(), 0.3f, 10, 10, 90, false, true);
    levels::Show(explosions[3], true);
    ExtensionMethods::ReplaceWith(dovirFaces[0], dovirFaces[1]);
    ExtensionMethods::Play(vuraHmm, 0.3f);
    Win(2, nullptr);
}

engine::Task<bool> Level173::GetHelp() { return Help(this); }

// Taps whichever mark is lit; the mark sequence moves the mark on during each wait and wins.
engine::Task<bool> Level173::Help(engine::Ref<Level173> self) {
    co_await engine::Delay(1000);
    for (int k = 0; k < 3; ++k) {
        if (!self) co_return true;
        if (!levels::Shown(self->greens[k])) continue;
        self->Hit(k);
        ++self->fireCnt_;
        co_await engine::Delay(1000);
    }
    co_await engine::Delay(4000);
    co_return true;
}

}  // namespace game
