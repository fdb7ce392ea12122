#pragma once
// The rotating picture banner of the studio's other games: while shown it changes every
// refreshRateInSec seconds of game time to the next downloaded banner when the network is
// reachable and its picture reads, else to the next picture shipped with the game; a tap opens
// the store page of the game on screen. One persistent instance; scenes show and hide it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

class PreloadedBannerController : public engine::Behaviour {
public:
    static PreloadedBannerController* Instance();

    // Editor-set, parallel by index: the shipped pictures, the games' names and store ids.
    std::vector<engine::Sprite> localBannerSprites;
    std::vector<std::string> localBannerNames;
    std::vector<std::string> localBannerAndroidURLs;
    engine::Ref<engine::Image> bannerSocketImage;
    engine::Ref<engine::GameObject> bannerBG;
    std::string currentBannerName;
    std::string currentBannerURL;  // the store id of the banner on screen
    float refreshRateInSec = 10;
    int showIndex = 0;

    void ShowBanner(bool changeBanner);
    void HideBanner();
    void OnPressLocalAdButton();
    engine::Sprite GetBanner();
    // A picture covering the whole image, pivot at its lower-left corner; none for a missing
    // file or one that is not a PNG or JPEG.
    static std::optional<engine::Sprite> LoadNewSprite(const std::string& FilePath, float PixelsPerUnit);
    // The image's pixel size; none as above.
    static std::optional<engine::Vector2> LoadTexture(const std::string& FilePath);
    int GetLocalShowIndex();

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<PreloadedBannerController>& t);

private:
    engine::Routine Refresh();
    engine::Coroutine refresh_;
};

}  // namespace game
