#pragma once
// The rewarded-coins popup offered when the player leaves a shop without having watched an
// ad: the remote rewarded amount for one rewarded ad. It pauses the game while open and puts
// back the exact time scale it found. One popup serves every scene: the first Open makes it
// from its prefab, and it lives for the rest of the run.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/util/PauseRequests.h"

namespace game {

class PopupRewarded : public engine::Behaviour {
public:
    static constexpr const char* PrefabName = "PopupRewarded";

    // Editor-set: the popup's root element, the watch and close buttons, the amount's label.
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> rewardAmountText;

    static inline bool isOpen = false;
    // The time scale found by Open, put back by Close.
    static inline float lastTimeScale = 1;

    // The one popup, or null before the first Open.
    static PopupRewarded* instance();
    static void Open();
    static void Close();
    // The watch button: the ad when one is ready, else the offline notice's check.
    void Watch();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<PopupRewarded>& t);
    static void ResetForTests();

private:
    static inline PauseRequests::Token pause_ = PauseRequests::None;
    void Show();
    void OnWatched(bool watched);
};

}  // namespace game
