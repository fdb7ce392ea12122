#include "game/services/TutorialConsent.h"

#include "engine/io/PlayerPrefs.h"

namespace game {

bool TutorialConsent::IsTutorialsOn() {
    if (!engine::PlayerPrefs::HasKey(TutorialKey)) return true;
    // A value of another kind (a text) reads as 0 here, so it counts as "off".
    return engine::PlayerPrefs::GetInt(TutorialKey, 0) == 1;
}

}  // namespace game
