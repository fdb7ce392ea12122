/*
 * Runs the rating screen from the star tap to the move to the next level. Awake starts a routine
 * that requests a review ticket, Start wires the buttons, OnStar records and paints the choice,
 * and Submit acts on it once. The request callback and Submit share the ticket:
 * IsReviewReadyToLunch tells whether _playReviewInfo holds one.
 */
#include "game/services/LevelRate.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "game/core/SceneNavigator.h"
#include "game/core/util/ExtensionMethods.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "platform/AndroidDevice.h"

namespace game {

using platform::InAppReview;

void LevelRate::Describe(engine::TypeBuilder<LevelRate>& t) {
    t.Field("stars", &LevelRate::stars)
        .Field("starFull", &LevelRate::starFull)
        .Field("starEmpty", &LevelRate::starEmpty)
        .Field("submitButton", &LevelRate::submitButton)
        .Field("confirmationEffect", &LevelRate::confirmationEffect)
        .Field("storeDetailsLink", &LevelRate::storeDetailsLink)
        .Method("Submit", &LevelRate::Submit);
}
ENGINE_REGISTER_COMPONENT(LevelRate);

void LevelRate::Awake() { StartCoroutine(PrepareReviewObject()); }

engine::Routine LevelRate::PrepareReviewObject() {
    co_await engine::NextFrame();
    // The answer can arrive after the screen is gone; the callback looks the component up again
    // and drops the ticket if it no longer exists.
    engine::Ref<LevelRate> self(this);
    InAppReview::RequestReviewFlow([self](InAppReview::ReviewErrorCode code, std::shared_ptr<InAppReview::ReviewInfo> info) {
        LevelRate* rate = self.tryGet();
        if (!rate) return;
        // On failure the flag stays false, which sends a positive rating to the store page
        // instead.
        if (code != InAppReview::ReviewErrorCode::NoError || !info) {
            engine::Log::Info("PrepareReviewObject has error " + std::string(InAppReview::NameOf(code)));
            return;
        }
        rate->_playReviewInfo = std::move(info);
        rate->IsReviewReadyToLunch = true;
    });
}

void LevelRate::Start() {
    engine::Ref<LevelRate> self(this);
    // An empty slot is skipped but keeps its index, so the buttons after it still stand for their
    // own rating.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Button* star = stars[i].tryGet())
            star->onClick.AddListener([self, i] {
                if (LevelRate* rate = self.tryGet()) rate->OnStar(static_cast<int>(i));
            });
    if (engine::Button* send = submitButton.tryGet()) send->onClick.AddListener([self] {
            if (LevelRate* rate = self.tryGet()) rate->Submit();
        });
}

// The index counts from 0 and curStar from 1: tapping the fourth star gives index 3 and curStar 4,
// and fills stars 0 to 3.
void LevelRate::OnStar(int index) {
    curStar = index + 1;
    for (size_t j = 0; j < stars.size(); ++j)
        if (engine::Button* star = stars[j].tryGet())
            if (engine::Image* image = star->gameObject()->GetComponent<engine::Image>())
                image->sprite = static_cast<int>(j) <= index ? starFull : starEmpty;
}

void LevelRate::Submit() {
    // Submit is also registered by name in Describe, so disabling the button alone would not rule
    // out a second call.
    if (sent_) return;
    sent_ = true;
    if (engine::Button* send = submitButton.tryGet()) send->interactable = false;
    // Stored before the store can take the foreground, so the mark survives if the game is closed
    // there.
    engine::PlayerPrefs::SetInt(RateShownKey, 1);
    engine::PlayerPrefs::Save();
    kit::AppOpenAdAdapter::SetSafeExit(SafeExitSeconds);
    // With no star tapped curStar is 0, which skips the store just as 1 to 3 do.
    if (curStar > PositiveAbove) {
        if (IsReviewReadyToLunch) LaunchReview();
        else platform::AndroidDevice::OpenUrl(storeDetailsLink + engine::Application::identifier());
    }
    if (engine::GameObject* effect = confirmationEffect.tryGet()) {
        engine::GameObject* shown = engine::Instantiate(effect, transform());
        // With fewer than three stars, or an empty third slot, the effect still shows but is not
        // moved.
        engine::Button* third = stars.size() > 2 ? stars[2].tryGet() : nullptr;
        if (shown && third) shown->transform()->setPosition(third->transform()->position());
        if (shown) shown->SetActive(true);
    }
    ExtensionMethods::WaitAndDo(ExtensionMethods::Owner(this), ContinueSeconds, [] { SceneNavigator::Get().OpenNextLevel(); });
}

// The game moves on without waiting for the review.
void LevelRate::LaunchReview() {
    engine::Log::Info("launchFlowOperationRoutine");
    // Taking the ticket out and clearing the flag together keeps the two in step, so a ticket is
    // launched once at most.
    std::shared_ptr<InAppReview::ReviewInfo> ticket = std::move(_playReviewInfo);
    IsReviewReadyToLunch = false;
    InAppReview::LaunchReviewFlow(std::move(ticket), [](InAppReview::ReviewErrorCode code) {
        if (code != InAppReview::ReviewErrorCode::NoError) engine::Log::Info("review launch error: " + std::string(InAppReview::NameOf(code)));
        else engine::Log::Info("finished");
    });
}

}  // namespace game
