#pragma once
// The picture of one of the studio's games that an immersive ad place shows until an ad is
// there: a button that opens the game's tracking link and, when set, reports the tap.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/ImmersiveAdTypes.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class StaticCrossPromo : public engine::Behaviour {
public:
    static constexpr const char* EventPrefix = "c_immersiveads_crosspromo_";

    ImmersiveCrossPromoGames crossPromoGame = ImmersiveCrossPromoGames::Pelmora4;
    bool isLogFirebaseEvent = false;
    engine::Ref<engine::Button> downloadButton;
    engine::Ref<engine::Image> crossPromoImage;

    // By game: the analytics key, the picture's resource path, the tracking link (a setting).
    static const std::array<std::string, 4>& fireBaseEvents();
    static const std::array<std::string, 4>& spritePaths();
    std::array<std::string, 4> _smartUrls = DefaultSmartUrls();
    static std::array<std::string, 4> DefaultSmartUrls();

    void ButtonDownload();

    void Awake() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<StaticCrossPromo>& t);
};

}  // namespace game
