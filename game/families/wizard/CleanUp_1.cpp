/*
 * Turns pointer movement over a held glass into cleaning time. The buttons only record which glass
 * is held and run the shared rubbing noise; Update compares the pointer with its last position
 * each frame and passes held, dirty glasses to Rub. GlassAt gives all of this one view of the
 * numbered fields, so the same code serves the three glasses.
 */
#include "game/families/wizard/CleanUp_1.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/core/toolkit/DevicePointer.h"
#include "game/families/wizard/WizardPuzzleRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void CleanUp_1::Describe(engine::TypeBuilder<CleanUp_1>& t) {
    t.Base<LevelBase>()
        .Field("cleanSound", &CleanUp_1::cleanSound)
        .Field("rubSound", &CleanUp_1::rubSound)
        .Field("glass1Btn", &CleanUp_1::glass1Btn)
        .Field("glass2Btn", &CleanUp_1::glass2Btn)
        .Field("glass3Btn", &CleanUp_1::glass3Btn)
        .Field("mousePosThreshold", &CleanUp_1::mousePosThreshold)
        .Field("timerMax", &CleanUp_1::timerMax);
}
ENGINE_REGISTER_COMPONENT(CleanUp_1);

// The result holds references, so writing to it, even to a copy, changes the level's own fields.
// Numbers run from 1 to 3.
CleanUp_1::Glass CleanUp_1::GlassAt(int k) {
    switch (k) {
        case 1: return {glass1Btn, glass1Pressing, glass1Done, glass1Timer, {&glass1Dirt, &glass1Dirt2, &glass1Dirt3}};
        case 2: return {glass2Btn, glass2Pressing, glass2Done, glass2Timer, {&glass2Dirt}};
        default: return {glass3Btn, glass3Pressing, glass3Done, glass3Timer, {&glass3Dirt}};
    }
}

void CleanUp_1::Start() {
    FindDirt();
    for (int k = 1; k <= 3; ++k) Hook(k);
}

// Relies on the order of the children in the scene: the dirt images must come first under each
// glass.
void CleanUp_1::FindDirt() {
    auto dirt = [](const engine::Ref<ButtonExtended>& glass, int child) {
        return engine::Ref<engine::Image>(glass->transform()->GetChild(child)->gameObject()->GetComponent<engine::Image>());
    };
    glass1Dirt = dirt(glass1Btn, 0);
    glass1Dirt2 = dirt(glass1Btn, 1);
    glass1Dirt3 = dirt(glass1Btn, 2);
    glass2Dirt = dirt(glass2Btn, 0);
    glass3Dirt = dirt(glass3Btn, 0);
}

void CleanUp_1::Hook(int k) {
    engine::Ref<CleanUp_1> self(this);
    Glass glass = GlassAt(k);
    // Captures the number and not the Glass, whose references would dangle once the level is
    // destroyed.
    glass.button->onPress.AddListener([self, k] {
        if (!self) return;
        Glass g = self->GlassAt(k);
        g.pressing = true;
        // A clean glass can still be held, but makes no noise.
        if (!g.done) self->rubSound->Play();
    });
    glass.button->onRelease.AddListener([self, k] {
        if (!self) return;
        self->GlassAt(k).pressing = false;
        self->rubSound->Stop();
    });
}

void CleanUp_1::Update() {
    if (over) return;
    engine::Vector2 pointer = DevicePointer::RawMousePosition();
    // The length must exceed the threshold: at 3, a move of (2, 2) is about 2.83 and does not
    // count, while (3, 1) is about 3.16 and does.
    bool moved = (pointer - lastMousePos).magnitude() > mousePosThreshold;
    for (int k = 1; k <= 3; ++k) {
        Glass glass = GlassAt(k);
        if (!glass.done && glass.pressing && moved) Rub(glass);
    }
    // Updated even when nothing is held, so the first frame of a press does not measure a jump
    // from some old position.
    lastMousePos = pointer;
}

// One frame of rubbing: the dirt fades with the time rubbed and is gone past timerMax.
void CleanUp_1::Rub(Glass glass) {
    glass.timer += engine::Time::deltaTime();
    // With timerMax 2, half a second of rubbing leaves 0.75. The clamp catches the last frame,
    // which overshoots; timerMax must be above zero.
    float opacity = engine::Mathf::Clamp01((timerMax - glass.timer) / timerMax);
    for (auto* dirt : glass.dirt) (*dirt)->setColor(engine::Color(1, 1, 1, opacity));
    if (glass.timer <= timerMax) return;
    // Set before AllClean, which reads this same field through the reference.
    glass.done = true;
    rubSound->Stop();
    Sfx(cleanSound);
    if (!AllClean()) return;
    over = true;
    Win(nullptr);
}

engine::Task<bool> CleanUp_1::GetHelp() { return wizard::WinThroughHelp(over); }

}  // namespace game
