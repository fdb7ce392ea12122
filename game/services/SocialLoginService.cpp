#include "game/services/SocialLoginService.h"

#include "engine/io/PlayerPrefs.h"

namespace game {
namespace {

// The length in bytes of the first `n` UTF-8 characters of `text` (all of it when shorter).
size_t Utf8Prefix(std::string_view text, size_t n) {
    size_t i = 0;
    for (size_t chars = 0; i < text.size() && chars < n; ++chars) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

}  // namespace

void SocialLoginService::SignIn(Provider, DoneCallback onDone) {
    if (onDone) onDone(false, isBusy_ ? "Social login already in progress." : "Social sign-in is not available.");
}

std::string SocialLoginService::LinkedProvider() { return engine::PlayerPrefs::GetString(ProviderPrefsKey, ""); }

std::string SocialLoginService::SavedEmail() { return engine::PlayerPrefs::GetString(EmailPrefsKey, ""); }

void SocialLoginService::ClearLinkState() {
    engine::PlayerPrefs::DeleteKey(EmailPrefsKey);
    engine::PlayerPrefs::DeleteKey(ProviderPrefsKey);
    engine::PlayerPrefs::Save();
    linkStateChanged_.Invoke();
}

std::string SocialLoginService::MaskEmail(std::string_view email) {
    if (email.empty()) return "none";
    size_t at = email.find('@');
    if (at == std::string_view::npos || at == 0) return "***";
    std::string_view local = email.substr(0, at);
    return std::string(local.substr(0, Utf8Prefix(local, 2))) + "***" + std::string(email.substr(at));
}

std::string_view SocialLoginService::ProviderName(Provider provider) {
    switch (provider) {
        case Provider::GOOGLE: return "GOOGLE";
        case Provider::FACEBOOK: return "FACEBOOK";
        case Provider::APPLE: return "APPLE";
    }
    return "";
}

void SocialLoginService::StoreLinkState(Provider provider, std::string_view email) {
    engine::PlayerPrefs::SetString(EmailPrefsKey, email.empty() ? std::string() : MaskEmail(email));
    engine::PlayerPrefs::SetString(ProviderPrefsKey, std::string(ProviderName(provider)));
    engine::PlayerPrefs::Save();
    linkStateChanged_.Invoke();
}

void SocialLoginService::ResetForTests() {
    attemptId_ = 0;
    isBusy_ = false;
    reopenPanelAfterRestore_ = false;
    linkStateChanged_.RemoveAllListeners();
}

}  // namespace game
