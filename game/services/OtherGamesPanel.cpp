/*
 * Drives the cards that lead to the other games, with the game's number as the index into the
 * name, link and analytics tables. A tap goes through OpenLink, which looks up the link, announces
 * the exit to the app-open ads, opens the address and then reports the event. The link and event
 * lists are registered fields, so their lengths may differ from the enum, and the lookups answer
 * with an empty string past the end.
 */
#include "game/services/OtherGamesPanel.h"

#include <array>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "game/core/SceneNavigator.h"
#include "game/core/util/OutsideAddress.h"
#include "game/services/UiAnalytics.h"
#include "kit/ads/AppOpenAdAdapter.h"

namespace game {
namespace {

// The order must match the Games enum, since the enum value is the index. The strings are also the
// names by which the card objects are found, so renaming one here requires renaming its object.
constexpr std::array<std::string_view, OtherGamesPanel::GameCount> Names = {
    "Pelmora4", "Pelmora", "Pelmora2", "Vemlo", "Quistra", "_Tollun", "PelmoraOstrell", "Pelmora5", "Drommel"};

// A negative number turns into a huge index, so the upper bound checks in the lookups reject it
// too.
size_t IndexOf(OtherGamesPanel::Games game) { return static_cast<size_t>(game); }

}  // namespace

std::string_view OtherGamesPanel::NameOf(Games game) {
    size_t i = IndexOf(game);
    return i < Names.size() ? Names[i] : std::string_view{};
}

std::vector<std::string> OtherGamesPanel::DefaultSmartUrls() {
    // Entries follow the enum's order. The empty ones hold the place of games 3, 4 and 5, so that
    // PelmoraOstrell stays at 6; OpenLink stops at them with a warning.
    return {"https://app.adjust.com/pelmora4", "https://app.adjust.com/pelmora1", "https://app.adjust.com/pelmora2", "", "",
            "", "https://app.adjust.com/pelmoraostrell", "https://app.adjust.com/pelmora5", "https://app.adjust.com/drommel"};
}

std::vector<std::string> OtherGamesPanel::DefaultFireBaseEvents() {
    return {"c_toog_pelmora_4", "c_toog_pelmora", "c_toog_pelmora_2", "", "", "", "c_toog_pelmora_ostrell",
            "c_toog_pelmora_5", "c_toog_drommel"};
}

void OtherGamesPanel::Describe(engine::TypeBuilder<OtherGamesPanel>& t) {
    t.Field("_smartUrls", &OtherGamesPanel::_smartUrls)
        .Field("fireBaseEvents", &OtherGamesPanel::fireBaseEvents)
        .Call("OpenLink", [](OtherGamesPanel& panel, const engine::MethodArg& game) {
            // The number is cast without a range check. A 9, for example, finds no link in the
            // default list, so OpenLink logs a warning and opens nothing.
            panel.OpenLink(static_cast<Games>(engine::MethodArgAs<int>(game)));
        })
        .Method("GoBack", &OtherGamesPanel::GoBack);
}
ENGINE_REGISTER_COMPONENT(OtherGamesPanel);

void OtherGamesPanel::Awake() {
    // Drommel's card is shown on iOS and hidden on the other platforms.
    ToggleGameCardVisibility(Games::Drommel, engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer);
}

std::string OtherGamesPanel::LinkOf(Games game) const {
    size_t i = IndexOf(game);
    return i < _smartUrls.size() ? _smartUrls[i] : std::string{};
}

std::string OtherGamesPanel::EventOf(Games game) const {
    size_t i = IndexOf(game);
    return i < fireBaseEvents.size() ? fireBaseEvents[i] : std::string{};
}

void OtherGamesPanel::ToggleGameCardVisibility(Games game, bool isVisible) {
    engine::GameObject* card = engine::GameObject::Find(std::string(NameOf(game)));
    if (!card) {
        engine::Log::WarningF("OtherGamesPanel: Could not find card object for {0}.", NameOf(game));
        return;
    }
    card->SetActive(isVisible);
}

void OtherGamesPanel::OpenLink(Games gameType) {
    std::string link = LinkOf(gameType);
    if (link.empty()) {
        engine::Log::WarningF("OtherGamesPanel: no link for {0}", NameOf(gameType));
        return;
    }
    // Set before the address opens, because opening it can take the player out of the app at once.
    kit::AppOpenAdAdapter::SetSafeExit(SafeExitSeconds);
    OutsideAddress::Open(link);
    SendFirebaseEvents(gameType);
}

void OtherGamesPanel::SendFirebaseEvents(Games gameType) {
    std::string key = EventOf(gameType);
    if (key.empty()) return;
    // The settings hold full event names but the call takes the bare key: "c_toog_pelmora_4"
    // becomes "pelmora_4". A key without the prefix passes unchanged.
    if (key.starts_with(AnalyticsPrefix)) key.erase(0, AnalyticsPrefix.size());
    // The link is already open at this point, so a failed report is logged and goes no further.
    try {
        UiAnalytics::TryOtherGames(key, "settings");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Firebase log event exception: ") + e.what());
    }
}

void OtherGamesPanel::GoBack() {
    SceneNavigator::Get().OpenScene("Settings");
}

}  // namespace game
