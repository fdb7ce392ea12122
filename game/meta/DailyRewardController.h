#pragma once
// The once-a-day coin reward the win screen offers: a streak of consecutive calendar days, a
// screen of nine day slots with today's slot open, and a claim screen that pays the day's
// coins, or twice as many after a rewarded ad. The win screen waits on dailyRewardFinished.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class DailyRewardController : public engine::Behaviour {
public:
    static constexpr int SlotsPerPage = 9;
    static constexpr float CloseAfterClaimSeconds = 2.5f;

    // --- scene ---
    engine::Ref<engine::GameObject> dailyRewardScreen;
    engine::Ref<engine::GameObject> doubleRewardScreen;
    engine::Ref<engine::Transform> frame;  // its child named after a tapped day is hidden
    std::vector<engine::Ref<engine::Transform>> days;  // children "Close" (with "Text"), "ClaimText"; a button
    engine::Ref<engine::Image> bgImage;
    std::vector<engine::Sprite> bgSprites;
    engine::Ref<engine::Text> doubleRewardScreenAmountText;
    engine::Ref<engine::Text> doubleRewardScreenX2AmountText;
    engine::AudioClip button;
    engine::Ref<engine::Transform> claim2xButton;

    // True when no daily screen is open or the open one is done; the win screen reads it.
    bool dailyRewardFinished = true;
    int currentDay = 0;
    int amount = 0;

    static DailyRewardController* instance();
    // The coins of a streak day.
    static int CoinsForDay(int day) { return 20 + 5 * day; }

    // Shows today's screen unless it was shown today already.
    void ShowPopupIfNeeded();
    void ShowDailyRewardScreen(int day);
    void UpdateTexts();
    void ButtonDay(int day);
    void ButtonClaim(engine::GameObject* buttonObject);
    void ButtonClaimX2(engine::GameObject* buttonObject);
    void ButtonClose();

    void Awake() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<DailyRewardController>& t);
    static void ResetForTests();

private:
    void SetDayLabels(int page);
    void Pay(engine::Vector3 from);
    bool claimed_ = false;
};

}  // namespace game
