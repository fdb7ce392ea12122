#pragma once
// The identity providers of the auth server's social login page, and that page's address.
#include <string>

namespace kit {

class Idp {
public:
    static const Idp Google, Facebook, Apple, Twitter, Instagram;
    // The user API's base address (configuration).
    static inline std::string UserApiBaseAddress = "https://auth.backend.invalid";
    static std::string SocialLoginUrl() { return UserApiBaseAddress + "/v3/users/social-login/{userId}?schema={schema}&kc_idp_hint={idp}"; }

    // Without a provider the hint is left out; nothing is escaped.
    static std::string GetSocialLoginUrl(const std::string& userId, const std::string& schema = "zelvo", const Idp* idp = nullptr);

    const std::string& Name() const { return _name; }

private:
    explicit Idp(std::string name) : _name(std::move(name)) {}
    std::string _name;
};

}  // namespace kit
