#include "game/pc/PcPlatform.h"

namespace game {
namespace {
std::optional<bool> known;
}

bool PcPlatform::IsPc() {
    if (!known) {
        try {
            known = Detect();
        } catch (...) {
            known = false;
        }
    }
    return *known;
}

void PcPlatform::SetForTests(std::optional<bool> isPc) { known = isPc; }

}  // namespace game
