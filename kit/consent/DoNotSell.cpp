/*
 * Answers from the current consent snapshot first, and from the stored preference only when the
 * snapshot has no US answer. One shared state holds the cached preference and the last value
 * raised, so subscribers hear of changes only. Nothing is raised until SubscribeSync has run; from
 * then on each announced snapshot passes through OnConsentPublished.
 */
#include "kit/consent/DoNotSell.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/consent/ZelvoConsentState.h"

namespace kit {
namespace {

struct DoNotSellState {
    std::optional<bool> legacy;  // the legacy preference, read once
    std::optional<bool> lastRaised;
    bool subscribed = false;
    int subscription = 0;
};

DoNotSellState& doNotSellState() {
    static DoNotSellState s;
    return s;
}

const char* Word(bool b) { return b ? "True" : "False"; }

}  // namespace

bool DoNotSell::IsDoNotSell() {
    if (auto gpp = ZelvoConsentState::Current().UsPrivacyOptOut) return *gpp;
    // Only a stored 1 means opted out; a missing key reads as 0.
    if (!doNotSellState().legacy) doNotSellState().legacy = engine::PlayerPrefs::GetInt(LEGACY_DO_NOT_SELL_KEY, 0) == 1;
    return *doNotSellState().legacy;
}

void DoNotSell::SubscribeSync() {
    if (doNotSellState().subscribed) return;
    doNotSellState().subscribed = true;
    RetireLegacyKey();
    // Taken after the retirement, so the first announcement raises only a real difference.
    doNotSellState().lastRaised = IsDoNotSell();
    doNotSellState().subscription =
        ZelvoConsentState::OnConsentKnown.Add([](const ZelvoConsentState::Snapshot&) { OnConsentPublished(); });
}

void DoNotSell::RetireLegacyKey() {
    const std::optional<bool> gpp = ZelvoConsentState::Current().UsPrivacyOptOut;
    if (!gpp || !engine::PlayerPrefs::HasKey(LEGACY_DO_NOT_SELL_KEY)) return;
    const bool legacy = engine::PlayerPrefs::GetInt(LEGACY_DO_NOT_SELL_KEY, 0) == 1;
    engine::PlayerPrefs::DeleteKey(LEGACY_DO_NOT_SELL_KEY);
    engine::PlayerPrefs::Save();
    // The same answer a fresh read of the deleted key would give.
    doNotSellState().legacy = false;
    engine::Log::Info(fmt::format("[ZelvoSdkCheck] Do Not Sell legacy key retired: legacy={} gpp={}", Word(legacy), Word(*gpp)));
}

void DoNotSell::OnConsentPublished() {
    RetireLegacyKey();
    const bool now = IsDoNotSell();
    if (doNotSellState().lastRaised == now) return;
    // Stored before raising, so a subscriber that causes another publication does not get the same
    // value twice.
    doNotSellState().lastRaised = now;
    engine::Log::Info(fmt::format("[ZelvoSdkCheck] Do Not Sell changed: value={}", Word(now)));
    DoNotSellChanged.InvokeEach("Do Not Sell subscriber", now);
}

void DoNotSell::ResetForTests() {
    // Removed first, because replacing the state loses the id; 0 means not subscribed.
    if (doNotSellState().subscription) ZelvoConsentState::OnConsentKnown.Remove(doNotSellState().subscription);
    doNotSellState() = DoNotSellState{};
    DoNotSellChanged.Clear();
}

}  // namespace kit
