/*
 * Converts users and offer claims between JSON trees and shared records. Each reader first insists
 * on an object, then fills a default record member by member; the writers put the same members
 * back under fixed names. A claim carries its user as a nested record.
 */
#include "kit/backend/RewardOfferRecords.h"

#include "kit/backend/LenientReading.h"

namespace kit {

using lenient::ReadInto;
using lenient::RequireObject;

std::shared_ptr<UserSummary> UserSummary::ReadJson(api::JsonTree& tree) {
    RequireObject(tree, "UserSummary");
    auto record = std::make_shared<UserSummary>();
    ReadInto(tree, "id", record->Id);
    ReadInto(tree, "username", record->Username);
    ReadInto(tree, "name", record->Name);
    return record;
}

// An absent optional is left out rather than written as null, while the id is written whatever its
// value.
void UserSummary::WriteJson(api::JsonTree& tree) const {
    tree["id"] = Id.ToString();
    if (Username) tree["username"] = *Username;
    if (Name) tree["name"] = *Name;
}

std::shared_ptr<OfferClaimSummary> OfferClaimSummary::ReadJson(api::JsonTree& tree) {
    RequireObject(tree, "OfferClaimSummary");
    auto record = std::make_shared<OfferClaimSummary>();
    ReadInto(tree, "user", record->User);
    ReadInto(tree, "partnerUserId", record->PartnerUserId);
    ReadInto(tree, "redeemed", record->Redeemed);
    ReadInto(tree, "offerCreated", record->OfferCreated);
    ReadInto(tree, "offerId", record->OfferId);
    ReadInto(tree, "taskCompletionRatioPercentage", record->TaskCompletionRatioPercentage);
    return record;
}

// A default claim still writes four members: partnerUserId, redeemed, offerCreated and
// taskCompletionRatioPercentage. Only user and offerId can be missing.
void OfferClaimSummary::WriteJson(api::JsonTree& tree) const {
    if (User) tree["user"] = api::JsonValue<std::shared_ptr<UserSummary>>::Write(User);
    tree["partnerUserId"] = PartnerUserId.ToString();
    tree["redeemed"] = Redeemed;
    tree["offerCreated"] = OfferCreated;
    if (OfferId) tree["offerId"] = OfferId->ToString();
    tree["taskCompletionRatioPercentage"] = TaskCompletionRatioPercentage;
}

}  // namespace kit
