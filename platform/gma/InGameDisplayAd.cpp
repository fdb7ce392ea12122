/*
 * Serves ads that are elements of the game scene: a loader makes the ad and its hidden element,
 * and the app then places and shows it. Click and impression notices go back through the ad's weak
 * pointer to its loader, so they stop once the app lets the loader go. A list of weak pointers
 * under displayAdsLock lets tests find the ads that are left. Initialize sets a flag when its
 * answer comes, but loading does not check it.
 */
#include "platform/gma/InGameDisplayAd.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/SdkAnswer.h"
#include "platform/gma/ResponseInfo.h"
#include "platform/gma/AdLoading.h"
#include "platform/gma/GoogleMobileAds.h"

namespace platform::gma {
namespace {

// Atomic because the initialization answer may set it on a worker thread while another thread
// reads it.
std::atomic<bool> displayAdsInitialized{false};
std::mutex displayAdsLock;
std::vector<std::weak_ptr<InGameDisplayAd>>& LiveAds() {
    static std::vector<std::weak_ptr<InGameDisplayAd>> ads;
    return ads;
}

const char* KindName(InGameAdType type) { return type == InGameAdType::Display3D ? "3D" : "Canvas"; }

}  // namespace

// --- the ad ---

InGameDisplayAd::InGameDisplayAd(std::string adUnitId, InGameAdType type, int width, int height,
                                 std::weak_ptr<InGameDisplayAdLoader> loader)
    : adUnitId_(std::move(adUnitId)), type_(type), width_(width), height_(height), loader_(std::move(loader)) {
    // Making an ad builds scene objects, so it belongs on the main thread. The element stays
    // inactive until Show().
    engine::GameObject* element = engine::GameObject::Create("InGameDisplayAd", true);
    engine::DontDestroyOnLoad(element);
    element->rectTransform()->setSizeDelta(ElementSize());
    element->AddComponent<engine::Image>()->sprite = engine::Sprite::Named(width_ == 6 ? "ad_6x5:600x500" : "ad_1x1:500x500");
    element->SetActive(false);
    element_ = element;
}

// The last hold on an ad may go on an answer's worker thread, where no scene element may be
// touched: an ad's element goes only with Destroy() (or with the scene that took it).
InGameDisplayAd::~InGameDisplayAd() = default;

engine::Vector2 InGameDisplayAd::ElementSize() const { return width_ == 6 && height_ == 5 ? engine::Vector2{600, 500} : engine::Vector2{500, 500}; }

// Each placement call goes through here, so after Destroy(), or once the element is gone, they do
// nothing.
engine::GameObject* InGameDisplayAd::Element() const { return destroyed_ ? nullptr : element_.tryGet(); }

// The SDK fits the ad's view to the element it is placed in.
void InGameDisplayAd::SetParent(engine::Transform* parent) {
    engine::GameObject* e = Element();
    if (!e) return;
    e->transform()->SetParent(parent, false);
    // A null parent or one without a rect fails the cast, and the ad gets its own size back, such
    // as 600 x 500 for 6 : 5. The parent's size is read at this call only, so place the ad again
    // after resizing the parent.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(parent)) e->rectTransform()->setSizeDelta(rect->rect().size());
    else e->rectTransform()->setSizeDelta(ElementSize());
}
void InGameDisplayAd::SetAnchorMin(engine::Vector2 v) {
    if (engine::GameObject* e = Element()) e->rectTransform()->setAnchorMin(v);
}
void InGameDisplayAd::SetAnchorMax(engine::Vector2 v) {
    if (engine::GameObject* e = Element()) e->rectTransform()->setAnchorMax(v);
}
void InGameDisplayAd::SetPivot(engine::Vector2 v) {
    if (engine::GameObject* e = Element()) e->rectTransform()->setPivot(v);
}
void InGameDisplayAd::SetLocalRotation(engine::Vector3 eulerDegrees) {
    if (engine::GameObject* e = Element()) e->transform()->setLocalRotation(engine::Quaternion::Euler(eulerDegrees));
}
void InGameDisplayAd::SetAnchoredPosition3D(engine::Vector3 p) {
    if (engine::GameObject* e = Element()) e->rectTransform()->setAnchoredPosition3D(p);
}
void InGameDisplayAd::SetLocalPosition(engine::Vector3 p) {
    if (engine::GameObject* e = Element()) e->transform()->setLocalPosition(p);
}
void InGameDisplayAd::SetLocalScale(float scale) {
    if (engine::GameObject* e = Element()) e->transform()->setLocalScale({scale, scale, scale});
}

void InGameDisplayAd::Show() {
    engine::GameObject* e = Element();
    if (!e) return;
    GoogleMobileAds::Record("ShowInGameDisplayAd " + adUnitId_);
    // Show() may be called again after the first time. Without this check each call would add
    // another button listener, and one press would send several click notices.
    if (!shown_) {
        // The listener holds the loader weakly, so the element does not keep it alive. OnAdClicked
        // is looked up at the press, so a handler set after the show still works.
        std::weak_ptr<InGameDisplayAdLoader> loader = loader_;
        e->AddComponent<engine::Button>()->onClick.AddListener([loader] {
            if (auto l = loader.lock(); l && l->OnAdClicked) l->OnAdClicked();
        });
    }
    shown_ = true;
    e->SetActive(true);
    // The SDK counts an impression once the ad is on screen.
    if (auto l = loader_.lock(); l && l->OnAdImpression) l->OnAdImpression();
}

void InGameDisplayAd::Destroy() {
    // A second call does nothing, so the log holds one destroy for each ad.
    if (destroyed_) return;
    GoogleMobileAds::Record("DestroyInGameDisplayAd " + adUnitId_);
    destroyed_ = true;
    shown_ = false;
    // Asks element_ directly because Element() already answers null now that destroyed_ is set.
    // The element may have gone with its parent, and then there is nothing to destroy.
    if (engine::GameObject* element = element_.tryGet()) engine::Destroy(element);
    element_.reset();
}

void InGameDisplayAd::SimulateClick() {
    if (destroyed_) return;
    if (auto l = loader_.lock(); l && l->OnAdClicked) l->OnAdClicked();
}

// --- the loader ---

InGameDisplayAdLoader::InGameDisplayAdLoader(std::string adUnitId, InGameAdType type, int width, int height, bool immersiveVideo)
    : adUnitId_(std::move(adUnitId)), type_(type), width_(width), height_(height), immersiveVideo_(immersiveVideo) {
    // A 6 : 5 video loader for unit "u" in a 3D scene logs "CreateInGameDisplayAdLoader u 3D 6:5
    // video".
    GoogleMobileAds::Record("CreateInGameDisplayAdLoader " + adUnitId_ + " " + KindName(type) + " " + std::to_string(width) +
                            ":" + std::to_string(height) + (immersiveVideo ? " video" : ""));
}

void InGameDisplayAdLoader::LoadAd(const AdRequest&) {
    GoogleMobileAds::Record("LoadInGameDisplayAd " + adUnitId_);
    const AdUnitScript script = GoogleMobileAds::Script(adUnitId_);
    std::shared_ptr<InGameDisplayAd> ad;
    if (script.fill) {
        // The ad and its element are made on the caller's thread before the answer goes out, so a
        // worker thread only hands over a finished ad.
        ad = std::make_shared<InGameDisplayAd>(adUnitId_, type_, width_, height_, weak_from_this());
        // Held to the end of this block and free again before Deliver, so a loaded handler that
        // runs at once can call Live().
        std::lock_guard lock(displayAdsLock);
        auto& live = LiveAds();
        // Dropping expired entries at each filled load keeps the list from growing with ads long
        // gone. The rest keep their order, which Live() relies on for oldest first.
        live.erase(std::remove_if(live.begin(), live.end(), [](const auto& w) { return w.expired(); }), live.end());
        live.push_back(ad);
    }
    // The load's two handlers are copied now, so changing them afterwards affects the next load
    // only; click and impression handlers are read when they are due.
    auto loaded = OnAdLoaded;
    auto failed = OnAdFailedToLoad;
    // Once LoadAd returns, this closure is the ad's only owner until the loaded handler takes a
    // copy, as LiveAds() holds it weakly.
    SdkAnswer::Deliver(script.load, [ad, loaded, failed] {
        if (ad) {
            if (loaded) loaded(ad);
        } else if (failed) {
            failed(AdLoading::NoFill.Message);
        }
    });
}

// --- the feature ---

void InGameDisplayAds::Initialize(std::function<void()> onDone) {
    GoogleMobileAds::Record("InitializeInGameDisplayAds");
    // Uses the same scripted answer as the SDK start. The flag is set before onDone runs, so
    // onDone already sees IsInitialized() as true.
    SdkAnswer::Deliver(GoogleMobileAds::InitializationAnswer(), [onDone = std::move(onDone)] {
        displayAdsInitialized = true;
        if (onDone) onDone();
    });
}

bool InGameDisplayAds::IsInitialized() { return displayAdsInitialized; }

std::vector<std::shared_ptr<InGameDisplayAd>> InGameDisplayAds::Live() {
    std::lock_guard lock(displayAdsLock);
    std::vector<std::shared_ptr<InGameDisplayAd>> out;
    for (const auto& w : LiveAds())
        if (auto ad = w.lock(); ad && !ad->IsDestroyed()) out.push_back(ad);
    return out;
}

void InGameDisplayAds::ResetForTests() {
    displayAdsInitialized = false;
    std::lock_guard lock(displayAdsLock);
    // This only forgets the ads; their elements stay in the scene until Destroy().
    LiveAds().clear();
}

}  // namespace platform::gma
