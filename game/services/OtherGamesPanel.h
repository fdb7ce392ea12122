#pragma once
// The screen of the studio's other games ("OtherGames", opened from the settings): one card
// per game, each opening the game's tracker link with a safe exit for app-open ads and
// reporting the tap; the back button returns to the settings.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class OtherGamesPanel : public engine::Behaviour {
public:
    enum class Games {
        Pelmora4 = 0, Pelmora = 1, Pelmora2 = 2, Vemlo = 3, Quistra = 4, _Tollun = 5, PelmoraOstrell = 6, Pelmora5 = 7,
        Drommel = 8,
    };
    static constexpr int GameCount = 9;
    static constexpr std::string_view AnalyticsPrefix = "c_toog_";
    // The safe exit's own reset, in seconds of real time.
    static constexpr float SafeExitSeconds = 2;

    // Settings, by game number: the tracker link and the analytics key ("" for a game
    // without a card).
    std::vector<std::string> _smartUrls = DefaultSmartUrls();
    std::vector<std::string> fireBaseEvents = DefaultFireBaseEvents();

    // The member's name, which is also the name of its card object.
    static std::string_view NameOf(Games game);
    static std::vector<std::string> DefaultSmartUrls();
    static std::vector<std::string> DefaultFireBaseEvents();

    // A card's button. A game without a link is ignored.
    void OpenLink(Games gameType);
    // The back button.
    void GoBack();
    // Shows or hides the active card object named after the game; a warning when there is none.
    void ToggleGameCardVisibility(Games game, bool isVisible);
    void SendFirebaseEvents(Games gameType);

    void Awake() override;
    static void Describe(engine::TypeBuilder<OtherGamesPanel>& t);

private:
    std::string LinkOf(Games game) const;
    std::string EventOf(Games game) const;
};

}  // namespace game
