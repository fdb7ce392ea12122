#pragma once
// The game's video panel of another of the studio's games, over the kit's cross-promotion
// list: each time it is enabled it shows the next game's downloaded clip with its name, titled
// and labelled in the game's language, and its button opens the game's store page with a safe
// exit for the app-open ads. A clip that does not prepare within PrepareTimeoutSeconds (not yet
// downloaded, or unreadable) is given up and the panel stays hidden.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "platform/VideoPlayer.h"

namespace game {

class CrossPromoScript : public engine::Behaviour {
public:
    static constexpr float PrepareCheckSeconds = 0.1f;
    static constexpr float PrepareTimeoutSeconds = 10;

    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::Text> titleText, nameText, buttonPlayText;
    bool isLogFirebaseEvent = true;

    void ButtonDownload();
    void SetButtonPlayText();

    int ShownIndex() const { return showIndex; }
    const platform::VideoPlayer& videoPlayer() const { return videoPlayer_; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::TypeBuilder<CrossPromoScript>& t);

private:
    engine::Routine Play();
    void Report(const char* action, const std::string& name);

    platform::VideoPlayer videoPlayer_;
    engine::Coroutine playing_;
    int showIndex = 0;
};

}  // namespace game
