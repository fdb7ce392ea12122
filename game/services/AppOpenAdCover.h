#pragma once
// A black cover over the whole game while an app-open ad is up, so that nothing of the game
// shows around or under it; the banner is hidden meanwhile and asked for again afterwards.
// The cover goes when the ad reports its close, on a tap after 1.5 s, or after 60 s.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class AppOpenAdCover : public engine::Behaviour {
public:
    static constexpr float TapsCountAfterSeconds = 1.5f;
    static constexpr float MostSeconds = 60;
    static constexpr float LongestFrame = 0.1f;
    static constexpr int OverlaySortOrder = 32767;
    static constexpr std::string_view ShownOnResumeEvent = "c_ad_openads_onresume_total";
    static constexpr std::string_view ShownOnStartEvent = "c_ad_openads_onstart_total";
    static constexpr std::string_view ClosedEvent = "c_ad_openads_impression_total";

    // The app-open events the ad service reports, after they were logged.
    static void OnAppOpenAdEvent(const std::string& eventName);
    static void Show();
    static void Hide();
    static void Tapped();
    // The cover while shown, else null.
    static AppOpenAdCover* instance();

    float running() const { return running_; }

    void Update() override;
    static void Describe(engine::TypeBuilder<AppOpenAdCover>& t);
    static void ResetForTests();

private:
    bool bannerWasWanted_ = false;
    float running_ = 0;
};

}  // namespace game
