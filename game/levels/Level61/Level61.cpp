/*
 * Runs a puzzle of four flowers that have to be dropped in a fixed order. Start launches the
 * opening texts, and Subscribe hooks the flowers up after them, so no earlier drop reaches
 * OnFlower. OnFlower compares `count` with the flower's own turn and goes on to ShowRight with
 * Advance, to ShowWrong, or to Finale for the last flower. `over` is the shared latch: once a
 * loss, the last flower or the help has set it, further drops and help calls are ignored.
 */
#include "game/levels/Level61/Level61.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

using levels::Hide;
using levels::Sfx;

// White at zero alpha, so a tween between this and white changes the alpha alone and the picture
// keeps its colours.
const engine::Color kClear{1, 1, 1, 0};

}  // namespace

void Level61::Describe(engine::TypeBuilder<Level61>& t) {
    t.Base<LevelBase>()
        .Field("oldManLaugh", &Level61::oldManLaugh)
        .Field("bounce", &Level61::bounce)
        .Field("yesAudio", &Level61::yesAudio)
        .Field("flowerSpin", &Level61::flowerSpin)
        .Field("oksuruk", &Level61::oksuruk)
        .Field("blueD", &Level61::blueD)
        .Field("yellowD", &Level61::yellowD)
        .Field("greenD", &Level61::greenD)
        .Field("redD", &Level61::redD)
        .Field("count", &Level61::count)
        .Field("corrG", &Level61::corrG)
        .Field("corrB", &Level61::corrB)
        .Field("corrY", &Level61::corrY)
        .Field("corrR", &Level61::corrR)
        .Field("corr", &Level61::corr)
        .Field("wrong", &Level61::wrong)
        .Field("wrong2", &Level61::wrong2)
        .Field("text1", &Level61::text1)
        .Field("text2", &Level61::text2)
        .Field("text3", &Level61::text3)
        .Field("text4", &Level61::text4)
        .Field("text5", &Level61::text5)
        .Field("text6", &Level61::text6)
        .Field("dis", &Level61::dis)
        .Field("en", &Level61::en);
}
ENGINE_REGISTER_COMPONENT(Level61);

void Level61::Start() { engine::Forget(Opening(this), "Level61 opening"); }

// The flowers count only once the opening texts are over.
engine::Task<> Level61::Opening(engine::Ref<Level61> self) {
    Sfx(self->oksuruk);
    co_await self->text1->PlayAndHide(5);
    if (!self) co_return;
    co_await ExtensionMethods::WaitAsync(self, 5);
    engine::Forget(self->text2->Play(), "Level61 text2");
    self->Subscribe();
}

void Level61::Subscribe() {
    engine::Ref<Level61> self(this);
    // The number beside each flower is the `count` it needs: 0 for red, 3 for green. It also picks
    // the sprite and the switch case in OnFlower, so a new order means changing all three places.
    const std::pair<engine::Ref<TriggerEmitter>, int> flowers[] = {{redD, 0}, {yellowD, 1}, {blueD, 2}, {greenD, 3}};
    for (const auto& [flower, turn] : flowers) {
        if (!flower) continue;
        // The listener keeps its own copies of the references, as the loop variables are gone when
        // it fires, and tests `self` because the level may be gone too.
        flower->OnTriggerEnter2d.AddListener([self, flower, turn](engine::Collider2D* other) {
            if (self) self->OnFlower(flower, turn, other);
        });
    }
}

void Level61::OnFlower(const engine::Ref<TriggerEmitter>& flower, int turn, const engine::Collider2D* other) {
    if (over || !levels::Named(other, "trig")) return;
    levels::FromBarEndingDrag(flower);
    // `count` rises a second after a right drop, so yellow dropped half a second after red still
    // meets a count of 0, not 1, and loses.
    const bool right = count == turn;
    // Green ends the level whether right or wrong. The latch closes here because Finale waits a
    // second before it acts, and no other drop may be judged meanwhile.
    if (turn == 3) over = true;
    if (!right) {
        ShowWrong();
        return;
    }
    const engine::Sprite* sprites[] = {&corrR, &corrY, &corrB, &corrG};
    ShowRight(*sprites[turn]);
    switch (turn) {
        case 0: Advance(1, text2, text3); break;
        case 1: Advance(2, text3, text4); break;
        case 2: Advance(3, text4, text5); break;
        default: engine::Forget(Finale(this), "Level61 finale");
    }
}

void Level61::ShowRight(const engine::Sprite& sprite) {
    if (corr) {
        corr->sprite = sprite;
        corr->transform()->setLocalScale({0, 0, 0});
        corr->setColor(kClear);
        // Grows and fades in during the first second, holds for one, then fades out from second 2
        // to second 3. The delay keeps the two colour tweens from pulling on the same picture at
        // once.
        engine::DOScale(corr->transform(), 1, 1);
        engine::DOColor(corr, engine::Color::white(), 1);
        engine::DOColor(corr, kClear, 1).SetDelay(2);
    }
    Sfx(flowerSpin);
}

void Level61::ShowWrong() {
    over = true;
    if (wrong) {
        wrong->gameObject()->SetActive(true);
        wrong->transform()->setLocalScale({0, 0, 0});
        engine::DOScale(wrong->transform(), 1, 1);
        // Fades while it grows, so it is invisible on reaching full size; `wrong2` grows without
        // fading.
        engine::DOColor(wrong, kClear, 1);
    }
    if (wrong2) engine::DOScale(wrong2->transform(), 1, 2);
    Lose(3, nullptr);
}

void Level61::Advance(int newCount, const engine::Ref<AnimatingText>& leaving, const engine::Ref<AnimatingText>& next) {
    engine::Ref<Level61> self(this);
    ExtensionMethods::WaitAndDo(self, 1, [self, newCount, leaving, next] {
        if (!self) return;
        self->count = newCount;
        Hide(leaving);
        if (next) engine::Forget(next->Play(), "Level61 text");
    });
}

engine::Task<> Level61::Finale(engine::Ref<Level61> self) {
    // The same second the other flowers get through Advance: the green picture grows in before the
    // scene is swapped.
    co_await ExtensionMethods::WaitAsync(self, 1);
    if (!self) co_return;
    self->count = 4;
    self->SwapToFinalScene();
    if (AudioManager* audio = AudioManager::instance()) audio->PlayLastMusic();
    self->PlayFinalSounds();
    Hide(self->text5);
    Sfx(self->yesAudio);
    co_await self->text6->Play();
    if (!self) co_return;
    self->Win(5, nullptr);
}

void Level61::SwapToFinalScene() {
    for (auto& go : dis) levels::Show(go, false);
    for (auto& go : en) levels::Show(go, true);
}

void Level61::PlayFinalSounds() {
    Sfx(bounce);
    ExtensionMethods::Play(bounce, 1.0f);
    ExtensionMethods::Play(bounce, 2.0f);
    ExtensionMethods::Play(oldManLaugh, 3.0f);
}

// Help is static and takes a reference by value, which lives in the coroutine's frame; after an
// await it can thus be tested for a level that has gone.
engine::Task<bool> Level61::GetHelp() { return Help(this); }

// Straight to the final scene; the music stays and no flower shows.
engine::Task<bool> Level61::Help(engine::Ref<Level61> self) {
    if (self->over) co_return false;
    self->over = true;
    self->SwapToFinalScene();
    self->PlayFinalSounds();
    // The help can come at any stage of the puzzle, so all five earlier texts are cleared,
    // whichever is up.
    for (const auto* text : {&self->text1, &self->text2, &self->text3, &self->text4, &self->text5}) {
        if (!*text) continue;
        Hide(*text);
        (*text)->setEnabled(false);
    }
    Sfx(self->yesAudio);
    co_await self->text6->PlayAndHide(1.5f);
    if (!self) co_return false;
    self->Win(5, nullptr);
    co_return true;
}

}  // namespace game
