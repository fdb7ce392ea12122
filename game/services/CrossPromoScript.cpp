/*
 * Drives the panel from OnEnable, which picks the index, through the Play coroutine, which fills
 * in the texts, waits for the clip and starts it, to OnDisable, which ends both. showIndex ties
 * them together: Play and ButtonDownload look up the same game with it, so the button matches the
 * clip on show. The controller's lists are read with that one index after a check against
 * GameCount(), so they must run parallel.
 */
#include "game/services/CrossPromoScript.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/localization/Strings.h"
#include "game/services/CrossPromoContent.h"
#include "game/services/UiAnalytics.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "kit/crosspromo/CrossPromoController.h"
#include "platform/AndroidDevice.h"

namespace game {

// The kit's panel is registered as "CrossPromoScript".
ENGINE_REGISTER_COMPONENT_AS(CrossPromoScript, GameCrossPromoScript);

// The names are strings apart from the C++ identifiers, so renaming a member does not change them.
void CrossPromoScript::Describe(engine::TypeBuilder<CrossPromoScript>& t) {
    t.Field("bg", &CrossPromoScript::bg)
        .Field("rawImage", &CrossPromoScript::rawImage)
        .Field("titleText", &CrossPromoScript::titleText)
        .Field("nameText", &CrossPromoScript::nameText)
        .Field("buttonPlayText", &CrossPromoScript::buttonPlayText)
        .Field("isLogFirebaseEvent", &CrossPromoScript::isLogFirebaseEvent)
        .Method("ButtonDownload", &CrossPromoScript::ButtonDownload);
}

// Hides the panel first, so it stays hidden when there is no controller or list.
void CrossPromoScript::OnEnable() {
    if (engine::GameObject* back = bg.tryGet()) back->SetActive(false);
    kit::CrossPromoController* controller = kit::CrossPromoController::Instance();
    if (!controller || !controller->HasList()) return;
    showIndex = controller->GetShowIndex();
    playing_ = StartCoroutine(Play());
}

// Stopping the coroutine keeps a wait in progress from starting the clip after the panel is
// disabled.
void CrossPromoScript::OnDisable() {
    StopCoroutine(playing_);
    playing_ = {};
    videoPlayer_.Stop();
}

void CrossPromoScript::SetButtonPlayText() {
    if (engine::Text* label = buttonPlayText.tryGet()) label->setText(Strings::Get("crosspromo_play"));
}

engine::Routine CrossPromoScript::Play() {
    kit::CrossPromoController* controller = kit::CrossPromoController::Instance();
    if (!controller || showIndex >= controller->GameCount()) co_return;
    // Copied, because the coroutine uses both after it has been suspended and should not depend on
    // the list staying unchanged.
    const std::string local = (*controller->VideoClipLocalURL)[showIndex];
    const std::string name = (*controller->Names)[showIndex];
    if (engine::GameObject* back = bg.tryGet()) back->SetActive(true);
    if (engine::Text* text = nameText.tryGet()) text->setText(name);
    SetButtonPlayText();
    if (engine::Text* title = titleText.tryGet()) title->setText(Strings::Get("crosspromo_title"));
    videoPlayer_.SetUrl("file://" + local);
    videoPlayer_.Prepare();
    float waited = 0;
    while (!videoPlayer_.IsPrepared()) {
        // The time is summed from the waits and not read from a clock: 0.1 second steps up to 10
        // allow about a hundred checks. The panel is already visible with its texts by now, so
        // giving up has to hide it again.
        if (waited >= PrepareTimeoutSeconds) {
            engine::Log::WarningF("Cross promo: gave up the clip {} ({})", local, videoPlayer_.Error());
            if (engine::GameObject* back = bg.tryGet()) back->SetActive(false);
            co_return;
        }
        co_await engine::WaitForSeconds(PrepareCheckSeconds);
        waited += PrepareCheckSeconds;
        videoPlayer_.Prepare();
    }
    if (engine::RawImage* image = rawImage.tryGet()) image->texture = videoPlayer_.OutputTexture();
    videoPlayer_.Play();
    // Reached only once the clip plays, so a clip that was given up is not reported as shown.
    if (isLogFirebaseEvent) Report("show", name);
}

void CrossPromoScript::ButtonDownload() {
    // Comes before the checks, so it also takes effect when no page is opened.
    kit::AppOpenAdAdapter::SetSafeExit(0);
    kit::CrossPromoController* controller = kit::CrossPromoController::Instance();
    if (!controller || !controller->HasList() || showIndex >= controller->GameCount()) return;
    const std::string& packageId = (*controller->AndroidAppBundleID)[showIndex];
    if (!packageId.empty()) {
        const std::string address = CrossPromoContent::StoreAddress(packageId);
        if (address.empty()) engine::Log::WarningF("Cross promo: not opened, \"{}\" is no package id", packageId);
        else platform::AndroidDevice::OpenUrl(address);
    }
    // The click is reported even when the package id is empty or refused.
    if (isLogFirebaseEvent) Report("click", (*controller->Names)[showIndex]);
}

// Catches standard exceptions so that a failed report does not break the coroutine or the button
// press.
void CrossPromoScript::Report(const char* action, const std::string& name) {
    try {
        UiAnalytics::CrossPromo(action, "popup", name);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Firebase log event exception: ") + e.what());
    }
}

}  // namespace game
