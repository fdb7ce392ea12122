/*
 * Keeps a buffer of loaded ads per preload id and reorders whenever a show or a failure leaves it
 * short. Start and DequeueAd call Refill, whose loads come back through Loaded; a failure there
 * leads to another Refill after the retry wait. Each entry carries a generation number, so answers
 * and retries meant for a replaced or destroyed entry are recognised and ignored. The lock is
 * never held while loads start or callbacks run, because both can come back into this class.
 */
#pragma once
// The SDK's preloading service for one full-screen format: per preload id a buffer of loaded
// ads that the service refills by itself, after a show takes one out and after a failed load
// (10 s later). Its notices come as the unit's load script says. Any thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/Latency.h"
#include "platform/gma/AdError.h"
#include "platform/gma/AdRequest.h"
#include "platform/gma/GoogleMobileAds.h"
#include "platform/gma/InterstitialAd.h"
#include "platform/gma/ResponseInfo.h"
#include "platform/gma/RewardedAd.h"

namespace platform::gma {

struct PreloadConfiguration {
    std::string AdUnitId;
    AdRequest Request;
    // Zero or less orders no loads at all, so nothing is ever buffered.
    int BufferSize = 1;
};

// Any of these may be left empty. They are copied out under the lock and called after it is
// released, so they may call the preloader themselves.
struct PreloadCallbacks {
    std::function<void(const std::string& preloadId, const ResponseInfo&)> OnAdPreloaded;
    std::function<void(const std::string& preloadId, const AdError&)> OnAdFailedToPreload;
    std::function<void(const std::string& preloadId)> OnAdsExhausted;
};

// Every ad type gets its own entries, lock and generation counter, so the same preload id can
// serve both formats independently.
template <class Ad>
class AdPreloader {
public:
    static constexpr double RetrySeconds = 10;

    static bool Start(const std::string& preloadId, const PreloadConfiguration& config, PreloadCallbacks callbacks) {
        GoogleMobileAds::Record(Kind() + "Preload " + preloadId + (config.Request.Extras.count("rdp") ? " rdp=1" : ""));
        int generation;
        {
            std::lock_guard lock(State().lock);
            Entry& e = State().entries[preloadId];
            // Starting an id again replaces its entry: buffered ads are dropped, and the new
            // generation makes loads still under way for the old one count for nothing.
            e = Entry{config, std::move(callbacks), {}, 0, ++State().generation};
            generation = e.generation;
        }
        // Called after the block has released the lock, since Refill takes the same non-recursive
        // mutex.
        Refill(preloadId, generation);
        return true;
    }
    static bool IsAdAvailable(const std::string& preloadId) {
        std::lock_guard lock(State().lock);
        auto found = State().entries.find(preloadId);
        return found != State().entries.end() && !found->second.ads.empty();
    }
    // One loaded ad out of the buffer, or null; the buffer refills.
    static std::shared_ptr<Ad> DequeueAd(const std::string& preloadId) {
        std::shared_ptr<Ad> ad;
        std::function<void(const std::string&)> exhausted;
        int generation = 0;
        {
            std::lock_guard lock(State().lock);
            auto found = State().entries.find(preloadId);
            // An unknown id and an empty buffer look alike to the caller, and neither is logged as
            // a dequeue.
            if (found == State().entries.end() || found->second.ads.empty()) return nullptr;
            Entry& e = found->second;
            // Oldest first: Loaded appends at the back.
            ad = e.ads.front();
            e.ads.erase(e.ads.begin());
            if (e.ads.empty()) exhausted = e.callbacks.OnAdsExhausted;
            generation = e.generation;
        }
        GoogleMobileAds::Record(Kind() + "Dequeue " + preloadId);
        // Runs before the refill, so the exhausted notice precedes any notice of the replacement
        // ad. If the callback destroys or restarts the id, the old generation no longer matches
        // and the refill below does nothing.
        if (exhausted) exhausted(preloadId);
        Refill(preloadId, generation);
        return ad;
    }
    static void Destroy(const std::string& preloadId) {
        GoogleMobileAds::Record(Kind() + "PreloadDestroy " + preloadId);
        std::lock_guard lock(State().lock);
        // Loads under way are not cancelled; Loaded finds no entry for them and discards their ads
        // without a notice.
        State().entries.erase(preloadId);
    }
    static void ResetForTests() {
        std::lock_guard lock(State().lock);
        State().entries.clear();
        // The counter goes on rising and never restarts. Going back to 0 could give a new entry
        // the number of an old one, and a late answer would then land in it.
        ++State().generation;
    }

private:
    struct Entry {
        PreloadConfiguration config;
        PreloadCallbacks callbacks;
        std::vector<std::shared_ptr<Ad>> ads;
        // Loads ordered but not yet answered. Refill counts them as if already buffered.
        int loading = 0;
        int generation = 0;
        // True while a retry is waiting, so several failed loads share one timer.
        bool retryPending = false;
    };
    struct Shared {
        std::mutex lock;
        std::map<std::string, Entry> entries;
        int generation = 0;
    };
    static Shared& State() {
        static Shared shared;
        return shared;
    }
    static std::string Kind() { return std::is_same_v<Ad, InterstitialAd> ? "Interstitial" : "Rewarded"; }

    // Starts the loads that bring the buffer and the loads under way up to the buffer size.
    static void Refill(const std::string& preloadId, int generation) {
        int count = 0;
        std::string unit;
        AdRequest request;
        {
            std::lock_guard lock(State().lock);
            auto found = State().entries.find(preloadId);
            if (found == State().entries.end() || found->second.generation != generation) return;
            Entry& e = found->second;
            // With a buffer size of 3, one ad held and one load under way, one more is ordered.
            count = e.config.BufferSize - int(e.ads.size()) - e.loading;
            if (count <= 0) return;
            // Counted before the loads start and under the lock, so a second Refill running
            // meanwhile does not order the same ads again.
            e.loading += count;
            unit = e.config.AdUnitId;
            request = e.config.Request;
        }
        // A load may answer before Load returns, and Loaded then takes the lock on this same
        // thread; holding it here would deadlock.
        for (int i = 0; i < count; ++i)
            Ad::Load(unit, request, [preloadId, generation](std::shared_ptr<Ad> ad, std::optional<AdError> error) {
                Loaded(preloadId, generation, std::move(ad), error);
            });
    }
    static void Loaded(const std::string& preloadId, int generation, std::shared_ptr<Ad> ad, std::optional<AdError> error) {
        PreloadCallbacks callbacks;
        bool retry = false;
        {
            std::lock_guard lock(State().lock);
            auto found = State().entries.find(preloadId);
            // A stale answer leaves before touching the count, which belongs to the newer entry's
            // own loads.
            if (found == State().entries.end() || found->second.generation != generation) return;
            Entry& e = found->second;
            --e.loading;
            if (ad) e.ads.push_back(ad);
            // If both loads of a buffer of 2 fail, the first arranges the retry and the second
            // sees it pending. The single Refill afterwards orders both again.
            retry = !ad && !e.retryPending;
            if (retry) e.retryPending = true;
            callbacks = e.callbacks;
        }
        if (ad) {
            if (callbacks.OnAdPreloaded) callbacks.OnAdPreloaded(preloadId, ad->GetResponseInfo());
            return;
        }
        // Each failure is reported, including those that arrange no retry of their own.
        if (callbacks.OnAdFailedToPreload) callbacks.OnAdFailedToPreload(preloadId, error.value_or(AdError{}));
        if (!retry) return;
        Latency::After(RetrySeconds, [preloadId, generation] {
            {
                std::lock_guard lock(State().lock);
                auto found = State().entries.find(preloadId);
                if (found == State().entries.end() || found->second.generation != generation) return;
                // Cleared before refilling, so that a load failing again can arrange the next
                // retry. Left set, it would make the first retry the last.
                found->second.retryPending = false;
            }
            Refill(preloadId, generation);
        });
    }
};

using InterstitialAdPreloader = AdPreloader<InterstitialAd>;
using RewardedAdPreloader = AdPreloader<RewardedAd>;

}  // namespace platform::gma
