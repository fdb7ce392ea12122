/*
 * Runs a puzzle in two halves: taps on the wardrobe release the entries of pillows in order, and a
 * pillow that touches pillowDorvin is counted until the second one wins. The halves share only the
 * pillow objects, so the win depends on pillowCnt and not on how the pillows came out. Help relies
 * on this: it shows and moves the pillows itself and leaves the counting to the trigger.
 */
#include "game/levels/Level166/Level166.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using ExtensionMethods::ReplaceWith;

void Level166::Describe(engine::TypeBuilder<Level166>& t) {
    t.Base<LevelBase>()
        .Field("horlama", &Level166::horlama)
        .Field("lioraNoNo", &Level166::lioraNoNo)
        .Field("kapiyiZorlama", &Level166::kapiyiZorlama)
        .Field("wardrobe", &Level166::wardrobe)
        .Field("pillows", &Level166::pillows)
        .Field("pillowDorvin", &Level166::pillowDorvin)
        .Field("dorvins", &Level166::dorvins)
        .Field("lioraFaces", &Level166::lioraFaces)
        .Field("pillowsDone", &Level166::pillowsDone)
        .Field("pillowCnt", &Level166::pillowCnt)
        .Field("pillow1", &Level166::pillow1)
        .Field("pillow2", &Level166::pillow2);
}
ENGINE_REGISTER_COMPONENT(Level166);

void Level166::Start() {
    levels::SfxInARow(horlama, 3);
    ExtensionMethods::Play(lioraNoNo, 2 * horlama.length());
    engine::Ref<Level166> self(this);
    wardrobe->onPress.AddListener([self] {
        if (self) self->OpenWardrobe();
    });
    pillowDorvin->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && other) self->PillowOn(other);
    });
}

void Level166::OpenWardrobe() {
    // The first tap shows entry 0; the second shows entry 1 and sets pillowsDone, so a third tap
    // does not even shake the door.
    if (pillowsDone) return;
    if (!pillow1) {
        pillow1 = true;
        levels::Show(pillows.at(0), true);
    } else if (!pillow2) {
        pillow2 = true;
        levels::Show(pillows.at(1), true);
        pillowsDone = true;
    }
    ForceTheDoor();
}

void Level166::ForceTheDoor() {
    engine::DOShakePosition(wardrobe->transform(), 0.5f, 10, 10, 90, false, true);
    levels::Sfx(kapiyiZorlama);
}

void Level166::PillowOn(engine::Collider2D* other) {
    if (!levels::Named(other, "pillow")) return;
    ++pillowCnt;
    // Hidden once counted, so the same pillow cannot enter again and pass for the second one.
    other->gameObject()->SetActive(false);
    if (pillowCnt == 1) {
        ReplaceWith(dorvins.at(0), dorvins.at(1));
    } else if (pillowCnt == 2) {
        ReplaceWith(dorvins.at(1), dorvins.at(2));
        ReplaceWith(lioraFaces.at(0), lioraFaces.at(1));
        Win(1.5f, nullptr);
    }
    AudioManager::PlaySnap();
}

engine::Task<bool> Level166::GetHelp() { return Help(); }

engine::Task<bool> Level166::Help() {
    for (auto& pillow : pillows) {
        levels::Show(pillow, true);
        ForceTheDoor();
        co_await engine::Delay(300);
    }
    // Read once, as both pillows fly to the same spot. A flight lasts 1 s and so does the wait
    // after it, so the second sets off as the first lands.
    const engine::Vector3 onDorvin = pillowDorvin->transform()->position();
    engine::DOMove(pillows.at(1)->transform(), onDorvin, 1);
    co_await engine::Delay(1000);
    engine::DOMove(pillows.at(0)->transform(), onDorvin, 1);
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
