#pragma once
// Asks the player which progress to keep when the device's and the account's have both moved:
// the two side by side, a button under each. Made from its prefab on demand, kept across scene
// loads, shown only once a playable scene is active, gone with the first choice. It has no close
// button; the back key does nothing while it is open.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ProgressSnapshot.h"

namespace game {

class CloudSaveConflictPopup : public engine::Behaviour {
public:
    static constexpr std::string_view PopupResourcePath = "CloudSaveConflictPopup";
    static constexpr float BackgroundDim = 0.75f;

    // One column: the progress on one side and its button.
    struct Option {
        engine::Ref<engine::Text> header, level, bulbs, buttonLabel;
        engine::Ref<engine::Button> button;
        static void Describe(engine::TypeBuilder<Option>& t);
    };

    // Opens the popup for the two records (replacing one that is open, whose choice is then
    // never made); onChoice(true) keeps the device's progress. False when the prefab is missing.
    static bool Show(const ProgressSnapshot& device, const ProgressSnapshot& account, std::function<void(bool)> onChoice);
    static bool IsOpen();
    static CloudSaveConflictPopup* Current();

    // Editor-set.
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Text> _title, _body, _note;
    Option _device, _account;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<CloudSaveConflictPopup>& t);

    static void ResetForTests();

private:
    static bool CanShowNow();
    engine::Routine FirstFrame();
    void Fill();
    void FillOption(Option& option, const std::string& header, const std::optional<ProgressSnapshot>& progress);
    static std::string Localized(std::string_view key, std::string_view fallback);
    static void TrimArabicLines(const engine::Ref<engine::Text>& text);
    void Choose(bool keepDevice);

    std::optional<ProgressSnapshot> _deviceProgress, _accountProgress;
    std::function<void(bool)> _onChoice;
};

}  // namespace game
