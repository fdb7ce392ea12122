#pragma once
// The privacy-rights popup, opened from the settings: the policy and terms pages, the Player
// ID with its copy button, and the deletion of the account and all data in three steps
// (warning, confirmation, completed) through the kit's privacy deletion.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/StudioPages.h"

namespace game {

class PrivacyRightsPopup : public engine::Behaviour {
public:
    enum class Page { Rights = 0, Delete = 1, Confirm = 2, Completed = 3 };
    static constexpr std::string_view PopupResourcePath = "PrivacyRightsPopup";
    // The studio's pages, settings of the game.
    static const std::string& PrivacyPolicyUrl() { return StudioPages::PrivacyPolicyUrl(); }
    static const std::string& TermsUrl() { return StudioPages::TermsUrl(); }
    static constexpr float CopiedMessageSeconds = 1.5f;
    static constexpr float BackgroundDim = 0.75f;
    static constexpr float PagesTop = 210, PagesBottom = 70, MaxWindowHeight = 1400;

    engine::Ref<engine::GameObject> _window, _pages, _background;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::GameObject> _rightsPage, _deletePage, _confirmPage, _completedPage, _copiedToast, _iosBox;
    engine::Ref<engine::Button> _privacyPolicy, _terms, _deleteAccount, _copyId, _continue, _keepData, _yes, _no, _restart;
    engine::Ref<engine::Text> _privacyPolicyLabel, _termsLabel, _deleteAccountLabel, _playerIdTitle, _playerId, _copyIdLabel, _copied;
    engine::Ref<engine::Text> _warnTitle, _warnBody, _warnDuration, _continueLabel, _keepDataLabel;
    std::vector<engine::Ref<engine::Text>> _warnLines;
    engine::Ref<engine::Text> _confirmAlert, _confirmBody, _error, _yesLabel, _noLabel;
    engine::Ref<engine::Text> _doneHeading, _doneBody, _restartLabel;

    // Opens the popup (true); true at once when one is open; false when its template is missing.
    static bool Show();
    static bool IsOpen();
    static PrivacyRightsPopup* Open();
    // One step back: nothing while a deletion runs or on Completed; Rights closes.
    static void Back();
    // Before the first scene: the kit's deletion also removes the cloud copy of the progress.
    static void RegisterDeleteGameData();

    void ShowPage(Page page);
    Page page() const { return _page; }
    bool deleting() const { return _deleting; }
    void Close();
    void Relayout();
    void OnYes();
    void CopyId();
    void OpenUrl(const std::string& url);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<PrivacyRightsPopup>& t);
    static void ResetForTests();

private:
    Page _page = Page::Rights;
    bool _deleting = false;
    float _windowTop = 0;
    std::optional<engine::Coroutine> _copiedRoutine;

    void FillRights();
    void FillDelete();
    void FillConfirm();
    void FillCompleted();
    engine::Task<> DeleteAsync();
    engine::Routine HideCopiedLater();
};

}  // namespace game
