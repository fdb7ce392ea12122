#include "kit/ads/AdMobAdRequests.h"

#include "engine/core/Log.h"
#include "kit/gdpr/ZelvoGdprManager.h"

namespace kit {
namespace {

// The answer last written to the log: the line comes once per change, not once per request.
std::optional<bool>& LastLoggedDoNotSell() {
    static std::optional<bool> last;
    return last;
}

}  // namespace

platform::gma::AdRequest AdMobAdRequests::Create() {
    platform::gma::AdRequest request;
    const bool doNotSell = ZelvoGdprManager::IsDoNotSell();
    if (doNotSell) request.Extras[std::string(RestrictedDataProcessingKey)] = "1";
    if (LastLoggedDoNotSell() != doNotSell) {
        LastLoggedDoNotSell() = doNotSell;
        engine::Log::Info(std::string("[ZelvoSdkCheck] AdMob requests: rdp=") + (doNotSell ? "1" : "none") +
                          " doNotSell=" + (doNotSell ? "True" : "False"));
    }
    return request;
}

void AdMobAdRequests::ResetForTests() { LastLoggedDoNotSell().reset(); }

}  // namespace kit
