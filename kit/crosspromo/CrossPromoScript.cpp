#include "kit/crosspromo/CrossPromoScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "kit/analytics/ZelvoFirebaseService.h"
#include "kit/crosspromo/CrossPromoController.h"
#include "kit/crosspromo/CrossPromoLanguage.h"
#include "kit/crosspromo/CrossPromoList.h"
#include "kit/crosspromo/VideoFile.h"
#include "platform/AndroidDevice.h"

namespace kit {

ENGINE_REGISTER_COMPONENT(CrossPromoScript);

void CrossPromoScript::Describe(engine::TypeBuilder<CrossPromoScript>& t) {
    t.Field("videoContainer", &CrossPromoScript::videoContainer)
        .Field("rawImage", &CrossPromoScript::rawImage)
        .Field("titleText", &CrossPromoScript::titleText)
        .Field("nameText", &CrossPromoScript::nameText)
        .Field("buttonPlayText", &CrossPromoScript::buttonPlayText)
        .Field("downloadButton", &CrossPromoScript::downloadButton)
        .Field("playButton", &CrossPromoScript::playButton)
        .Field("isLogFirebaseEvent", &CrossPromoScript::isLogFirebaseEvent)
        .Field("firebaseShowEventName", &CrossPromoScript::firebaseShowEventName)
        .Field("firebaseClickEventName", &CrossPromoScript::firebaseClickEventName)
        .Method("OnClicked", &CrossPromoScript::OnClicked);
}

void CrossPromoScript::Awake() {
    engine::Ref<CrossPromoScript> self(this);
    for (engine::Button* button : {downloadButton.tryGet(), playButton.tryGet()})
        if (button)
            button->onClick.AddListener([self] {
                if (CrossPromoScript* live = self.tryGet()) live->OnClicked();
            });
}

void CrossPromoScript::OnEnable() {
    if (engine::GameObject* container = videoContainer.tryGet()) container->SetActive(false);
    CrossPromoController* controller = CrossPromoController::Instance();
    if (!controller || !controller->HasList()) return;
    showIndex_ = controller->GetShowIndex();
    playing_ = StartCoroutine(Play());
}

void CrossPromoScript::OnDisable() {
    StopCoroutine(playing_);
    playing_ = {};
    videoPlayer_.Stop();
}

engine::Routine CrossPromoScript::Play() {
    CrossPromoController* controller = CrossPromoController::Instance();
    if (!controller || showIndex_ >= controller->GameCount()) co_return;
    const std::string local = (*controller->VideoClipLocalURL)[showIndex_];
    if (engine::GameObject* container = videoContainer.tryGet()) container->SetActive(true);
    if (engine::Text* name = nameText.tryGet()) name->setText((*controller->Names)[showIndex_]);
    if (engine::Text* label = buttonPlayText.tryGet())
        label->setText(CrossPromoLanguage::PlayLabel(engine::Application::systemLanguage()));
    videoPlayer_.SetUrl("file://" + local);
    videoPlayer_.Prepare();
    while (!videoPlayer_.IsPrepared()) {
        co_await engine::WaitForSeconds(PrepareCheckSeconds);
        if (videoPlayer_.state() == platform::VideoPlayer::State::Failed) {
            // A file the player cannot read would be kept and skipped for ever; without it the
            // video is fetched again.
            VideoFile::Discard(local, videoPlayer_.Error());
            co_return;
        }
        videoPlayer_.Prepare();
    }
    if (engine::RawImage* image = rawImage.tryGet()) image->texture = videoPlayer_.OutputTexture();
    videoPlayer_.Play();
    if (isLogFirebaseEvent) ZelvoFirebaseService::LogEvent(firebaseShowEventName);
}

void CrossPromoScript::OnClicked() {
    CrossPromoController* controller = CrossPromoController::Instance();
    if (!controller || !controller->HasList() || showIndex_ >= controller->GameCount()) return;
    const std::string& packageId = (*controller->AndroidAppBundleID)[showIndex_];
    if (!packageId.empty()) {
        const std::string address = StoreAddress(packageId);
        if (address.empty()) engine::Log::WarningF("Cross promo: not opened, \"{}\" is no package id", packageId);
        else platform::AndroidDevice::OpenUrl(address);
    }
    if (isLogFirebaseEvent) ZelvoFirebaseService::LogEvent(firebaseClickEventName);
}

std::string CrossPromoScript::StoreAddress(const std::string& packageId) {
    return CrossPromoList::IsPackageId(packageId) ? StoreAddressPrefix + packageId : std::string();
}

}  // namespace kit
