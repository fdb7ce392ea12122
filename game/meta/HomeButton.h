#pragma once
// The "home" control of the other screens: back to "Home", on leaving the win screen through
// an interstitial when the remote rules ask for one there.
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class HomeButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    void OnTap();
    // Mode "A", the win screen, a level at least the first interstitial level, an ad ready.
    static bool WantsInterstitial();
    // Opens "Home", through the interstitial when WantsInterstitial; the back key on the win
    // screen leaves the same way.
    static void OpenHome();

    void Start() override;
    static void Describe(engine::TypeBuilder<HomeButton>& t);
};

}  // namespace game
