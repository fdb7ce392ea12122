#pragma once
// The interstitial gate of a mediation: the game's rules (may interstitials load, may one show
// now) and a cooldown from the last interstitial shown, on the mediation's real-time clock. A
// cooldown of 0 s, or none shown yet, lets every show through. Main thread.
#include <functional>
#include <optional>
#include <string>

namespace kit {

class InterstitialGate {
public:
    using BoolGetter = std::function<bool()>;
    using IntGetter = std::function<int()>;
    using Clock = double (*)();

    explicit InterstitialGate(Clock now) : now_(now) {}

    // Every getter may be empty: no rule, or no cooldown.
    void SetRules(BoolGetter shouldLoad, BoolGetter shouldShow, IntGetter showIntervalSeconds);
    bool LoadAllowed() const { return !shouldLoad_ || shouldLoad_(); }
    bool AllowedByGame() const;
    bool CooldownOver() const;
    bool Open() const { return AllowedByGame() && CooldownOver(); }
    // "game_rule", "cooldown" or "not_loaded" (`isLoaded` asked last), none when one would show.
    std::optional<std::string> BlockReason(const std::function<bool()>& isLoaded) const;
    // The cooldown counts from now; a stamp never moves back.
    void MarkShown();

private:
    Clock now_;
    BoolGetter shouldLoad_, shouldShow_;
    IntGetter showInterval_;
    double lastShownTime_ = 0;
};

}  // namespace kit
