// Copies of requests without advertising ids, and the social login page's address.
#include <gtest/gtest.h>

#include "api/CustomJsonCodec.h"
#include "kit/backend/AdIdExtensions.h"
#include "kit/backend/Idp.h"

namespace {

TEST(AdIdExtensions, CopiesLeaveTheAdIdsOutAndTheOriginalAlone) {
    using api::authserver::model::UserRegistrationRequest;
    auto registration = std::make_shared<UserRegistrationRequest>("b", "m", "14", "d", "gaid", UserRegistrationRequest::PlatformEnum::ANDROID,
                                                                  "idfv");
    auto bare = kit::AdIdExtensions::WithoutAdIds(std::shared_ptr<const UserRegistrationRequest>(registration));
    // The whole text is compared, so the ids have to be missing as members, not present as null or
    // empty strings.
    EXPECT_EQ(api::CustomJsonCodec::Serialize(bare), R"({"platform":"ANDROID","brand":"b","model":"m","osVersion":"14","deviceId":"d"})");
    // The copy must be a separate object: the caller's request keeps both ids.
    EXPECT_EQ(registration->VendorAdId, "gaid");
    EXPECT_EQ(registration->Idfv, "idfv");

    auto session = std::make_shared<const api::gameapi::model::SessionCreateRequest>("d", std::make_shared<api::JsonObject>(), "i", "v",
                                                                                      0, "1.0");
    auto copy = kit::AdIdExtensions::WithoutAdIds(session);
    // Fails if either field still holds a value.
    EXPECT_FALSE(copy->Idfv || copy->VendorId);
    EXPECT_EQ(session->VendorId, "v");
    auto progress = std::make_shared<const api::levelapi::model::ProgressLogRequest>(3);
    // This request is built without an ad id, so copying one that has nothing to remove must work
    // too.
    EXPECT_FALSE(kit::AdIdExtensions::WithoutAdIds(progress)->VendorAdId);
    // A null request is refused with an exception instead of coming back as a null copy.
    EXPECT_THROW(kit::AdIdExtensions::WithoutAdIds(std::shared_ptr<const api::levelapi::model::ProgressLogRequest>()),
                 std::invalid_argument);
}

TEST(Idp, TheSocialLoginAddressNamesTheProviderOnlyWhenGiven) {
    // With the user id alone the schema falls back to zelvo and no kc_idp_hint is added. The
    // provider goes in by address, so leaving it out is a valid call.
    EXPECT_EQ(kit::Idp::GetSocialLoginUrl("u1"), kit::Idp::UserApiBaseAddress + "/v3/users/social-login/u1?schema=zelvo");
    EXPECT_EQ(kit::Idp::GetSocialLoginUrl("u1", "game", &kit::Idp::Apple),
              kit::Idp::UserApiBaseAddress + "/v3/users/social-login/u1?schema=game&kc_idp_hint=apple");
}

}  // namespace
