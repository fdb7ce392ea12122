/*
 * Calls ChangeMusic once at Start, so currentMainLevelNo must already hold the new level.
 */
#include "game/core/audio/ChangeBGmusic.h"

#include "game/core/audio/AudioManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChangeBGmusic);

void ChangeBGmusic::Start() {
    if (AudioManager* manager = AudioManager::instance()) manager->ChangeMusic();
}

}  // namespace game
