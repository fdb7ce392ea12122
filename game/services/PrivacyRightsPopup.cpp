/*
 * Runs the privacy popup as a small state machine: ShowPage switches one of four page objects on,
 * fills its texts and fits the window to it. At most one popup holds the SingleInstance slot,
 * claimed in Awake and cleared in OnDestroy, and the static Show, IsOpen and Back go through that
 * slot. Button clicks wired in Awake move between pages or start work. The deletion runs as a
 * coroutine that OnYes starts; while it runs, _deleting blocks Back and a second start, and its
 * result leads to the Completed page or to an error on the Confirm page.
 */
#include "game/services/PrivacyRightsPopup.h"

#include <algorithm>

#include "api/Guid.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/Strings.h"
#include "game/services/ProgressSyncService.h"
#include "game/core/util/SingleInstance.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "kit/privacy/ZelvoPrivacy.h"
#include "kit/remoteconfig/RemoteConfigParameter.h"
#include "platform/AndroidDevice.h"

namespace game {
namespace {
using Ref = engine::Ref<engine::Text>;

const engine::Color IdColor{0.2f, 0.2f, 0.2f, 1};

// A function-local static, so the parameter is built at the first call and not during static
// initialisation, when the remote config kit may not be ready.
const kit::RemoteConfigParameter<bool>& DeleteAccountEnabled() {
    static const kit::RemoteConfigParameter<bool> parameter("rc_privacy_delete_account_enabled", true, false);
    return parameter;
}

// The button handlers call this before their real work, so a failing sound is logged and
// swallowed; otherwise the exception would stop the click from doing anything.
void Sound() {
    try {
        AudioManager::PlayButton();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Privacy popup: button sound failed: ") + e.what());
    }
}

// A missing translation and a lookup that throws end the same way, with the English fallback, so a
// label gets a text in either case.
std::string Lookup(std::string_view key, std::string_view fallback) {
    try {
        if (auto text = Strings::TryGet(key)) return *text;
    } catch (const std::exception&) {
    }
    return std::string(fallback);
}

// A translation ending in a line break is shown without the trailing breaks and blanks.
void Set(const Ref& text, std::string_view key, std::string_view fallback, const std::string& prefix = "") {
    engine::Text* t = text.tryGet();
    if (!t) return;
    std::string value = prefix + Lookup(key, fallback);
    // Trimming starts only when the last character is a line break: "Continue \r\n" loses the
    // break, the return and the blank and becomes "Continue", while a text ending in a plain blank
    // is left as it is.
    if (!value.empty() && value.back() == '\n')
        while (!value.empty() && (value.back() == '\n' || value.back() == '\r' || value.back() == ' ')) value.pop_back();
    Strings::SetText(text, value);
}

void Activate(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.tryGet()) g->SetActive(active);
}

void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* button = b.tryGet()) button->interactable = on;
}

// The action is a plain function pointer, so the lambdas passed in cannot capture anything and get
// the popup as their argument.
void Bind(const engine::Ref<engine::Button>& b, PrivacyRightsPopup* self, void (*action)(PrivacyRightsPopup&)) {
    engine::Button* button = b.tryGet();
    if (!button) return;
    // The listener keeps a Ref instead of the raw pointer, so a click that arrives after the popup
    // is destroyed finds nothing and is ignored.
    engine::Ref<PrivacyRightsPopup> ref(self);
    button->onClick.AddListener([ref, action] {
        if (PrivacyRightsPopup* p = ref.tryGet()) action(*p);
    });
}

// Decides whether there is an ID to show and copy: none, an empty text and the empty GUID count as
// no ID.
bool ValidId(const std::optional<std::string>& id) {
    if (!id || id->empty()) return false;
    try {
        return !api::Guid::Parse(*id).IsEmpty();
    } catch (const std::exception&) {
        return true;  // not a GUID at all: shown as it is
    }
}
}  // namespace

PrivacyRightsPopup* PrivacyRightsPopup::Open() { return SingleInstance<PrivacyRightsPopup>::Get(); }
bool PrivacyRightsPopup::IsOpen() { return Open() != nullptr; }

// Calling it while a popup is open changes nothing, not even the page on screen.
bool PrivacyRightsPopup::Show() {
    if (IsOpen()) return true;
    if (!engine::Prefabs::Exists(PopupResourcePath)) {
        engine::Log::Warning("PrivacyRightsPopup: the popup's template was not found among the resources");
        return false;
    }
    if (engine::GameObject* popup = engine::Prefabs::Instantiate(PopupResourcePath)) popup->setName(std::string(PopupResourcePath));
    // Depends on the new object's Awake having claimed the single-instance slot by now; a template
    // without this component therefore gives false.
    return IsOpen();
}

// Delete and Confirm both go back to Rights, not to each other. Completed has no way back because
// the old progress is already gone; its restart button is the way on.
void PrivacyRightsPopup::Back() {
    PrivacyRightsPopup* p = Open();
    if (!p || p->_deleting) return;
    switch (p->_page) {
        case Page::Rights: p->Close(); break;
        case Page::Delete:
        case Page::Confirm: p->ShowPage(Page::Rights); break;
        case Page::Completed: break;
    }
}

void PrivacyRightsPopup::RegisterDeleteGameData() {
    ProgressSyncService::KeepPendingDeleteAcrossWipe();
    // The callback captures no popup, so the kit can run it whether or not one is open.
    kit::ZelvoPrivacy::SetDeleteGameDataAsync([] { return ProgressSyncService::DeleteCloudProgressAsync(); });
}

void PrivacyRightsPopup::Awake() {
    // An instance that does not get the slot stops here, with no listeners bound; Start and
    // OnDestroy repeat the ownership test for the same reason.
    if (!SingleInstance<PrivacyRightsPopup>::Claim(this)) return;
    if (engine::GameObject* bg = _background.tryGet())
        if (auto* image = bg->GetComponent<engine::Image>()) {
            image->setColor({0, 0, 0, BackgroundDim});
            // The dimmed background catches touches, so they do not reach what lies behind the
            // popup.
            image->raycastTarget = true;
        }
    // Remembers the window's upper edge as laid out in the template, before Relayout first moves
    // the window. With a centre at y 20 and a height of 1000 the edge is at 20 + 500 = 520.
    if (engine::GameObject* w = _window.tryGet())
        if (engine::RectTransform* r = w->rectTransform()) _windowTop = r->anchoredPosition().y + r->sizeDelta().y / 2;
    // The close button takes the same path as Back, so it closes the popup on Rights but returns
    // to Rights from Delete or Confirm.
    Bind(_close, this, [](PrivacyRightsPopup&) { Sound(); Back(); });
    // No Sound() here or in the other bindings that call OpenUrl, CopyId or OnYes: those methods
    // play it themselves, and a second call would sound the click twice.
    Bind(_privacyPolicy, this, [](PrivacyRightsPopup& p) { p.OpenUrl(PrivacyPolicyUrl()); });
    Bind(_terms, this, [](PrivacyRightsPopup& p) { p.OpenUrl(TermsUrl()); });
    Bind(_deleteAccount, this, [](PrivacyRightsPopup& p) { Sound(); p.ShowPage(Page::Delete); });
    Bind(_copyId, this, [](PrivacyRightsPopup& p) { p.CopyId(); });
    Bind(_continue, this, [](PrivacyRightsPopup& p) { Sound(); p.ShowPage(Page::Confirm); });
    Bind(_keepData, this, [](PrivacyRightsPopup& p) { Sound(); p.ShowPage(Page::Rights); });
    Bind(_yes, this, [](PrivacyRightsPopup& p) { p.OnYes(); });
    Bind(_no, this, [](PrivacyRightsPopup& p) { Sound(); p.ShowPage(Page::Rights); });
    Bind(_restart, this, [](PrivacyRightsPopup&) { Sound(); kit::ZelvoPrivacy::RestartApp(); });
}

void PrivacyRightsPopup::Start() {
    if (SingleInstance<PrivacyRightsPopup>::Is(this)) ShowPage(Page::Rights);
}

// Only the owner empties the slot; a duplicate being destroyed must not make the real popup look
// closed.
void PrivacyRightsPopup::OnDestroy() {
    if (SingleInstance<PrivacyRightsPopup>::Is(this)) SingleInstance<PrivacyRightsPopup>::Clear();
}

void PrivacyRightsPopup::Close() { engine::Destroy(gameObject()); }

// The one place that changes _page. It can be called again for the same page, and the Fill methods
// then set the page up afresh, which also clears leftovers such as an old error or the copied
// message.
void PrivacyRightsPopup::ShowPage(Page page) {
    _page = page;
    Activate(_rightsPage, page == Page::Rights);
    Activate(_deletePage, page == Page::Delete);
    Activate(_confirmPage, page == Page::Confirm);
    Activate(_completedPage, page == Page::Completed);
    // Completed hides the close button, matching Back, which does nothing there.
    if (engine::Button* c = _close.tryGet()) c->gameObject()->SetActive(page != Page::Completed);
    Relayout();
    switch (page) {
        case Page::Rights: FillRights(); break;
        case Page::Delete: FillDelete(); break;
        case Page::Confirm: FillConfirm(); break;
        case Page::Completed: FillCompleted(); break;
    }
    // Relayout reads the page's height at the moment of the call, so it runs once for the newly
    // active page and again in case filling the texts changed that height.
    Relayout();
}

// Fits the window to the current page while its upper edge stays where the template put it. The
// pages' holder is shrunk, never enlarged, when a page is taller than the window may be. A missing
// page, holder or window leaves the layout as it is.
void PrivacyRightsPopup::Relayout() {
    // Indexed by the numeric value of Page, so this order must match the enum.
    const engine::Ref<engine::GameObject>* pages[] = {&_rightsPage, &_deletePage, &_confirmPage, &_completedPage};
    engine::GameObject* current = pages[static_cast<int>(_page)]->tryGet();
    engine::GameObject* holder = _pages.tryGet();
    engine::GameObject* window = _window.tryGet();
    if (!current || !holder || !window || !current->rectTransform() || !window->rectTransform()) return;
    holder->transform()->setLocalScale({1, 1, 1});
    const float h = current->rectTransform()->sizeDelta().y;
    // This leaves 1400 - 210 - 70 = 1120 units for the page itself.
    const float room = MaxWindowHeight - PagesTop - PagesBottom;
    // A page 800 high keeps scale 1 and gives a window of 800 + 280 = 1080; one 1400 high is
    // scaled by 1120 / 1400 = 0.8 and gives exactly 1400. The lower bound of 1 on the height
    // avoids dividing by zero for an empty page.
    const float s = std::min(room / std::max(h, 1.0f), 1.0f);
    holder->transform()->setLocalScale({s, s, 1});
    engine::RectTransform* w = window->rectTransform();
    const float height = h * s + PagesTop + PagesBottom;
    w->setSizeDelta({w->sizeDelta().x, height});
    // Moving the centre to half a height below the remembered edge makes the window grow and
    // shrink downwards: with the edge at 520 and a height of 1080 the centre goes to -20.
    w->setAnchoredPosition({w->anchoredPosition().x, _windowTop - height / 2});
}

void PrivacyRightsPopup::FillRights() {
    Set(_title, "privacy_rights", "Privacy Rights");
    Set(_privacyPolicyLabel, "privacy_policy", "Privacy Policy");
    Set(_termsLabel, "privacy_terms", "Terms of Use");
    Set(_deleteAccountLabel, "privacy_delete_account", "Delete Account & Data");
    // Stays true when the remote switch cannot be read, so a config failure does not take the
    // deletion away from the player.
    bool deleteShown = true;
    try {
        deleteShown = DeleteAccountEnabled().Value();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Privacy popup: the delete switch could not be read: ") + e.what());
    }
    if (engine::Button* d = _deleteAccount.tryGet()) d->gameObject()->SetActive(deleteShown);
    Set(_playerIdTitle, "privacy_player_id", "Player ID");
    const std::optional<std::string> id = kit::ZelvoPrivacy::UserId();
    const bool valid = ValidId(id);
    if (engine::Text* t = _playerId.tryGet()) {
        if (valid) {
            Strings::SetText(_playerId, *id);
            // Both branches set the colour, since the page is filled again on each visit and the
            // ID may have become available in between. Without an ID the text takes the caption's
            // colour.
            t->setColor(IdColor);
        } else {
            Set(_playerId, "privacy_id_unavailable", "not available yet");
            if (engine::Text* caption = _playerIdTitle.tryGet()) t->setColor(caption->color());
        }
    }
    Interactable(_copyId, valid);
    // Besides being disabled, the copy button is faded to 0.45 when there is nothing to copy,
    // provided it has a canvas group.
    if (engine::Button* c = _copyId.tryGet())
        if (auto* group = c->gameObject()->GetComponent<engine::CanvasGroup>()) group->setAlpha(valid ? 1 : 0.45f);
    Set(_copyIdLabel, "privacy_copy_id", "Copy ID");
    Activate(_copiedToast, false);
}

void PrivacyRightsPopup::FillDelete() {
    Set(_title, "privacy_delete_account", "Delete Account & Data");
    // Arabic reads from right to left, so its texts are aligned right and get a plain bullet; the
    // other languages get a coloured bullet and an indent through rich-text tags.
    const bool arabic = Strings::curLang() == Language::AR;
    const std::string prefix = arabic ? "• " : "<color=#CC4533>•</color> <indent=0.75em>";
    const engine::TextAnchor anchor = arabic ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
    Set(_warnTitle, "privacy_warn_title", "Your game progress will be lost");
    if (engine::Text* t = _warnTitle.tryGet()) t->alignment = anchor;
    static constexpr std::pair<std::string_view, std::string_view> lines[] = {
        {"privacy_warn_lose_1", "All levels, progress and game data"},
        {"privacy_warn_lose_2", "Coins, boosters and other in-game items"},
        {"privacy_warn_lose_3", "Your player profile and settings"}};
    // Tolerates a template with fewer than three warning lines; lines beyond the third keep
    // whatever the template holds.
    for (size_t i = 0; i < std::min<size_t>(_warnLines.size(), 3); ++i) {
        Set(_warnLines[i], lines[i].first, lines[i].second, prefix);
        if (engine::Text* t = _warnLines[i].tryGet()) t->alignment = anchor;
    }
    Set(_warnBody, "privacy_warn_body",
        "This permanently deletes the personal data linked to your Player ID from our servers, and we ask our partners to delete it. It cannot be restored.");
    Set(_warnDuration, "privacy_warn_duration", "Your data will be deleted within 30 days.");
    Set(_continueLabel, "privacy_btn_continue", "Continue");
    Set(_keepDataLabel, "privacy_btn_keep_data", "Keep my data");
}

void PrivacyRightsPopup::FillConfirm() {
    Set(_title, "privacy_confirm_title", "Are you sure?");
    Set(_confirmAlert, "privacy_confirm_alert", "All your progress will be lost");
    Set(_confirmBody, "privacy_confirm_body", "Levels, coins and items will be deleted and cannot be restored.");
    // An earlier failed attempt leaves the error visible, so coming back to this page hides it and
    // enables both answers again.
    if (engine::Text* e = _error.tryGet()) e->gameObject()->SetActive(false);
    Interactable(_yes, true);
    Interactable(_no, true);
    Set(_yesLabel, "privacy_btn_yes_delete", "Yes, delete my account");
    Set(_noLabel, "privacy_btn_no_keep", "No, keep my progress");
}

void PrivacyRightsPopup::FillCompleted() {
    Set(_title, "privacy_done_title", "Completed");
    Set(_doneHeading, "privacy_done_heading", "Your progress has been deleted.");
    Set(_doneBody, "privacy_done_body", "You're starting as a new player. Your other data will be deleted within 30 days of your request.");
    Activate(_iosBox, false);
    Set(_restartLabel, "privacy_btn_start_new", "Start new game");
}

void PrivacyRightsPopup::OnYes() {
    if (_deleting) return;
    Sound();
    // Set before DeleteAsync starts, because that coroutine clears the flag when it finishes; from
    // here Back and a second tap have no effect.
    _deleting = true;
    Interactable(_yes, false);
    Interactable(_no, false);
    Interactable(_close, false);
    if (engine::Text* e = _error.tryGet()) e->gameObject()->SetActive(false);
    Set(_yesLabel, "privacy_deleting", "Deleting\u2026");
    Relayout();
    DeleteAsync();
}

// Runs the kit's deletion and brings the popup out of its busy state. A result of false and an
// exception are treated alike: the player stays on Confirm and can try again.
engine::Task<> PrivacyRightsPopup::DeleteAsync() {
    engine::Ref<PrivacyRightsPopup> self(this);
    bool done = false;
    try {
        done = co_await kit::ZelvoPrivacy::DeleteMyDataAsync();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Privacy deletion failed: ") + e.what());
    }
    // The popup may have been destroyed during the wait, so from here on its members are reached
    // only through this checked pointer and not through this.
    PrivacyRightsPopup* p = self.tryGet();
    if (!p) co_return;
    p->_deleting = false;
    Interactable(p->_close, true);
    if (done) {
        p->ShowPage(Page::Completed);
        co_return;
    }
    Interactable(p->_yes, true);
    Interactable(p->_no, true);
    Set(p->_yesLabel, "privacy_btn_yes_delete", "Yes, delete my account");
    // The error is switched on and laid out before its text is set, then laid out once more with
    // the text in place.
    if (engine::Text* e = p->_error.tryGet()) e->gameObject()->SetActive(true);
    p->Relayout();
    Set(p->_error, "privacy_error", "We couldn't send your request. Check your connection and try again.");
    p->Relayout();
}

void PrivacyRightsPopup::CopyId() {
    Sound();
    kit::ZelvoPrivacy::CopyUserIdToClipboard();
    // Stops the timer of an earlier tap; left running, it would hide the new message too soon.
    // With taps at 0 and 1 seconds the message stays until 2.5, not 1.5.
    if (_copiedRoutine) StopCoroutine(*_copiedRoutine);
    Activate(_copiedToast, true);
    Set(_copied, "privacy_id_copied", "ID copied");
    _copiedRoutine = StartCoroutine(HideCopiedLater());
}

engine::Routine PrivacyRightsPopup::HideCopiedLater() {
    // Counts real time, so the message also disappears while game time is paused.
    co_await engine::WaitForSecondsRealtime(CopiedMessageSeconds);
    Activate(_copiedToast, false);
    // Forgets the finished routine, so the next CopyId does not try to stop it.
    _copiedRoutine.reset();
}

// An empty address ends after the click sound, with no page opened.
void PrivacyRightsPopup::OpenUrl(const std::string& url) {
    Sound();
    if (url.empty()) return;  // the setting is missing; StudioPages said so
    kit::AppOpenAdAdapter::SetSafeExit(0);
    platform::AndroidDevice::OpenUrl(url);
}

// Registers the popup's references by name. The code reads them through tryGet, so one left unset
// skips its own step, though an unset window or page holder disables the whole of Relayout.
void PrivacyRightsPopup::Describe(engine::TypeBuilder<PrivacyRightsPopup>& t) {
    t.Field("_window", &PrivacyRightsPopup::_window).Field("_pages", &PrivacyRightsPopup::_pages)
        .Field("_background", &PrivacyRightsPopup::_background).Field("_title", &PrivacyRightsPopup::_title)
        .Field("_close", &PrivacyRightsPopup::_close)
        .Field("_rightsPage", &PrivacyRightsPopup::_rightsPage).Field("_deletePage", &PrivacyRightsPopup::_deletePage)
        .Field("_confirmPage", &PrivacyRightsPopup::_confirmPage).Field("_completedPage", &PrivacyRightsPopup::_completedPage)
        .Field("_privacyPolicy", &PrivacyRightsPopup::_privacyPolicy).Field("_privacyPolicyLabel", &PrivacyRightsPopup::_privacyPolicyLabel)
        .Field("_terms", &PrivacyRightsPopup::_terms).Field("_termsLabel", &PrivacyRightsPopup::_termsLabel)
        .Field("_deleteAccount", &PrivacyRightsPopup::_deleteAccount).Field("_deleteAccountLabel", &PrivacyRightsPopup::_deleteAccountLabel)
        .Field("_playerIdTitle", &PrivacyRightsPopup::_playerIdTitle).Field("_playerId", &PrivacyRightsPopup::_playerId)
        .Field("_copyId", &PrivacyRightsPopup::_copyId).Field("_copyIdLabel", &PrivacyRightsPopup::_copyIdLabel)
        .Field("_copiedToast", &PrivacyRightsPopup::_copiedToast).Field("_copied", &PrivacyRightsPopup::_copied)
        .Field("_warnTitle", &PrivacyRightsPopup::_warnTitle).Field("_warnLines", &PrivacyRightsPopup::_warnLines)
        .Field("_warnBody", &PrivacyRightsPopup::_warnBody).Field("_warnDuration", &PrivacyRightsPopup::_warnDuration)
        .Field("_continue", &PrivacyRightsPopup::_continue).Field("_continueLabel", &PrivacyRightsPopup::_continueLabel)
        .Field("_keepData", &PrivacyRightsPopup::_keepData).Field("_keepDataLabel", &PrivacyRightsPopup::_keepDataLabel)
        .Field("_confirmAlert", &PrivacyRightsPopup::_confirmAlert).Field("_confirmBody", &PrivacyRightsPopup::_confirmBody)
        .Field("_error", &PrivacyRightsPopup::_error).Field("_yes", &PrivacyRightsPopup::_yes)
        .Field("_yesLabel", &PrivacyRightsPopup::_yesLabel).Field("_no", &PrivacyRightsPopup::_no)
        .Field("_noLabel", &PrivacyRightsPopup::_noLabel)
        .Field("_doneHeading", &PrivacyRightsPopup::_doneHeading).Field("_doneBody", &PrivacyRightsPopup::_doneBody)
        .Field("_iosBox", &PrivacyRightsPopup::_iosBox).Field("_restart", &PrivacyRightsPopup::_restart)
        .Field("_restartLabel", &PrivacyRightsPopup::_restartLabel);
}

ENGINE_REGISTER_COMPONENT(PrivacyRightsPopup);

// Empties the slot without destroying a popup that may still exist.
void PrivacyRightsPopup::ResetForTests() { SingleInstance<PrivacyRightsPopup>::Clear(); }

}  // namespace game
