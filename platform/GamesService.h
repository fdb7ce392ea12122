#pragma once
// Stand-in for the games service: sign-in, achievements and player game events. Requests are
// recorded for tests; results come back on the main thread, after the configured latency.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class GamesService {
public:
    enum class SignInStatus { Success, InternalError, Canceled };

    struct Increment {
        std::string id;
        int steps = 0;
        bool operator==(const Increment&) const = default;
    };
    using PropertyValue = std::variant<int64_t, double>;
    struct GameEvent {
        std::string name;
        std::vector<std::pair<std::string, PropertyValue>> properties;
        const PropertyValue* Find(std::string_view key) const;
    };

    static void Activate();
    static bool IsActivated();
    static void Authenticate(std::function<void(SignInStatus)> onResult);
    static bool IsAuthenticated();

    // Without a signed-in player the request fails (false) and nothing is recorded.
    static void UnlockAchievement(const std::string& id, std::function<void(bool)> onResult = {});
    static void IncrementAchievement(const std::string& id, int steps, std::function<void(bool)> onResult = {});
    static void ShowAchievementsUI();

    static void RecordEvents(std::vector<GameEvent> batch);
    static void UploadEvents();

    // --- what was asked ---
    static const std::vector<std::string>& Unlocks();
    static const std::vector<Increment>& Increments();
    static int StepsFor(std::string_view id);
    // Recorded batches, in order.
    static const std::vector<std::vector<GameEvent>>& RecordedBatches();
    static int UploadCount();
    static int AchievementsUiCount();

    // --- test controls ---
    static void SetSignInOutcome(SignInStatus status, double latencySeconds);
    static void SetAuthenticated(bool signedIn);
    static void ResetForTests();
};

}  // namespace platform
