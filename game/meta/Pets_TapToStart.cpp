#include "game/meta/Pets_TapToStart.h"

#include <algorithm>

#include "game/core/DataManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/meta/LevelStart.h"

namespace game {

void Pets_TapToStart::Describe(engine::TypeBuilder<Pets_TapToStart>& t) { t.Field("button", &Pets_TapToStart::button); }
ENGINE_REGISTER_COMPONENT(Pets_TapToStart);

void Pets_TapToStart::Start() {
    engine::Ref<Pets_TapToStart> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnTap();
    });
}

void Pets_TapToStart::OnTap() {
    if (left_) return;
    AudioManager::PlayButton();
    int count = DataManager::GetLevelOrderCount();
    if (count == 0) return;
    PlayerData& player = DataManager::playerData();
    if (player.lastPlayedLevel >= count) player.lastPlayedLevel = count - 1;
    left_ = true;
    // Entry 0 is the intro's place, never opened as a level; a stored value below it opens
    // the first level and is left as it is.
    LevelStart::OpenLevelAt(std::max(player.lastPlayedLevel, std::min(1, count - 1)));
}

}  // namespace game
