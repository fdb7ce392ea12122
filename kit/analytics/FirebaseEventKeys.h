/*
 * Gives ad events a typed key and converts it to the name that is sent, at compile time where the
 * key is constant.
 */
#pragma once
#include <string_view>

namespace kit {

// Ad event names; the member's name is the event name.
enum class FirebaseEventKeys {
    c_ad_rewarded_gameplay,
    c_ad_Interstital_total,
    c_ad_rewarded_spinwheel,
    c_ad_rewarded_total,
    c_ad_rewarded_mainscreen,
    c_ad_rewarded_revive,
};

// With no default case, compilers can warn when a new member lacks its name here.
constexpr std::string_view ToString(FirebaseEventKeys key) {
    switch (key) {
        case FirebaseEventKeys::c_ad_rewarded_gameplay: return "c_ad_rewarded_gameplay";
        case FirebaseEventKeys::c_ad_Interstital_total: return "c_ad_Interstital_total";
        case FirebaseEventKeys::c_ad_rewarded_spinwheel: return "c_ad_rewarded_spinwheel";
        case FirebaseEventKeys::c_ad_rewarded_total: return "c_ad_rewarded_total";
        case FirebaseEventKeys::c_ad_rewarded_mainscreen: return "c_ad_rewarded_mainscreen";
        case FirebaseEventKeys::c_ad_rewarded_revive: return "c_ad_rewarded_revive";
    }
    // Reached for a value cast from outside the enum.
    return "";
}

}  // namespace kit
