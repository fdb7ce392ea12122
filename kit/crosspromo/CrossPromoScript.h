#pragma once
// The kit's cross-promotion panel: each time it is enabled it shows the next game's video (the
// downloaded copy) and name, labels its play button in the device's language, and opens the
// game's store page when either button is pressed.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "platform/VideoPlayer.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace kit {

class CrossPromoScript : public engine::Behaviour {
public:
    static constexpr float PrepareCheckSeconds = 0.1f;
    static constexpr const char* StoreAddressPrefix = "market://details?id=";

    engine::Ref<engine::GameObject> videoContainer;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::Text> titleText;  // not used
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> buttonPlayText;
    engine::Ref<engine::Button> downloadButton;
    engine::Ref<engine::Button> playButton;
    bool isLogFirebaseEvent = false;
    std::string firebaseShowEventName;
    std::string firebaseClickEventName;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked();

    int ShownIndex() const { return showIndex_; }
    const platform::VideoPlayer& videoPlayer() const { return videoPlayer_; }
    // The store page of a package id; empty when the id is not a valid one.
    static std::string StoreAddress(const std::string& packageId);

    static void Describe(engine::TypeBuilder<CrossPromoScript>& t);

private:
    engine::Routine Play();

    platform::VideoPlayer videoPlayer_;
    engine::Coroutine playing_;
    int showIndex_ = 0;
};

}  // namespace kit
