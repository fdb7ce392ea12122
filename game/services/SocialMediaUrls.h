#pragma once
// The addresses of the studio's social pages, read from the remote JSON key
// "social_media_url_rules": the app intents and the web pages.
#include <string>
#include <string_view>

namespace game {

// A new record holds the studio's own accounts (settings of the build).
struct SocialMediaUrls {
    std::string twitter_intent = "twitter://user?screen_name=zelvogames";
    std::string facebook_intent = "fb://page/zelvogames";
    std::string tiktok_intent = "snssdk1233://user/profile/zelvogames";
    std::string instagram_intent = "instagram://user?username=zelvogames";
    std::string twitter_web_url = "https://twitter.com/zelvogames";
    std::string facebook_web_url = "https://www.facebook.com/zelvogames";
    std::string tiktok_web_url = "https://www.tiktok.com/@zelvogames";
    std::string instagram_web_url = "https://www.instagram.com/zelvogames";
    std::string youtube_web_url = "https://www.youtube.com/@zelvogames";

    // Each text member of the JSON replaces its field; the others keep the defaults. Text that is
    // no JSON object gives the defaults (logged).
    static SocialMediaUrls Parse(std::string_view json);
    // The nine members in declaration order as one JSON object.
    std::string ToJson() const;
};

}  // namespace game
