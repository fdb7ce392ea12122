/*
 * Turns the remote JSON record of social addresses into a SocialMediaUrls and back, with the
 * built-in values filling whatever the record lacks. Parse and ToJson use the same nine keys, so a
 * written record reads back unchanged.
 */
#include "game/services/SocialMediaUrls.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace game {

SocialMediaUrls SocialMediaUrls::Parse(std::string_view json) {
    SocialMediaUrls urls;
    // With exceptions off, malformed text gives a discarded value, which is no object and so takes
    // the same path as a valid array or number.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) {
        engine::Log::Warning("Social media addresses: the remote record is no JSON object");
        return urls;
    }
    auto read = [&j](const char* key, std::string& into) {
        // A missing, null or non-string member keeps the default, but an empty string replaces it.
        if (auto it = j.find(key); it != j.end() && it->is_string()) into = it->get<std::string>();
    };
    read("twitter_intent", urls.twitter_intent);
    read("facebook_intent", urls.facebook_intent);
    read("tiktok_intent", urls.tiktok_intent);
    read("instagram_intent", urls.instagram_intent);
    read("twitter_web_url", urls.twitter_web_url);
    read("facebook_web_url", urls.facebook_web_url);
    read("tiktok_web_url", urls.tiktok_web_url);
    read("instagram_web_url", urls.instagram_web_url);
    read("youtube_web_url", urls.youtube_web_url);
    return urls;
}

std::string SocialMediaUrls::ToJson() const {
    // The ordered type keeps the order of insertion; the plain json type would sort the keys.
    nlohmann::ordered_json j;
    j["twitter_intent"] = twitter_intent;
    j["facebook_intent"] = facebook_intent;
    j["tiktok_intent"] = tiktok_intent;
    j["instagram_intent"] = instagram_intent;
    j["twitter_web_url"] = twitter_web_url;
    j["facebook_web_url"] = facebook_web_url;
    j["tiktok_web_url"] = tiktok_web_url;
    j["instagram_web_url"] = instagram_web_url;
    j["youtube_web_url"] = youtube_web_url;
    return j.dump();
}

}  // namespace game
