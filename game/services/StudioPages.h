#pragma once
// The addresses of the studio's terms of use and privacy policy pages, which the consent canvas
// links and the privacy rights popup opens: settings "termsUrl" and "privacyPolicyUrl" of
// config/StudioPages.json, read once. A missing file or value, or one that is not an https
// address, is logged and leaves that address empty, and an empty address opens nothing.
#include <string>
#include <string_view>

namespace game::StudioPages {

const std::string& TermsUrl();
const std::string& PrivacyPolicyUrl();

// The addresses of that settings text; what the two above answer for the file.
struct Addresses {
    std::string terms, privacyPolicy;
};
Addresses Parse(std::string_view settingsText);

}  // namespace game::StudioPages
