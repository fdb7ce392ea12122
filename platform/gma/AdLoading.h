/*
 * Runs one full-screen ad load from the unit's script and hands the callback either an ad or an
 * error. The result is settled when the load starts; SdkAnswer only decides when the callback
 * hears of it.
 */
#pragma once
// One load of a full-screen ad as the unit's script says: an ad when it fills, else a no-fill error;
// a network error without a network.
#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Connectivity.h"
#include "platform/SdkAnswer.h"
#include "platform/gma/AdError.h"
#include "platform/gma/AdRequest.h"
#include "platform/gma/GoogleMobileAds.h"

namespace platform::gma {

class AdLoading {
public:
    static inline const AdError NoFill{3, "No fill."};
    static inline const AdError NoNetwork{2, "Network error."};

    template <class Ad, class Callback>
    static void Load(const std::string& kind, const std::string& adUnitId, const AdRequest& request, Callback callback) {
        std::string call = "Load" + kind + " " + adUnitId;
        if (request.Extras.count("rdp")) call += " rdp=" + request.Extras.at("rdp");
        GoogleMobileAds::Record(call);
        const AdUnitScript script = GoogleMobileAds::Script(adUnitId);
        // Thrown after the call is logged but before any answer is arranged, so the callback never
        // runs for such a load.
        if (script.loadThrows) throw std::runtime_error("The ad load could not be started.");
        std::shared_ptr<Ad> ad;
        // Sampled once, so a connection that changes before a delayed answer does not alter its
        // result.
        const bool connected = Connected();
        if (script.fill && connected) ad = std::make_shared<Ad>(adUnitId, Info(script));
        SdkAnswer::Deliver(script.load, [ad, callback, connected] {
            if (ad) callback(ad, std::nullopt);
            else callback(nullptr, connected ? NoFill : NoNetwork);
        });
    }

    static ResponseInfo Info(const AdUnitScript& script) {
        static std::atomic<int> next{1};
        // Ids are drawn only for loads that fill, from one counter shared by every ad type. The
        // last value is in milliseconds: a delay of 1.5 s gives 1500.
        return ResponseInfo{"response-" + std::to_string(next++), script.adSourceName, int64_t(script.load.delaySeconds * 1000)};
    }
};

}  // namespace platform::gma
