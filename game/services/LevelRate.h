#pragma once
// The rating screen ("Rate"), offered once after the player has come far enough: stars to
// choose, a send button. Above three stars the store's in-app review opens (the store page
// while no review ticket is held); whatever the rating, the game goes on to what follows the
// finished level 1.5 s after sending.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "platform/InAppReview.h"

namespace game {

class LevelRate : public engine::Behaviour {
public:
    static constexpr const char* RateShownKey = "rate_shown";
    static constexpr float ContinueSeconds = 1.5f;
    static constexpr float SafeExitSeconds = 2;
    // Ratings above this one are positive.
    static constexpr int PositiveAbove = 3;

    // --- scene ---
    std::vector<engine::Ref<engine::Button>> stars;  // at least three; the third marks the effect's place
    engine::Sprite starFull, starEmpty;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::GameObject> confirmationEffect;  // a template
    // The store app's details page; the running application's identifier follows.
    std::string storeDetailsLink = "market://details?id=";

    int curStar = 0;
    bool IsReviewReadyToLunch = false;

    void OnStar(int index);
    void Submit();

    void Awake() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<LevelRate>& t);

private:
    engine::Routine PrepareReviewObject();
    void LaunchReview();

    std::shared_ptr<platform::InAppReview::ReviewInfo> _playReviewInfo;
    bool sent_ = false;
};

}  // namespace game
