#include "platform/StandIns.h"

#include "platform/Analytics.h"
#include "platform/AndroidDevice.h"
#include "platform/AudioAdSdk.h"
#include "platform/InAppReview.h"
#include "platform/AppProcess.h"
#include "platform/AndroidSharedPreferences.h"
#include "platform/Attribution.h"
#include "platform/Clipboard.h"
#include "platform/ConsentInformation.h"
#include "platform/FirebaseApp.h"
#include "platform/GamesService.h"
#include "platform/GoogleSignInLauncher.h"
#include "platform/LocalNotifications.h"
#include "platform/PluginMessages.h"
#include "platform/PushMessaging.h"
#include "platform/RemoteConfig.h"
#include "platform/SdkAnswer.h"
#include "platform/SecureKeyStore.h"
#include "platform/SocialIdentity.h"
#include "platform/SocialSdk.h"
#include "platform/gma/AdPreloader.h"
#include "platform/gma/AdSize.h"
#include "platform/gma/AppOpenAd.h"
#include "platform/gma/AppStateEventNotifier.h"
#include "platform/gma/BannerView.h"
#include "platform/gma/GoogleMobileAds.h"
#include "platform/gma/InGameDisplayAd.h"
#include "platform/gma/MobileAds.h"

namespace platform {

void StandIns::ResetForTests() {
    SdkAnswer::JoinWorkers();
    FirebaseApp::ResetForTests();
    AndroidSharedPreferences::ResetForTests();
    ConsentInformation::ResetForTests();
    Analytics::ResetForTests();
    AndroidDevice::ResetForTests();
    InAppReview::ResetForTests();
    AudioAdSdk::ResetForTests();
    AppProcess::ResetForTests();
    Clipboard::ResetForTests();
    Attribution::ResetForTests();
    GamesService::ResetForTests();
    LocalNotifications::ResetForTests();
    PushMessaging::ResetForTests();
    RemoteConfig::ResetForTests();
    SocialSdk::ResetForTests();
    GoogleSignInLauncher::ResetForTests();
    PluginMessages::ResetForTests();
    SocialIdentity::ResetForTests();
    SecureKeyStore::ResetForTests();
    gma::GoogleMobileAds::ResetForTests();
    gma::MobileAds::ResetForTests();
    gma::InGameDisplayAds::ResetForTests();
    // Each preloader format is its own template instance with its own static entries, so resetting
    // one leaves the other's buffers untouched.
    gma::InterstitialAdPreloader::ResetForTests();
    gma::RewardedAdPreloader::ResetForTests();
    gma::BannerView::ResetForTests();
    gma::AdSize::ResetForTests();
    gma::MobileAdsUtils::ResetForTests();
    gma::AppOpenAd::ResetForTests();
    gma::AppStateEventNotifier::ResetForTests();
}

}  // namespace platform
