#include "game/meta/Home_TapToStartButton.h"

#include <algorithm>

#include "game/core/DataManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/meta/LevelStart.h"

namespace game {

void Home_TapToStartButton::Describe(engine::TypeBuilder<Home_TapToStartButton>& t) {
    t.Field("button", &Home_TapToStartButton::button)
        .Field("changeChildOrderInHieararchy", &Home_TapToStartButton::changeChildOrderInHieararchy)
        .Field("childOrderInHieararchy", &Home_TapToStartButton::childOrderInHieararchy);
}
ENGINE_REGISTER_COMPONENT(Home_TapToStartButton);

void Home_TapToStartButton::Start() {
    if (changeChildOrderInHieararchy) transform()->SetSiblingIndex(childOrderInHieararchy);
    engine::Ref<Home_TapToStartButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnTap();
    });
}

int Home_TapToStartButton::LevelIndex() {
    int count = DataManager::GetLevelOrderCount();
    if (count == 0) return -1;
    // Entry 0 is the intro's place, never opened as a level.
    return std::clamp(DataManager::playerData().LastReachedLevel(), std::min(1, count - 1), count - 1);
}

void Home_TapToStartButton::OnTap() {
    // One level per visit: a second tap while the scene changes opens nothing more.
    if (left_) return;
    AudioManager::PlayButton();
    int index = LevelIndex();
    if (index < 0) return;
    left_ = true;
    LevelStart::OpenLevelAt(index);
}

}  // namespace game
