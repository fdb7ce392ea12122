#pragma once
// The analytics events of screens and buttons. A failure while sending is logged and the
// event is lost.
#include <string>
#include <string_view>

#include "game/services/LevelAnalytics.h"

namespace game {

class UiAnalytics {
public:
    static void Settings(std::string_view type, std::string_view status);
    static void Settings(std::string_view type, bool isOn);  // "on" or "off"
    // A literal status goes to the text form, not to the bool one.
    static void Settings(std::string_view type, const char* status) { Settings(type, std::string_view(status)); }
    static void Share(std::string_view source);
    static void CrossPromo(std::string_view action, std::string_view placement, std::string_view targetGame);
    static void TryOtherGames(std::string_view targetGame, std::string_view source);
    static void ShopOpened();
    // Where the shop is opened from, by the active scene: "level_end", "main_screen" or "global".
    static std::string ShopSource();
    static void ExitPopup(std::string_view result);
    static void BuyPetItem(std::string_view pet, std::string_view itemType, std::string_view payment);
    static void ScreenOpened(std::string_view screen);
    static void Tutorial(std::string_view result, int step);
    static void Consent(std::string_view action, std::string_view regionSuffix);
    static void Send(std::string_view eventName, const LevelAnalytics::Parameters& parameters);
};

}  // namespace game
