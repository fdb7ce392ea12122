/*
 * Each shot has two halves: SpiderPress counts it and stretches the strand, and Landed shows its
 * result when the stretch completes. Shots 0 to 3 reveal a web piece; shot 4 changes the head and
 * starts the spell, whose own tween leads to the win. The button and Help both fire through
 * SpiderPress, so its limit holds for both.
 */
#include "game/levels/Level124/Level124.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level124::Describe(engine::TypeBuilder<Level124>& t) {
    t.Base<LevelBase>()
        .Field("lokiLaugh", &Level124::lokiLaugh)
        .Field("elektrik", &Level124::elektrik)
        .Field("spiderwebShoot", &Level124::spiderwebShoot)
        .Field("yildirimCarpmasi", &Level124::yildirimCarpmasi)
        .Field("spider", &Level124::spider)
        .Field("web", &Level124::web)
        .Field("webpieces", &Level124::webpieces)
        .Field("lokiHeads", &Level124::lokiHeads)
        .Field("lokis", &Level124::lokis)
        .Field("spell", &Level124::spell)
        .Field("spellLines", &Level124::spellLines)
        .Field("index", &Level124::index)
        .Method("SpiderPress", &Level124::SpiderPress);
}
ENGINE_REGISTER_COMPONENT(Level124);

void Level124::Start() {
    levels::Sfx(lokiLaugh);
    levels::Sfx(elektrik);
    ExtensionMethods::Play(elektrik, elektrik.length());
    engine::Ref<Level124> self(this);
    spider->onPress.AddListener([self] {
        if (self) self->SpiderPress();
    });
}

// Each strand reveals the piece of its own shot, however quickly the presses come.
void Level124::SpiderPress() {
    // The count starts at -1, so five presses take the numbers 0 to 4; with index at 4 a further
    // press does nothing.
    if (index > kLastShot - 1) return;
    // Copied for the callback, since another press can raise index before this strand lands.
    const int shot = ++index;
    // All shots share one strand, so its width goes back to 0 before it stretches again; the
    // height is kept.
    web->setSizeDelta({0, web->sizeDelta().y});
    web->gameObject()->SetActive(true);
    levels::Sfx(spiderwebShoot);
    engine::Ref<Level124> self(this);
    engine::DOSizeDeltaX(web, kStrandWidth, 0.75f).SetEase(engine::Ease::OutCirc).OnComplete([self, shot] {
        if (self) self->Landed(shot);
    });
}

void Level124::Landed(int shot) {
    web->gameObject()->SetActive(false);
    AudioManager::PlaySnap();
    if (shot < kLastShot) {
        levels::Show(webpieces.at(shot), true);
        return;
    }
    ExtensionMethods::ReplaceWith(lokiHeads.at(0), lokiHeads.at(1));
    engine::Ref<Level124> self(this);
    // The win waits for the swelling to finish, so Loki is struck only by the fully grown spell.
    engine::DOScale(spell, 1.5f, 1).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(self->lokis.at(0), self->lokis.at(1));
        self->Win(1, nullptr);
        levels::Sfx(self->yildirimCarpmasi);
    });
}

engine::Task<bool> Level124::GetHelp() { return Help(this); }

engine::Task<bool> Level124::Help(engine::Ref<Level124> self) {
    // Begins at the last shot fired, not the next, which adds one round. From index 1 it runs four
    // rounds: shots 2, 3 and 4, then a press that SpiderPress ignores, leaving a further second
    // for the ending.
    for (int i = self->index; i <= kLastShot; ++i) {
        self->SpiderPress();
        // Longer than the 0.75 s stretch, so one strand lands before the next is fired.
        co_await engine::Delay(1000);
        if (!self) co_return true;
    }
    co_return true;
}

}  // namespace game
