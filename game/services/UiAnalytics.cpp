/*
 * Builds the parameter list of each interface event and passes it to LevelAnalytics. The event
 * methods hand SendGuarded a small builder function; it runs the builder and calls Send, which
 * forwards the result. Both steps catch standard exceptions and log them, so such a failure in
 * analytics does not stop the button or screen that reported it. Level and shop source are read
 * while the event is built, so they describe the game at that moment.
 */
#include "game/services/UiAnalytics.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {
namespace {

// Makes an owned copy, as a string_view does not convert to std::string by itself.
std::string S(std::string_view v) { return std::string(v); }

// Builds the parameters inside the guard, so that a failure reading the game's state is
// handled like a failure of the send.
template <class Build>
void SendGuarded(std::string_view eventName, Build build) {
    try {
        // The builders capture their arguments by reference, which is fine because build() runs
        // here, before the calling method returns. Storing a builder to run later would leave
        // those references dangling.
        UiAnalytics::Send(eventName, build());
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "UiAnalytics");
    }
}

}  // namespace

void UiAnalytics::Send(std::string_view eventName, const LevelAnalytics::Parameters& parameters) {
    // Send is public and can be called without SendGuarded, so it needs its own guard. Its
    // failures are logged here and do not reach the outer catch.
    try {
        LevelAnalytics::Send(eventName, parameters);
    } catch (const std::exception& e) {
        engine::Log::Exception(e, "UiAnalytics.Send");
    }
}

void UiAnalytics::Settings(std::string_view type, std::string_view status) {
    SendGuarded("c_settings", [&] { return LevelAnalytics::Parameters{{"type", S(type)}, {"status", S(status)}}; });
}

void UiAnalytics::Settings(std::string_view type, bool isOn) { Settings(type, std::string_view(isOn ? "on" : "off")); }

void UiAnalytics::Share(std::string_view source) {
    SendGuarded("c_share", [&] { return LevelAnalytics::Parameters{{"source", S(source)}}; });
}

void UiAnalytics::CrossPromo(std::string_view action, std::string_view placement, std::string_view targetGame) {
    SendGuarded("cross_promo", [&] {
        LevelAnalytics::Parameters p{{"action", S(action)}};
        // An empty target leaves the parameter out altogether instead of sending an empty value.
        if (!targetGame.empty()) p.push_back({"target_game", S(targetGame)});
        p.push_back({"placement", S(placement)});
        p.push_back({"level", LevelAnalytics::StoryLevel()});
        return p;
    });
}

void UiAnalytics::TryOtherGames(std::string_view targetGame, std::string_view source) {
    SendGuarded("c_try_our_other_games",
                [&] { return LevelAnalytics::Parameters{{"target_game", S(targetGame)}, {"source", S(source)}}; });
}

std::string UiAnalytics::ShopSource() {
    // The scene names are matched exactly: "Home" gives "main_screen", while a renamed or new
    // scene falls through to "global" until it is added here.
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    if (scene == "NextLevelWin" || scene == "NextLevelLose") return "level_end";
    if (scene == "Home") return "main_screen";
    return "global";
}

void UiAnalytics::ShopOpened() {
    SendGuarded("c_shop_open", [] { return LevelAnalytics::Parameters{{"level", LevelAnalytics::StoryLevel()}, {"source", ShopSource()}}; });
}

void UiAnalytics::ExitPopup(std::string_view result) {
    SendGuarded("c_exit_popup", [&] { return LevelAnalytics::Parameters{{"level", LevelAnalytics::StoryLevel()}, {"result", S(result)}}; });
}

void UiAnalytics::BuyPetItem(std::string_view pet, std::string_view itemType, std::string_view payment) {
    SendGuarded("c_buy_pet_item", [&] {
        return LevelAnalytics::Parameters{
            {"pet", S(pet)}, {"item_type", S(itemType)}, {"payment", S(payment)}, {"level", LevelAnalytics::StoryLevel()}};
    });
}

void UiAnalytics::ScreenOpened(std::string_view screen) {
    SendGuarded("c_screen_open", [&] { return LevelAnalytics::Parameters{{"screen", S(screen)}, {"level", LevelAnalytics::StoryLevel()}}; });
}

void UiAnalytics::Tutorial(std::string_view result, int step) {
    // The step is sent as text with at least two digits: 1 becomes "01", 12 stays "12" and 100
    // stays "100".
    SendGuarded("c_tutorial", [&] { return LevelAnalytics::Parameters{{"result", S(result)}, {"step", fmt::format("{:02}", step)}}; });
}

void UiAnalytics::Consent(std::string_view action, std::string_view regionSuffix) {
    SendGuarded("c_consent", [&] {
        // A trimmed copy, so that the untouched suffix can still be tested for being empty: "_eu"
        // gives "eu", "" gives "global" and "__" gives "".
        std::string_view region = regionSuffix;
        while (!region.empty() && region.front() == '_') region.remove_prefix(1);
        // Only an empty suffix means global; one of nothing but "_" gives an empty region.
        std::string value = regionSuffix.empty() ? std::string("global") : S(region);
        return LevelAnalytics::Parameters{{"action", S(action)}, {"region", value}};
    });
}

}  // namespace game
