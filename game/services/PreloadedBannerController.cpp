/*
 * Shows the game's own promotional banner and changes its picture at a fixed interval. ShowBanner
 * reveals the picture and starts Refresh, which waits and calls ShowBanner again, until HideBanner
 * stops the chain. GetBanner picks a downloaded banner when one is usable and otherwise a built-in
 * one. It also stores the name and package id of its choice, which the tap handler reads, so
 * picture and address have to change together.
 */
#include "game/services/PreloadedBannerController.h"

#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "game/services/CrossPromoContent.h"
#include "game/services/RemoteBannerManager.h"
#include "game/core/util/SingleInstance.h"
#include "platform/AndroidDevice.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PreloadedBannerController);

void PreloadedBannerController::Describe(engine::TypeBuilder<PreloadedBannerController>& t) {
    t.Field("localBannerSprites", &PreloadedBannerController::localBannerSprites)
        .Field("localBannerNames", &PreloadedBannerController::localBannerNames)
        .Field("localBannerAndroidURLs", &PreloadedBannerController::localBannerAndroidURLs)
        .Field("bannerSocketImage", &PreloadedBannerController::bannerSocketImage)
        .Field("bannerBG", &PreloadedBannerController::bannerBG)
        .Field("currentBannerName", &PreloadedBannerController::currentBannerName)
        .Field("currentBannerURL", &PreloadedBannerController::currentBannerURL)
        .Field("refreshRateInSec", &PreloadedBannerController::refreshRateInSec)
        .Method("OnPressLocalAdButton", &PreloadedBannerController::OnPressLocalAdButton);
}

PreloadedBannerController* PreloadedBannerController::Instance() { return SingleInstance<PreloadedBannerController>::Get(); }

void PreloadedBannerController::Awake() {
    // Only the copy that claims the slot is kept across scene loads.
    if (SingleInstance<PreloadedBannerController>::Claim(this)) engine::DontDestroyOnLoad(gameObject());
}

void PreloadedBannerController::OnDestroy() {
    // A duplicate that is destroyed must not clear the slot of the instance in use.
    if (SingleInstance<PreloadedBannerController>::Is(this)) SingleInstance<PreloadedBannerController>::Clear();
}

void PreloadedBannerController::ShowBanner(bool changeBanner) {
    engine::Image* image = bannerSocketImage.tryGet();
    // With changeBanner false the picture and its address stay as they were, but the waiting time
    // still starts over.
    if (changeBanner && image) image->sprite = GetBanner();
    if (image) image->gameObject()->SetActive(true);
    if (engine::GameObject* bg = bannerBG.tryGet()) bg->SetActive(true);
    // One refresh chain: a showing while one waits replaces it, so that a hide stops them all.
    StopCoroutine(refresh_);
    refresh_ = StartCoroutine(Refresh());
}

engine::Routine PreloadedBannerController::Refresh() {
    co_await engine::WaitForSeconds(refreshRateInSec);
    // Continues the chain: this call asks for a new picture and stores a new routine in refresh_,
    // replacing the one that is just ending.
    ShowBanner(true);
}

void PreloadedBannerController::HideBanner() {
    engine::Image* image = bannerSocketImage.tryGet();
    // A banner that is already hidden needs nothing more.
    if (!image || !image->gameObject()->activeSelf()) return;
    StopCoroutine(refresh_);
    refresh_ = {};
    image->gameObject()->SetActive(false);
    if (engine::GameObject* bg = bannerBG.tryGet()) bg->SetActive(false);
}

void PreloadedBannerController::OnPressLocalAdButton() {
    // The stored value is a package id, not an address; an empty result means that no store
    // address could be made from it, so nothing is opened.
    const std::string address = CrossPromoContent::StoreAddress(currentBannerURL);
    if (address.empty()) {
        engine::Log::WarningF("Cross promo banner: not opened, \"{}\" is no package id", currentBannerURL);
        return;
    }
    platform::AndroidDevice::OpenUrl(address);
}

engine::Sprite PreloadedBannerController::GetBanner() {
    RemoteBannerManager* manager = RemoteBannerManager::instance();
    showIndex = manager ? manager->GetShowIndex() : 0;
    const bool reachable = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    // A downloaded banner needs a connection, a loaded list and an index inside the list of files.
    // The same index is then used for the names and package ids, so the three lists must run in
    // parallel.
    if (reachable && manager && manager->HasList() && showIndex < static_cast<int>(manager->bannerFileLocalURL->size())) {
        currentBannerName = (*manager->Names)[showIndex];
        currentBannerURL = (*manager->AndroidAppBundleID)[showIndex];
        // When the file gives no sprite, control falls through to the built-in banners, whose name
        // and package id replace the two just set wherever the local lists have an entry.
        if (auto picture = LoadNewSprite((*manager->bannerFileLocalURL)[showIndex], 100)) return *picture;
    }
    const int local = GetLocalShowIndex();
    // The three local lists are set separately and may differ in length, so each is checked on its
    // own; a missing entry leaves the previous value.
    if (local < static_cast<int>(localBannerNames.size())) currentBannerName = localBannerNames[local];
    if (local < static_cast<int>(localBannerAndroidURLs.size())) currentBannerURL = localBannerAndroidURLs[local];
    return local < static_cast<int>(localBannerSprites.size()) ? localBannerSprites[local] : engine::Sprite{};
}

int PreloadedBannerController::GetLocalShowIndex() {
    if (localBannerSprites.empty()) return showIndex = 0;
    // Steps on before returning: with three sprites, 1 becomes 2 and 2 wraps to 0. An index from
    // the longer remote list, such as 7, also lands on 0.
    ++showIndex;
    if (showIndex >= static_cast<int>(localBannerSprites.size())) showIndex = 0;
    return showIndex;
}

// Yields the picture's dimensions, not its pixels. The file is opened in binary mode so that its
// bytes arrive unchanged, and one that cannot be opened gives no value.
std::optional<engine::Vector2> PreloadedBannerController::LoadTexture(const std::string& FilePath) {
    std::ifstream in(FilePath, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return CrossPromoContent::PictureSize(bytes);
}

std::optional<engine::Sprite> PreloadedBannerController::LoadNewSprite(const std::string& FilePath, float PixelsPerUnit) {
    const auto size = LoadTexture(FilePath);
    if (!size) return std::nullopt;
    engine::Sprite sprite;
    sprite.name = FilePath;
    // The sprite covers the whole picture, with its pivot at the origin. At 100 pixels per unit, a
    // picture 320 wide measures 3.2 units.
    sprite.rect = {0, 0, size->x, size->y};
    sprite.pivot = {0, 0};
    sprite.pixelsPerUnit = PixelsPerUnit;
    return sprite;
}

}  // namespace game
