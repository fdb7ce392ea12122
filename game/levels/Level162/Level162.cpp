/*
 * Reads the outcome from one thing, whether the belt object is shown, at the first frame the
 * device is held landscape right. The button and Help both put the belt on through Buckle, and
 * over closes the decision so that Update does nothing afterwards.
 */
#include "game/levels/Level162/Level162.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/toolkit/DeviceMotion.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

void Level162::Describe(engine::TypeBuilder<Level162>& t) {
    t.Base<LevelBase>()
        .Field("horlama", &Level162::horlama)
        .Field("beltSound", &Level162::beltSound)
        .Field("blip", &Level162::blip)
        .Field("beltButton", &Level162::beltButton)
        .Field("belt", &Level162::belt)
        .Field("dorvins", &Level162::dorvins)
        .Field("lioraFaces", &Level162::lioraFaces);
}
ENGINE_REGISTER_COMPONENT(Level162);

void Level162::Start() {
    levels::SfxInARow(horlama, 3);
    engine::Ref<Level162> self(this);
    beltButton->onPress.AddListener([self] {
        if (self) self->Buckle();
    });
}

void Level162::Buckle() {
    levels::Show(belt, true);
    levels::Sfx(beltSound);
}

// The first landscape-right frame decides, the belt on or not.
void Level162::Update() {
    if (over || DeviceMotion::Orientation() != engine::DeviceOrientation::LandscapeRight) return;
    // Set before either outcome, since Update runs again on later frames and would otherwise
    // decide repeatedly.
    over = true;
    levels::Sfx(blip);
    if (levels::Shown(belt)) {
        StaysInHisSeat();
        return;
    }
    // Both tweens are relative, so he moves 500 units along x and turns by -120 degrees from
    // wherever he sits.
    engine::Transform* flung = dorvins.at(0)->transform();
    engine::DOMoveX(flung, 500, 1).SetRelative();
    engine::DORotate(flung, {0, 0, -120}, 1).SetRelative();
    Lose(nullptr);
}

void Level162::StaysInHisSeat() {
    ExtensionMethods::ReplaceWith(dorvins.at(0), dorvins.at(1));
    ExtensionMethods::ReplaceWith(lioraFaces.at(0), lioraFaces.at(1));
    Win(1.5f, nullptr);
}

engine::Task<bool> Level162::GetHelp() { return Help(); }

engine::Task<bool> Level162::Help() {
    // Closes the decision first, so a turn of the device during the wait cannot win a second time.
    over = true;
    Buckle();
    co_await engine::Delay(1000);
    levels::Sfx(blip);
    StaysInHisSeat();
    co_await engine::Delay(1500);
    co_return true;
}

}  // namespace game
