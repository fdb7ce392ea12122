/*
 * Keeps one process-wide record of the current play and turns gameplay calls into events that
 * carry the level and its kind. Begin opens the record and LevelWon closes it; the restart, fail,
 * hint and skip calls go through SyncSession first, so they describe the level CoreAccess reports
 * at that moment. Events leave through Send to FirebaseController, and some starts, wins and hints
 * also feed PlayGamesStats. Counters must be read into an event before they are cleared.
 */
#include "game/services/LevelAnalytics.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/services/CoreAccess.h"
#include "game/services/FirebaseController.h"
#include "game/services/PlayGamesStats.h"

namespace game {
namespace {

// The unset type equals no string, not even an empty one, so the first Begin or SyncSession counts
// as a new level. Hint, fail and bulb counters belong to the level and survive a replay; the two
// watched counters run from one reported win to the next.
struct Play {
    std::optional<std::string> type;
    int number = -1;
    bool active = false;
    double startTime = 0;
    int bulbSpent = 0;
    int hintCount = 0;
    int failCount = 0;
    int watchedRewarded = 0;
    int watchedInterstitial = 0;
};

Play& P() {
    static Play p;
    return p;
}

// Steps done before a throw stay done, so the order inside fn decides what state is left behind
// after a failure.
void Guarded(const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, what);
    } catch (...) {
        engine::Log::Exception(std::current_exception(), what);
    }
}

std::string TrackedType() { return P().type.value_or(""); }

LevelAnalytics::Parameters LevelAndType() {
    return {{"level", LevelAnalytics::Level(P().number)}, {"level_type", TrackedType()}};
}

int64_t Coins() { return CoreAccess::playerData().Coins(); }

void Begin(const std::string& type, int number) {
    auto& p = P();
    // Has to run before type and number are overwritten. Main level 7 with two fails, started
    // again, keeps failCount 2; starting main level 8 sets it to 0.
    if (p.type != type || p.number != number) {
        p.hintCount = p.failCount = p.bulbSpent = 0;  // a new level; replaying one keeps them
    }
    p.type = type;
    p.number = number;
    p.active = true;
    p.startTime = engine::Time::timeAsDouble();
    auto params = LevelAndType();
    params.push_back({"bulb", Coins()});
    params.push_back({"gem", int64_t{CoreAccess::playerData().Gems()}});
    LevelAnalytics::Send("c_start_level", params);
    if (type == LevelAnalytics::Main) PlayGamesStats::LevelStarted(number);
}

// Follows the level actually on screen, even when no start was reported for it.
void SyncSession() {
    auto& p = P();
    std::string t = LevelAnalytics::CurrentType();
    int n = LevelAnalytics::CurrentNumber(t);
    if (p.type == t && p.number == n) return;
    // Only the identity and the level's counters change here; active, startTime and the watched
    // counters stay as they were.
    p.type = t;
    p.number = n;
    p.hintCount = p.failCount = p.bulbSpent = 0;
}

}  // namespace

std::string LevelAnalytics::Level(int number) {
    // Widened before negating because the smallest int has no positive int counterpart. The sign
    // comes on top of the four digits: -7 gives "-0007".
    if (number < 0) return fmt::format("-{:04}", -static_cast<int64_t>(number));
    return fmt::format("{:04}", number);
}

std::string LevelAnalytics::StoryLevel() { return Level(CoreAccess::currentLevel()); }

// The first check that holds names the kind, so an action level wins over the other flags, and
// main is what remains.
std::string LevelAnalytics::CurrentType() {
    if (CoreAccess::playingActionLevels()) return std::string(Action);
    if (CoreAccess::isLogicLevel()) return std::string(Logic);
    if (CoreAccess::isBonusLevel()) return std::string(Bonus);
    if (CoreAccess::isTrickyLevel()) return std::string(Tricky);
    if (CoreAccess::isBorrickLevel()) return std::string(Borrick);
    return std::string(Main);
}

int LevelAnalytics::CurrentNumber(std::string_view type) {
    if (type == Action) return CoreAccess::playerData().activeActionLevel;
    // Two consecutive puzzle numbers share one level number: 1 and 2 give 1, 3 and 4 give 2.
    if (type == Logic) return (CoreAccess::currentLogicPuzzleNo() + 1) / 2;
    return CoreAccess::currentLevel();
}

// For main levels the count comes from the player data under the main level number current at the
// time of the call, with 0 when there is no entry; other kinds use the tracked counter.
int LevelAnalytics::HintCount() {
    if (TrackedType() != Main) return P().hintCount;
    const auto* hints = CoreAccess::playerData().hintsOpened.Find(CoreAccess::currentMainLevelNo());
    return hints ? static_cast<int>(hints->Count()) : 0;
}

void LevelAnalytics::StoryLevelStarted(int level) {
    Guarded("LevelAnalytics.StoryLevelStarted", [level] {
        std::string t = CurrentType();
        // With active cleared, LevelWon and CoinsSpent ignore calls until a play is opened again.
        if (t == Logic || t == Bonus) P().active = false;
        else Begin(t, level);
    });
}

void LevelAnalytics::OfferedLevelStarted() {
    Guarded("LevelAnalytics.OfferedLevelStarted", [] {
        std::string t = CurrentType();
        Begin(t, CurrentNumber(t));
    });
}

void LevelAnalytics::ActionLevelStarted() {
    Guarded("LevelAnalytics.ActionLevelStarted", [] { Begin(std::string(Action), CurrentNumber(Action)); });
}

void LevelAnalytics::LevelRestarted() {
    Guarded("LevelAnalytics.LevelRestarted", [] {
        SyncSession();
        // This also reopens a play already won, so the next win is reported again, with its
        // duration measured from here.
        P().active = true;
        P().startTime = engine::Time::timeAsDouble();
        Send("c_restart_level", LevelAndType());
    });
}

void LevelAnalytics::LevelWon() {
    Guarded("LevelAnalytics.LevelWon", [] {
        auto& p = P();
        if (!p.active) return;
        // Closed before anything below can throw, so a failed send is not followed by a second
        // completion.
        p.active = false;
        // Two decimals; halfway values go to the even neighbour (the default rounding mode).
        double duration = std::nearbyint((engine::Time::timeAsDouble() - p.startTime) * 100.0) / 100.0;
        int hints = HintCount();
        auto params = LevelAndType();
        params.push_back({"duration", duration});
        params.push_back({"bulb", Coins()});
        params.push_back({"bulb_spent", int64_t{p.bulbSpent}});
        params.push_back({"hint_count", int64_t{hints}});
        params.push_back({"watched_rewarded", int64_t{p.watchedRewarded}});
        params.push_back({"watched_interstitial", int64_t{p.watchedInterstitial}});
        Send("c_complete_level", params);
        // Cleared only after the event has taken them. The level's own counters are left, so they
        // go on growing when the same level is replayed.
        p.watchedRewarded = p.watchedInterstitial = 0;
        std::string type = TrackedType();
        // Bonus, tricky and borrick wins match neither branch and appear in the event alone.
        if (type == Main) PlayGamesStats::LevelCompleted(p.number, duration, hints);
        else if (type == Action || type == Logic) PlayGamesStats::ChallengeCompleted(p.number);
    });
}

void LevelAnalytics::LevelFailed() {
    Guarded("LevelAnalytics.LevelFailed", [] {
        SyncSession();
        ++P().failCount;
        auto params = LevelAndType();
        params.push_back({"fail_index", int64_t{P().failCount}});
        Send("c_fail_level", params);
    });
}

void LevelAnalytics::HintUsed() {
    Guarded("LevelAnalytics.HintUsed", [] {
        SyncSession();
        ++P().hintCount;
        auto params = LevelAndType();
        params.push_back({"hint_index", int64_t{HintCount()}});
        Send("c_hint", params);
        PlayGamesStats::HintUsed();
    });
}

void LevelAnalytics::Skipped(std::string_view source) {
    std::string s(source);
    Guarded("LevelAnalytics.Skipped", [s] {
        SyncSession();
        auto params = LevelAndType();
        params.push_back({"skip_source", s});
        Send("c_skip_level", params);
    });
}

void LevelAnalytics::MissChance() {
    // Reads CoreAccess directly and leaves the tracked play alone. The number is the story level
    // even when the kind is action or logic.
    Guarded("LevelAnalytics.MissChance", [] { Send("c_miss_chance", {{"level", StoryLevel()}, {"level_type", CurrentType()}}); });
}

void LevelAnalytics::CoinsSpent(int amount) {
    if (P().active) P().bulbSpent += amount;
}

// Counted without an open play too, so an ad watched between levels goes into the next reported
// win.
void LevelAnalytics::RewardedWatched() { ++P().watchedRewarded; }
void LevelAnalytics::InterstitialWatched() { ++P().watchedInterstitial; }

void LevelAnalytics::Send(std::string_view eventName, const Parameters& parameters) {
    FirebaseController::LogFirebaseEvent(eventName, parameters);
}

void LevelAnalytics::ResetForTests() { P() = Play{}; }

}  // namespace game
