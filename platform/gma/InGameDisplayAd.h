#pragma once
// The in-game display ads of the Google Mobile Ads stand-in: ads that sit inside the game's own
// scenery, as a board in a 3D scene or as a tile on a canvas. The feature starts once; a loader
// is built for an ad unit, an ad kind and an aspect ratio and loads as the unit's script says
// (the GoogleMobileAds scripts, shared with the full-screen ads). A loaded ad is a scene element
// of its own, hidden until shown, that the app places under its own elements. Loaders may answer
// from a worker thread (as the real SDK does); everything else is main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "platform/gma/AdRequest.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace platform::gma {

enum class InGameAdType { Display3D = 0, DisplayCanvas = 1 };

class InGameDisplayAdLoader;

class InGameDisplayAd {
public:
    InGameDisplayAd(std::string adUnitId, InGameAdType type, int width, int height,
                    std::weak_ptr<InGameDisplayAdLoader> loader);
    ~InGameDisplayAd();
    InGameDisplayAd(const InGameDisplayAd&) = delete;
    InGameDisplayAd& operator=(const InGameDisplayAd&) = delete;

    void SetParent(engine::Transform* parent);
    void SetAnchorMin(engine::Vector2 v);
    void SetAnchorMax(engine::Vector2 v);
    void SetPivot(engine::Vector2 v);
    void SetLocalRotation(engine::Vector3 eulerDegrees);
    void SetAnchoredPosition3D(engine::Vector3 p);
    void SetLocalPosition(engine::Vector3 p);
    void SetLocalScale(float scale);
    void Show();
    void Destroy();

    const std::string& AdUnitId() const { return adUnitId_; }
    InGameAdType Type() const { return type_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsShown() const { return shown_; }
    bool IsDestroyed() const { return destroyed_; }
    // The ad's element in the scene; null once destroyed (or when its parent took it along).
    engine::GameObject* Element() const;

    // The pixel size the SDK gives the ad's element: 600 x 500 for 6 : 5, 500 x 500 otherwise.
    engine::Vector2 ElementSize() const;

    // A tap on the shown ad: the loader's clicked notice (also what a press on the element does).
    void SimulateClick();

private:
    std::string adUnitId_;
    InGameAdType type_;
    int width_, height_;
    std::weak_ptr<InGameDisplayAdLoader> loader_;
    bool shown_ = false, destroyed_ = false;
    engine::Ref<engine::GameObject> element_;
};

class InGameDisplayAdLoader : public std::enable_shared_from_this<InGameDisplayAdLoader> {
public:
    // `width` : `height` is the ad's aspect ratio (1 : 1, 6 : 5).
    InGameDisplayAdLoader(std::string adUnitId, InGameAdType type, int width, int height, bool immersiveVideo);

    // The loaded and failed notices set when a load starts answer it, from the thread the unit's
    // load script names; clicked and impression come on the main thread.
    std::function<void(std::shared_ptr<InGameDisplayAd>)> OnAdLoaded;
    std::function<void(const std::string&)> OnAdFailedToLoad;
    std::function<void()> OnAdClicked, OnAdImpression;

    // Build loaders with std::make_shared: their ads report clicks back to them.
    void LoadAd(const AdRequest& request);

    const std::string& AdUnitId() const { return adUnitId_; }
    InGameAdType Type() const { return type_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool ImmersiveVideo() const { return immersiveVideo_; }

private:
    std::string adUnitId_;
    InGameAdType type_;
    int width_, height_;
    bool immersiveVideo_;
};

class InGameDisplayAds {
public:
    // Starts the feature; `onDone` as the initialization answer script says.
    static void Initialize(std::function<void()> onDone);
    static bool IsInitialized();

    // --- test controls ---
    // Ads loaded and not yet destroyed, oldest first.
    static std::vector<std::shared_ptr<InGameDisplayAd>> Live();
    static void ResetForTests();
};

}  // namespace platform::gma
