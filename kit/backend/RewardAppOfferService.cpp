/*
 * Opens the claim URL built by ApiUtil; the offer spec passed in is ignored.
 */
#include "kit/backend/RewardAppOfferService.h"

#include "kit/backend/ApiUtil.h"
#include "platform/AndroidDevice.h"

namespace kit {

void RewardAppOfferService::OpenOfferUrl(const std::string&) { platform::AndroidDevice::OpenUrl(ApiUtil::GetClaimOfferUrl()); }

}  // namespace kit
