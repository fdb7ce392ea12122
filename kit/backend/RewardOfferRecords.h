#pragma once
// What the reward-offer service answers: a player's claims of a partner offer. Read with member
// names matched without regard to case, as the service's own writer is not strict about them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "api/Guid.h"
#include "api/Json.h"

namespace kit {

struct UserSummary {
    api::Guid Id;
    std::optional<std::string> Username;
    std::optional<std::string> Name;

    static std::shared_ptr<UserSummary> ReadJson(api::JsonTree& tree);
    void WriteJson(api::JsonTree& tree) const;
};

struct OfferClaimSummary {
    std::shared_ptr<UserSummary> User;
    api::Guid PartnerUserId;
    bool Redeemed = false;
    bool OfferCreated = false;
    std::optional<api::Guid> OfferId;
    std::int32_t TaskCompletionRatioPercentage = 0;

    static std::shared_ptr<OfferClaimSummary> ReadJson(api::JsonTree& tree);
    void WriteJson(api::JsonTree& tree) const;
};

}  // namespace kit
