#include "game/services/GameAdSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "kit/ads/ZelvoAdSettingsAsset.h"

namespace game {

std::shared_ptr<const kit::ZelvoAdSettings> GameAdSettings::Create() {
    auto settings = kit::ZelvoAdSettingsAsset::Load();
    // A malformed asset has written its own error line; a missing one writes nothing.
    if (!settings && !engine::Assets::Exists(kit::ZelvoAdSettingsAsset::DefaultPath))
        engine::Log::Error("GameAdSettings: the ad settings asset " + std::string(kit::ZelvoAdSettingsAsset::DefaultPath) +
                           " is missing");
    return settings;
}

}  // namespace game
