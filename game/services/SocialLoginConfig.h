#pragma once
// The social sign-in switches of remote configuration ("social_login_config"), as one JSON
// object whose member names are the field names.
#include <string>
#include <string_view>

namespace game {

struct SocialLoginConfig {
    bool enabled = true;
    bool google = true;
    bool apple = true;  // read by nothing here: the Apple button is always hidden on Android
    bool facebook = false;
    bool promoEnabled = true;
    int promoFirstLevel = 3;
    int promoRepeatLevels = 50;
    int promoDailyCap = 1;

    // Compact JSON, members in declaration order.
    std::string ToJson() const;
    // Fills this record from `json`, member by member in declaration order; members absent
    // from it keep their values. Throws std::runtime_error on text that is no JSON object or
    // on a member of the wrong kind (the members read before it stay filled).
    void FillFromJson(std::string_view json);

    bool operator==(const SocialLoginConfig&) const = default;
};

}  // namespace game
