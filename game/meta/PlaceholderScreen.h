#pragma once
// A stand-in for a screen that is not built yet: a title and a continue button that does what
// the scene router expects of that screen, so that every road through the game can be walked.
// To be replaced by each screen's own component.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class PlaceholderScreen : public engine::Behaviour {
public:
    enum class Mode {
        // The rating screen and the mini-games: what follows the finished level, through the
        // router.
        NextLevel,
        // Any other screen: back home.
        BackHome,
    };

    Mode mode = Mode::BackHome;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Text> titleText;
    std::string titleKey;

    void Continue();

    void Start() override;
    static void Describe(engine::TypeBuilder<PlaceholderScreen>& t);

private:
    bool left_ = false;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::PlaceholderScreen::Mode, {"NextLevel", game::PlaceholderScreen::Mode::NextLevel},
                  {"BackHome", game::PlaceholderScreen::Mode::BackHome});
