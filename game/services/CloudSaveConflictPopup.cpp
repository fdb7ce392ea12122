/*
 * Shows the device's and the account's progress side by side and passes the player's pick to a
 * callback, true for the device and false for the account. Show makes the popup from a prefab and
 * stores the data; the content stays hidden until a coroutine finds a suitable scene, and the
 * texts are filled in then. Choose is the one place that runs the callback, at most once per
 * popup, and afterwards removes the popup. A shared reference names the popup that is open.
 */
#include "game/services/CloudSaveConflictPopup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/SceneRouteState.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"

namespace game {
namespace {

engine::Ref<CloudSaveConflictPopup>& OpenOne() {
    static engine::Ref<CloudSaveConflictPopup> open;
    return open;
}

}  // namespace

void CloudSaveConflictPopup::Option::Describe(engine::TypeBuilder<Option>& t) {
    t.Field("header", &Option::header).Field("level", &Option::level).Field("bulbs", &Option::bulbs)
        .Field("button", &Option::button).Field("buttonLabel", &Option::buttonLabel);
}

void CloudSaveConflictPopup::Describe(engine::TypeBuilder<CloudSaveConflictPopup>& t) {
    t.Field("_content", &CloudSaveConflictPopup::_content).Field("_background", &CloudSaveConflictPopup::_background)
        .Field("_title", &CloudSaveConflictPopup::_title).Field("_body", &CloudSaveConflictPopup::_body)
        .Field("_note", &CloudSaveConflictPopup::_note).Field("_device", &CloudSaveConflictPopup::_device)
        .Field("_account", &CloudSaveConflictPopup::_account);
}
ENGINE_REGISTER_COMPONENT(CloudSaveConflictPopup);

// True means the popup exists, not that it is visible yet. On false the callback is dropped
// unused, so the caller has to deal with the conflict itself.
bool CloudSaveConflictPopup::Show(const ProgressSnapshot& device, const ProgressSnapshot& account,
                                  std::function<void(bool)> onChoice) {
    if (CloudSaveConflictPopup* open = Current()) {
        // The replaced popup loses its callback unanswered, since a pick there would refer to
        // outdated progress.
        open->_onChoice = nullptr;
        engine::DestroyImmediate(open->gameObject());
    }
    // Any earlier popup is already gone at this point, so a false return leaves none open.
    if (!engine::Prefabs::Exists(PopupResourcePath)) return false;
    engine::GameObject* made = engine::Prefabs::Instantiate(PopupResourcePath);
    CloudSaveConflictPopup* popup = made ? made->GetComponent<CloudSaveConflictPopup>() : nullptr;
    if (!popup) {
        // Without this the object made from the wrong prefab would stay in the scene.
        if (made) engine::DestroyImmediate(made);
        engine::Log::Error("CloudSaveConflictPopup: the prefab has no CloudSaveConflictPopup");
        return false;
    }
    made->setName(std::string(PopupResourcePath));
    // The popup may have to wait through scene changes before it can appear, so it must outlive
    // the scene it was made in.
    engine::DontDestroyOnLoad(made);
    // Awake uses none of these three values, so it does not matter whether it has already run;
    // Fill reads the progress later.
    popup->_deviceProgress = device;
    popup->_accountProgress = account;
    popup->_onChoice = std::move(onChoice);
    OpenOne() = engine::Ref<CloudSaveConflictPopup>(popup);
    return true;
}

bool CloudSaveConflictPopup::IsOpen() { return Current() != nullptr; }
CloudSaveConflictPopup* CloudSaveConflictPopup::Current() { return OpenOne().tryGet(); }

// Holds the popup back during the starting scene and the scene for watching an ad; in any other
// scene it may appear.
bool CloudSaveConflictPopup::CanShowNow() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    return scene != "StartingScene" && scene != SceneRouteState::watchingAdSceneName;
}

void CloudSaveConflictPopup::Awake() {
    // Hidden until Fill has texts to show, so the prefab's own placeholders are not seen during
    // the wait.
    if (engine::GameObject* content = _content.tryGet()) content->SetActive(false);
    // The listeners hold a checked reference, so a click that arrives after the popup is destroyed
    // does nothing.
    engine::Ref<CloudSaveConflictPopup> self(this);
    if (engine::Button* b = _device.button.tryGet())
        b->onClick.AddListener([self] {
            if (CloudSaveConflictPopup* p = self.tryGet()) p->Choose(true);
        });
    if (engine::Button* b = _account.button.tryGet())
        b->onClick.AddListener([self] {
            if (CloudSaveConflictPopup* p = self.tryGet()) p->Choose(false);
        });
    if (engine::Image* bg = _background.tryGet()) {
        bg->setColor({0, 0, 0, BackgroundDim});
        // Lets the dimmed background take touches, so that they do not reach what lies behind it.
        bg->raycastTarget = true;
    }
}

void CloudSaveConflictPopup::Start() { StartCoroutine(FirstFrame()); }

engine::Routine CloudSaveConflictPopup::FirstFrame() {
    co_await engine::WaitUntil(&CloudSaveConflictPopup::CanShowNow);
    if (engine::GameObject* content = _content.tryGet()) content->SetActive(true);
    Fill();
}

void CloudSaveConflictPopup::Fill() {
    Strings::SetText(_title, Localized("cloud_conflict_title", "Choose Your Progress"));
    Strings::SetText(_body, Localized("cloud_conflict_text",
                                      "The progress on this device is different from the progress saved in your account. "
                                      "Which one do you want to keep?"));
    Strings::SetText(_note, Localized("cloud_conflict_note", "The progress you don't choose will be lost."));
    FillOption(_device, Localized("cloud_conflict_device", "This Device"), _deviceProgress);
    FillOption(_account, Localized("cloud_conflict_account", "Your Account"), _accountProgress);
}

void CloudSaveConflictPopup::FillOption(Option& option, const std::string& header,
                                        const std::optional<ProgressSnapshot>& progress) {
    Strings::SetText(option.header, header);
    // An absent record or a level below 1 is shown as level 1; the stored progress itself is not
    // changed.
    const int level = std::max(1, progress ? progress->reachedLevel : 1);
    std::string levelText;
    try {
        // The pattern comes from the translations and is known only at run time. A malformed one,
        // such as "{0" without its closing brace, makes fmt throw, and the English form is used.
        levelText = fmt::format(fmt::runtime(Localized("level_title", "LEVEL {0}")), level);
    } catch (const std::exception&) {
        levelText = "LEVEL " + std::to_string(level);
    }
    Strings::SetText(option.level, levelText);
    // The bulbs label shows coinCount, with an absent record or a negative count shown as 0.
    if (engine::Text* bulbs = option.bulbs.tryGet()) bulbs->setText(std::to_string(std::max(0, progress ? progress->coinCount : 0)));
    Strings::SetText(option.buttonLabel, Localized("cloud_conflict_choose", "CHOOSE"));
    // Has to follow the SetText calls, because it trims what the labels hold by then.
    TrimArabicLines(option.header);
    TrimArabicLines(option.level);
    TrimArabicLines(option.buttonLabel);
}

// A missing key, or a table that throws when it is fetched, gives the English fallback, so a
// translation problem does not stop the popup.
std::string CloudSaveConflictPopup::Localized(std::string_view key, std::string_view fallback) {
    try {
        const Strings::Table& table = Strings::cur();
        if (auto it = table.find(key); it != table.end()) return it->second;
    } catch (const std::exception&) {
    }
    return std::string(fallback);
}

void CloudSaveConflictPopup::TrimArabicLines(const engine::Ref<engine::Text>& text) {
    engine::Text* t = text.tryGet();
    // Only a text that ends in a newline is touched: "abc \n" becomes "abc", while "abc " keeps
    // its space.
    if (!t || t->text().empty() || t->text().back() != '\n') return;
    std::string value = t->text();
    while (!value.empty() && (value.back() == '\n' || value.back() == ' ')) value.pop_back();
    t->setText(value);
}

void CloudSaveConflictPopup::Choose(bool keepDevice) {
    // The callback doubles as the mark that no choice was made yet, so a second tap before the
    // object is gone has no effect.
    if (!_onChoice) return;
    std::function<void(bool)> onChoice = std::move(_onChoice);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly for
    // the check above to hold.
    _onChoice = nullptr;
    try {
        // A failing sound must not cost the player the choice, so the error is logged and the
        // callback still runs.
        AudioManager::PlayButton();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("CloudSaveConflictPopup: the button sound failed: ") + e.what());
    }
    engine::GameObject* self = gameObject();
    try {
        onChoice(keepDevice);
    } catch (...) {
        // The popup goes away even when the callback fails, and the exception still reaches the
        // caller.
        engine::Destroy(self);
        throw;
    }
    engine::Destroy(self);
}

void CloudSaveConflictPopup::OnDestroy() {
    // The comparison keeps an older popup's end from clearing the reference to a newer one.
    if (OpenOne().tryGet() == this) OpenOne().reset();
}

void CloudSaveConflictPopup::ResetForTests() {
    // Destroyed without Choose, so the callback of an open popup does not run.
    if (CloudSaveConflictPopup* open = Current()) engine::DestroyImmediate(open->gameObject());
    OpenOne().reset();
}

}  // namespace game
