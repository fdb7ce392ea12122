/*
 * Each overload duplicates its request through one shared helper and clears the advertising and
 * vendor id fields on the duplicate.
 */
#include "kit/backend/AdIdExtensions.h"

#include <stdexcept>

namespace kit {
namespace {

// R is deduced without const, so the result can be edited although the source cannot. The null
// check comes before the dereference.
template <class R>
std::shared_ptr<R> Copy(const std::shared_ptr<const R>& request) {
    if (!request) throw std::invalid_argument("Value cannot be null. (Parameter 'request')");
    return std::make_shared<R>(*request);
}

}  // namespace

std::shared_ptr<api::authserver::model::UserRegistrationRequest> AdIdExtensions::WithoutAdIds(
    const std::shared_ptr<const api::authserver::model::UserRegistrationRequest>& request) {
    auto copy = Copy(request);
    copy->VendorAdId.reset();
    copy->Idfv.reset();
    return copy;
}

// This record names its fields differently from the registration request; an id field added to a
// record must be cleared in its overload by hand.
std::shared_ptr<api::gameapi::model::SessionCreateRequest> AdIdExtensions::WithoutAdIds(
    const std::shared_ptr<const api::gameapi::model::SessionCreateRequest>& request) {
    auto copy = Copy(request);
    copy->Idfv.reset();
    copy->VendorId.reset();
    return copy;
}

std::shared_ptr<api::levelapi::model::ProgressLogRequest> AdIdExtensions::WithoutAdIds(
    const std::shared_ptr<const api::levelapi::model::ProgressLogRequest>& request) {
    auto copy = Copy(request);
    copy->VendorAdId.reset();
    return copy;
}

}  // namespace kit
