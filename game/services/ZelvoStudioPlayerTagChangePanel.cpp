/*
 * Shows the player's tag and lets it be changed through two background requests. Initialize starts
 * Read, which fills the input field, and ChangeButtonPressed starts Save. Both requests are framed
 * by RequestStarted and RequestEnded, which keep busy_, the change button and the error text in
 * step. A path that starts a request must reach RequestEnded while the panel lives, or the button
 * stays disabled.
 */
#include "game/services/ZelvoStudioPlayerTagChangePanel.h"

#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "game/core/localization/Strings.h"
#include "kit/backend/UserTagRequests.h"

namespace game {
namespace {

using Panel = ZelvoStudioPlayerTagChangePanel;

// The task holds a Ref by value because the panel may be destroyed during the wait; it is looked
// up again after the await, and a missing panel ends the task quietly.
engine::Task<> Read(engine::Ref<Panel> self) {
    std::string tag;
    try {
        auto pending = kit::UserTagRequests::ReadAsync();
        tag = co_await pending;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[PlayerTag] reading the tag failed: ") + e.what());
        if (Panel* panel = self.tryGet()) panel->RequestEnded(Panel::ReadErrorKey);
        co_return;
    }
    Panel* panel = self.tryGet();
    if (!panel) co_return;
    // Remembered so that OnSubmitted can tell a new text from the tag the player already has.
    panel->currentTag = tag;
    if (engine::InputField* input = panel->inputField.tryGet()) input->setText(tag);
    panel->RequestEnded({});
}

// The tag is taken by value, so the task owns its text while the input field may go on changing.
engine::Task<> Save(engine::Ref<Panel> self, std::string tag) {
    try {
        auto pending = kit::UserTagRequests::SaveAsync(std::move(tag), std::string(Panel::Company));
        co_await pending;
    } catch (const std::exception& e) {
        // The details go to the log, while the player sees the text behind SaveErrorKey.
        engine::Log::Warning(std::string("[PlayerTag] saving the tag failed: ") + e.what());
        if (Panel* panel = self.tryGet()) panel->RequestEnded(Panel::SaveErrorKey);
        co_return;
    }
    if (Panel* panel = self.tryGet()) panel->RequestEnded({});
}

}  // namespace

void ZelvoStudioPlayerTagChangePanel::Describe(engine::TypeBuilder<ZelvoStudioPlayerTagChangePanel>& t) {
    t.Field("closeButton", &Panel::closeButton)
        .Field("changeButton", &Panel::changeButton)
        .Field("inputField", &Panel::inputField)
        .Field("errorText", &Panel::errorText)
        .Method("Initialize", &Panel::Initialize)
        .Method("ChangeButtonPressed", &Panel::ChangeButtonPressed)
        .Method("ClosePanel", &Panel::ClosePanel);
}
ENGINE_REGISTER_COMPONENT(ZelvoStudioPlayerTagChangePanel);

void ZelvoStudioPlayerTagChangePanel::Awake() {
    // The listeners share this weak handle and test it first, so an event after the panel's end is
    // ignored.
    engine::Ref<Panel> self(this);
    if (closeButton) closeButton->onClick.AddListener([self] {
        if (self) self->ClosePanel();
    });
    if (changeButton) changeButton->onClick.AddListener([self] {
        if (self) self->ChangeButtonPressed();
    });
    if (inputField) inputField->onSubmit.AddListener([self](const std::string& text) {
        if (self) self->OnSubmitted(text);
    });
}

void ZelvoStudioPlayerTagChangePanel::Initialize() {
    // Forgets an earlier submission, so the change button stays off after the read until a new
    // text is submitted.
    submittedChange_ = false;
    RequestStarted();
    engine::Forget(Read(engine::Ref<Panel>(this)), "player tag read");
}

void ZelvoStudioPlayerTagChangePanel::ChangeButtonPressed() {
    // Allows one request at a time: a call while a read or save is running is dropped, not queued.
    if (busy_ || !inputField) return;
    RequestStarted();
    engine::Forget(Save(engine::Ref<Panel>(this), inputField->text()), "player tag save");
}

void ZelvoStudioPlayerTagChangePanel::ClosePanel() { gameObject()->SetActive(false); }

// The change button is for a submitted text that is new.
void ZelvoStudioPlayerTagChangePanel::OnSubmitted(const std::string& text) {
    // With the current tag "a", submitting "b" enables the button, while "a" or an empty text
    // disables it.
    submittedChange_ = !text.empty() && text != currentTag;
    // During a request just the flag changes; RequestEnded applies it to the button afterwards.
    if (changeButton && !busy_) changeButton->interactable = submittedChange_;
}

void ZelvoStudioPlayerTagChangePanel::RequestStarted() {
    busy_ = true;
    if (changeButton) changeButton->interactable = false;
    // Hides the error of an earlier attempt, so a message on screen belongs to the latest request.
    if (errorText) errorText->gameObject()->SetActive(false);
}

void ZelvoStudioPlayerTagChangePanel::RequestEnded(std::string_view errorKey) {
    busy_ = false;
    if (changeButton) changeButton->interactable = submittedChange_;
    // An empty key means success, and the error text then stays hidden as RequestStarted left it.
    if (errorKey.empty() || !errorText) return;
    // Without a translation the key itself is shown, so a failure is still visible to the player.
    Strings::SetText(errorText, Strings::TryGet(errorKey).value_or(std::string(errorKey)));
    errorText->gameObject()->SetActive(true);
}

}  // namespace game
