#pragma once
// The entry screen of the action run ("ActionMain"): names the next action level and its
// difficulty band, and its play button opens that level. When the order numbers no level for
// the player's next one, the button reads "coming soon" and leads home.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class ActionMainScript : public engine::Behaviour {
public:
    static constexpr int EasyLimit = 13;
    static constexpr int MediumLimit = 26;

    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Text> difficultyText;

    void ButtonPlay();

    // The difficulty lines for action level n, as the screen shows them in the current language.
    static std::string DifficultyText(int n);
    // The first scene of the action order numbered n.
    static std::optional<std::string> SceneNumbered(int n);

    void Start() override;
    static void Describe(engine::TypeBuilder<ActionMainScript>& t);

private:
    bool left_ = false;
};

}  // namespace game
