#pragma once
// The addresses of the studio's social pages, read from the remote JSON key
// "social_media_url_rules": the app intents and the web pages.
#include <string>
#include <string_view>

namespace game {

struct SocialMediaUrls {
    std::string twitter_intent, facebook_intent, tiktok_intent, instagram_intent;
    std::string twitter_web_url, facebook_web_url, tiktok_web_url, instagram_web_url, youtube_web_url;

    // Members missing from the text, or not texts, stay empty; text that is no JSON object
    // gives an empty record (logged).
    static SocialMediaUrls Parse(std::string_view json);
};

}  // namespace game
