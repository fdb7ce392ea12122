#pragma once
// A developer's screen that reads the player's tag from the back end and sends a new one. Both
// requests run off the main thread; while one is under way the change button waits, and a
// failure shows an error text in the panel and changes nothing else.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

class ZelvoStudioPlayerTagChangePanel : public engine::Behaviour {
public:
    static constexpr std::string_view Company = "ZelvoStudio";
    static constexpr std::string_view ReadErrorKey = "tag_panel_read_error";
    static constexpr std::string_view SaveErrorKey = "tag_panel_save_error";

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> changeButton;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Text> errorText;
    // The tag read last.
    std::string currentTag;

    // Starts reading the tag; the input shows it once it has come.
    void Initialize();
    // Sends the input's text as the tag. The panel stays open and `currentTag` keeps the tag read.
    void ChangeButtonPressed();
    void ClosePanel();
    bool isBusy() const { return busy_; }
    // A request starts and ends; an end with an error key shows that text.
    void RequestStarted();
    void RequestEnded(std::string_view errorKey);

    void Awake() override;
    static void Describe(engine::TypeBuilder<ZelvoStudioPlayerTagChangePanel>& t);

private:
    void OnSubmitted(const std::string& text);

    bool busy_ = false;
    bool submittedChange_ = false;
};

}  // namespace game
