/*
 * Owns the single installed mode; installing another destroys the previous one, and On asks the
 * mode at each call, so switching it takes effect immediately.
 */
#include "game/core/toolkit/MouseControl.h"

namespace game {
namespace {

std::unique_ptr<MouseControl>& InstalledMouseControl() {
    static std::unique_ptr<MouseControl> control;
    return control;
}

}  // namespace

void MouseControl::Install(std::unique_ptr<MouseControl> control) { InstalledMouseControl() = std::move(control); }

const MouseControl* MouseControl::On() {
    const MouseControl* control = InstalledMouseControl().get();
    return control && control->IsOn() ? control : nullptr;
}

}  // namespace game
