/*
 * Answers bid requests from a table of scripts keyed by slot id. LoadAd logs the request, takes a
 * copy of the slot's script and lets SdkAnswer run one of the two handlers when the script says.
 * The table is shared by all requests and guarded by its own lock.
 */
#include "platform/aps/APSAdRequest.h"

#include <mutex>

#include "platform/aps/AmazonAds.h"

namespace platform::aps {
namespace {

struct Scripts {
    std::mutex lock;
    std::map<std::string, APSSlotScript> bySlot;
};

Scripts& apsRequestScripts() {
    static Scripts scripts;
    return scripts;
}

// Returns a copy so the lock is free again before any handler runs. A slot never scripted gets a
// default script, which bids at once.
APSSlotScript ScriptOf(const std::string& slot) {
    std::lock_guard hold(apsRequestScripts().lock);
    auto found = apsRequestScripts().bySlot.find(slot);
    return found == apsRequestScripts().bySlot.end() ? APSSlotScript{} : found->second;
}

}  // namespace

APSAdRequest::APSAdRequest(Kind kind, int width, int height, std::string slotId)
    : kind_(kind), width_(width), height_(height), slotId_(std::move(slotId)) {}

void APSAdRequest::LoadAd() {
    AmazonAds::Record(std::string(kind_ == Kind::Banner ? "RequestBanner " : "RequestVideo ") + std::to_string(width_) +
                      "x" + std::to_string(height_) + " " + slotId_);
    const APSSlotScript script = ScriptOf(slotId_);
    // Handlers and slot id are copied so a late answer does not touch this request, which may be
    // gone by then. Handlers assigned after LoadAd miss this answer.
    auto success = onSuccess;
    auto failed = onFailed;
    const std::string slot = slotId_;
    SdkAnswer::Deliver(script.answer, [script, success, failed, slot] {
        if (script.bids) {
            // The native object holds a std::string, so std::any_cast must ask for that type. A
            // bid without a success handler is dropped, not reported as a failure.
            if (success) success(APSResponse{std::string("bid-" + slot)});
        } else if (failed) {
            failed(APSError{script.errorCode, script.errorMessage, std::string("error-" + slot)});
        }
    });
}

void APSAdRequest::DestroyFetchManager() { AmazonAds::Record("DestroyFetchManager " + slotId_); }

void APSAdRequest::SetSlotScript(const std::string& slotId, APSSlotScript script) {
    std::lock_guard hold(apsRequestScripts().lock);
    apsRequestScripts().bySlot[slotId] = std::move(script);
}

void APSAdRequest::ResetForTests() {
    std::lock_guard hold(apsRequestScripts().lock);
    apsRequestScripts().bySlot.clear();
}

}  // namespace platform::aps
