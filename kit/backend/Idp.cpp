/*
 * Builds the auth server's social login address by filling the placeholders of a fixed template,
 * and defines the shared provider constants.
 */
#include "kit/backend/Idp.h"

namespace kit {
namespace {

void ReplaceFirst(std::string& text, const std::string& what, const std::string& with) {
    if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

}  // namespace

const Idp Idp::Google("google"), Idp::Facebook("facebook"), Idp::Apple("apple"), Idp::Twitter("twitter"),
    Idp::Instagram("instagram");

std::string Idp::GetSocialLoginUrl(const std::string& userId, const std::string& schema, const Idp* idp) {
    std::string url = SocialLoginUrl();
    ReplaceFirst(url, "{userId}", userId);
    ReplaceFirst(url, "{schema}", schema);
    // With user "u1", schema "zelvo" and no provider, the address ends in
    // "/v3/users/social-login/u1?schema=zelvo", because the whole parameter is cut out, ampersand
    // included.
    if (idp) ReplaceFirst(url, "{idp}", idp->Name());
    else ReplaceFirst(url, "&kc_idp_hint={idp}", "");
    return url;
}

}  // namespace kit
