/*
 * Forwards achievement calls to the platform's games service, turning the game's enum into string
 * ids through one static table. Init activates the platform before it signs in, and sign-in learns
 * its outcome in a callback that passes success to AchievementEventHandler and failure to
 * PlayGamesStats. Unlock and Increment drop a request when the player is not signed in or the type
 * has no id; nothing is queued here for later.
 */
#include "game/services/AndroidAchievementService.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/GamesService.h"
#include "game/services/AchievementEventHandler.h"
#include "game/services/PlayGamesStats.h"

namespace game {

const std::map<AchievementType, std::string>& AndroidAchievementService::GpgsIdsMap() {
    using A = AchievementType;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid for callers.
    static const std::map<AchievementType, std::string> ids{
        {A::StartTheAdventure, "CgkIzelvo0EAIQAA"},   {A::BackAlleyGenius, "CgkIzelvo0EAIQAQ"},
        {A::FirstHint, "CgkIzelvo0EAIQAg"},           {A::HintCurious, "CgkIzelvo0EAIQAw"},
        {A::TrickyChallenge, "CgkIzelvo0EAIQBA"},     {A::First10, "CgkIzelvo0EAIQBQ"},
        {A::HintGatherer, "CgkIzelvo0EAIQBg"},        {A::HintCollector, "CgkIzelvo0EAIQBw"},
        {A::HintMaster, "CgkIzelvo0EAIQCA"},          {A::FiftyPuzzles, "CgkIzelvo0EAIQCQ"},
        {A::DailyRewardI, "CgkIzelvo0EAIQCg"},        {A::BonusExpert, "CgkIzelvo0EAIQCw"},
        {A::AgentMission, "CgkIzelvo0EAIQDA"},        {A::HundredPuzzleGenius, "CgkIzelvo0EAIQDQ"},
        {A::DailyRewardII, "CgkIzelvo0EAIQDg"},       {A::AgentLegend, "CgkIzelvo0EAIQDw"},
        {A::PetLover, "CgkIzelvo0EAIQEA"},            {A::PuzzleMaster, "CgkIzelvo0EAIQEQ"},
        {A::CoinSaver, "CgkIzelvo0EAIQEg"},           {A::CoinCollector, "CgkIzelvo0EAIQEw"},
        {A::CoinRich, "CgkIzelvo0EAIQFA"},
    };
    return ids;
}

// A type without a row in the table gives nullopt and no exception. A new enum value therefore
// compiles without a row, but Unlock and Increment then ignore it.
std::optional<std::string> AndroidAchievementService::GetId(AchievementType type) {
    auto it = GpgsIdsMap().find(type);
    if (it == GpgsIdsMap().end()) return std::nullopt;
    return it->second;
}

bool AndroidAchievementService::IsAuthenticated() const { return platform::GamesService::IsAuthenticated(); }

void AndroidAchievementService::Init() {
    platform::GamesService::Activate();
    SignIn();
}

void AndroidAchievementService::SignIn() {
    // Comes before the request, so that the start is noted ahead of either outcome even if the
    // callback runs at once.
    PlayGamesStats::SignInStarted();
    platform::GamesService::Authenticate([](platform::GamesService::SignInStatus status) {
        if (status == platform::GamesService::SignInStatus::Success) {
            engine::Log::Info("Play Games: Giriş başarılı.");
            AchievementEventHandler::OnAuthenticated();
        } else {
            engine::Log::Warning("Play Games: Giriş başarısız, özellikler devre dışı.");
            PlayGamesStats::SignInFailed();
        }
    });
}

void AndroidAchievementService::Unlock(AchievementType type) {
    auto id = GetId(type);
    if (!IsAuthenticated() || !id) return;
    // The callback owns a copy of the id, because the local optional is gone once this method
    // returns. The result is only logged: a failed unlock is not tried again here.
    platform::GamesService::UnlockAchievement(*id, [id = *id](bool ok) {
        engine::Log::InfoF("Achievement {} unlock: {}", id, ok ? "True" : "False");
    });
}

void AndroidAchievementService::Increment(AchievementType type, int steps) {
    auto id = GetId(type);
    if (!IsAuthenticated() || !id) return;
    // The steps are added by the service; no running total is kept in this class.
    platform::GamesService::IncrementAchievement(*id, steps, [id = *id, steps](bool ok) {
        engine::Log::InfoF("Achievement {} +{}: {}", id, steps, ok ? "True" : "False");
    });
}

void AndroidAchievementService::ShowAchievementsUI() { platform::GamesService::ShowAchievementsUI(); }

}  // namespace game
