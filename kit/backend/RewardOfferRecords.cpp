#include "kit/backend/RewardOfferRecords.h"

#include <algorithm>
#include <cctype>

#include "api/CustomJsonCodec.h"
#include "api/Errors.h"
#include "api/JsonTree.h"

namespace kit {
namespace {

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The member's value, or null when it is missing or null.
api::JsonTree* Member(api::JsonTree& tree, const std::string& name) {
    for (auto& [key, value] : tree.items())
        if (SameName(key, name)) return value.is_null() ? nullptr : &value;
    return nullptr;
}

template <class T>
void ReadInto(api::JsonTree& tree, const std::string& name, T& target) {
    if (api::JsonTree* value = Member(tree, name)) target = api::JsonValue<T>::Read(*value);
}

void RequireObject(const api::JsonTree& tree, const char* record) {
    if (!tree.is_object())
        throw api::JsonReadError(std::string("expected an object for ") + record + ", found " + api::jsontree::KindName(tree));
}

}  // namespace

std::shared_ptr<UserSummary> UserSummary::ReadJson(api::JsonTree& tree) {
    RequireObject(tree, "UserSummary");
    auto record = std::make_shared<UserSummary>();
    ReadInto(tree, "id", record->Id);
    ReadInto(tree, "username", record->Username);
    ReadInto(tree, "name", record->Name);
    return record;
}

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

void OfferClaimSummary::WriteJson(api::JsonTree& tree) const {
    if (User) tree["user"] = api::JsonValue<std::shared_ptr<UserSummary>>::Write(User);
    tree["partnerUserId"] = PartnerUserId.ToString();
    tree["redeemed"] = Redeemed;
    tree["offerCreated"] = OfferCreated;
    if (OfferId) tree["offerId"] = OfferId->ToString();
    tree["taskCompletionRatioPercentage"] = TaskCompletionRatioPercentage;
}

}  // namespace kit
