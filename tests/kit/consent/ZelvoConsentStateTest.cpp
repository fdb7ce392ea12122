/*
 * Checks how consent values stored on the device turn into answers for analytics and ads, and how
 * GPP strings turn into a US opt-out. Table tests write TCF keys or an SDK status and read a
 * snapshot back, while the GPP tests build their strings bit by bit and call the parser directly.
 * The last test publishes snapshots to subscribers. Preferences and SDK status are shared by the
 * whole process, so the table test resets both before each row.
 */
#include <gtest/gtest.h>

#include "kit/consent/GppStrings.h"
#include "kit/KitServicesTest.h"
#include "kit/consent/GppUsPrivacy.h"
#include "kit/consent/ZelvoConsentState.h"
#include "platform/AndroidSharedPreferences.h"
#include "platform/ConsentInformation.h"

namespace {

using kit::GppUsPrivacy;
using kit::ZelvoConsentState;
using Prefs = platform::AndroidSharedPreferences;
using Status = platform::ConsentInformation::ConsentStatus;

using namespace test::gpp;

class ZelvoConsentStateTest : public test::KitServicesTest {};

TEST_F(ZelvoConsentStateTest, StoredValuesGiveTheSnapshotAnswers) {
    // Vendor n is the nth character, counted from 1, so 754 zeros and a 1 grant vendor 755 and no
    // other.
    const std::string vendor755 = std::string(754, '0') + "1";
    // An empty optional means that the answer is unknown, which the checks keep apart from a plain
    // false.
    struct Case {
        const char* name;
        std::function<void()> store;
        std::optional<bool> gdpr;
        bool analytics, adStorage, adUserData, adPersonalization;
        std::optional<bool> appLovin;
    };
    const Case cases[] = {
        {"nothing stored", [] {}, std::nullopt, false, false, false, false, std::nullopt},
        {"applies as text", [] { Prefs::PutString("IABTCF_gdprApplies", "1"); }, true, false, false, false, false, false},
        {"2 asks the SDK: required",
         [] {
             // 2 is neither yes nor no, so the SDK's status decides, and Required counts as GDPR
             // applying.
             Prefs::PutInt("IABTCF_gdprApplies", 2);
             platform::ConsentInformation::SetConsentStatus(Status::Required);
         },
         true, false, false, false, false, false},
        {"not required", [] { platform::ConsentInformation::SetConsentStatus(Status::NotRequired); }, false, true, true, true, true,
         std::nullopt},
        {"obtained without a TC string", [] { platform::ConsentInformation::SetConsentStatus(Status::Obtained); }, false, true, true,
         true, true, std::nullopt},
        {"SDK status fails", [] { platform::ConsentInformation::SetFailure("no SDK"); }, std::nullopt, false, false, false, false,
         std::nullopt},
        {"purposes without vendor 755",
         [] {
             // All ten purposes are granted but the 800 vendor characters are zeros: analytics
             // stays allowed, since it depends on purposes alone, while the three ad answers need
             // vendor 755 as well.
             Prefs::PutInt("IABTCF_gdprApplies", 1);
             Prefs::PutString("IABTCF_PurposeConsents", "1111111111");
             Prefs::PutString("IABTCF_VendorConsents", std::string(800, '0'));
         },
         true, true, false, false, false, false},
        {"everything granted",
         [&] {
             Prefs::PutInt("IABTCF_gdprApplies", 1);
             Prefs::PutString("IABTCF_PurposeConsents", "1111111111");
             Prefs::PutString("IABTCF_VendorConsents", vendor755);
             // The ids stand between the tildes, separated by dots. 1301 is among them, which
             // turns the AppLovin answer from false to true.
             Prefs::PutString("IABTCF_AddtlConsent", "2~1.1301~dv.3");
         },
         true, true, true, true, true, true},
        {"purpose 7 missing",
         [&] {
             Prefs::PutInt("IABTCF_gdprApplies", 1);
             // The seventh character is the 0. It takes away ad user data only; ad storage and
             // personalization stay allowed.
             Prefs::PutString("IABTCF_PurposeConsents", "1111110111");
             Prefs::PutString("IABTCF_VendorConsents", vendor755);
         },
         true, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without both resets a row would see the keys or the SDK failure left by the row before
        // it.
        Prefs::ResetForTests();
        platform::ConsentInformation::ResetForTests();
        c.store();
        ZelvoConsentState::Snapshot s = ZelvoConsentState::ReadFromDevice();
        EXPECT_EQ(s.GdprApplies, c.gdpr);
        EXPECT_EQ(s.AnalyticsAllowed(), c.analytics);
        EXPECT_EQ(s.AdStorageAllowed(), c.adStorage);
        EXPECT_EQ(s.AdUserDataAllowed(), c.adUserData);
        EXPECT_EQ(s.AdPersonalizationAllowed(), c.adPersonalization);
        EXPECT_EQ(s.AppLovinHasUserConsent(), c.appLovin);
    }
}

TEST_F(ZelvoConsentStateTest, AdditionalConsentAndBitTests) {
    // Builds a snapshot straight from its texts, with GDPR applying, so these checks need nothing
    // stored on the device.
    auto with = [](std::string ac, std::string purposes = "") {
        return ZelvoConsentState::Snapshot(true, "", std::move(purposes), "", std::move(ac), "", "");
    };
    EXPECT_TRUE(with("2~1.1301~dv.3").HasAdditionalConsent(1301));
    // 11301 ends in 1301, so a plain text search would wrongly match; ids are compared whole.
    EXPECT_FALSE(with("2~11301").HasAdditionalConsent(1301));
    // Without the leading version and tilde the text is not taken as a list. The next line shows
    // that the second tilde may be missing.
    EXPECT_FALSE(with("1301").HasAdditionalConsent(1301));
    EXPECT_TRUE(with("2~1301").HasAdditionalConsent(1301));
    // Purposes count from 1. In a text of three characters, 4 lies past the end and 0 before the
    // start; both answer false instead of reading outside the text.
    auto s = with("", "101");
    EXPECT_TRUE(s.HasPurposeConsent(1));
    EXPECT_FALSE(s.HasPurposeConsent(2));
    EXPECT_TRUE(s.HasPurposeConsent(3));
    EXPECT_FALSE(s.HasPurposeConsent(4));
    EXPECT_FALSE(s.HasPurposeConsent(0));
}

TEST_F(ZelvoConsentStateTest, GppStringsGiveTheUsOptOut) {
    // The segments follow the header in the order of its ids, so with 2 and 7 listed the national
    // segment is the third part, behind a filler for section 2.
    const std::string h27 = Header({2, 7});
    const std::string any = Section({{0, 1}});
    struct Case {
        const char* name;
        std::string gpp;
        std::string sids;
        std::optional<bool> expected;
    };
    // In each two-bit field 1 means opted out, 2 means not opted out and 0 not applicable. One
    // opt-out is enough for true, as with {18, 2}, {22, 1}; fields that are all 0 give no value.
    // In the bad header the * is outside the alphabet, so the ids come from "2_8" and the second
    // segment is read as section 8. The short segment ends at bit 18, just where the national
    // fields begin.
    const Case cases[] = {
        {"national sale opted out", h27 + "~" + any + "~" + Section({{18, 1}}), "", true},
        {"national answered, no opt-out", h27 + "~" + any + "~" + Section({{18, 2}, {20, 2}, {22, 2}}), "", false},
        {"national all not applicable", h27 + "~" + any + "~" + Section({}), "", std::nullopt},
        {"targeted advertising opted out", h27 + "~" + any + "~" + Section({{18, 2}, {22, 1}}), "", true},
        {"one listed, three parts", Header({7}) + "~" + any + "~" + any, "", std::nullopt},
        {"bad header: ids from the SID text", "AB*C~" + any + "~" + Section({{12, 1}}), "2_8", true},
        {"SID text not numeric", "AB*C~" + any + "~" + any, "7_x", std::nullopt},
        {"California answered, no opt-out", Header({8}) + "~" + Section({{12, 2}}), "", false},
        {"national segment too short for its fields", Header({7}) + "~" + Section({{0, 1}}, 18), "", std::nullopt},
        {"Utah through the header", Header({11}) + "~" + Section({{16, 1}}), "", true},
        {"unknown section only", Header({2}) + "~" + any, "", std::nullopt},
        {"empty", "", "", std::nullopt},
        {"section with a dot suffix", Header({7}) + "~" + Section({{18, 1}}) + ".QA", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GppUsPrivacy::TryGetOptOut(c.gpp, c.sids), c.expected);
    }
}

TEST_F(ZelvoConsentStateTest, HeaderRangesAndBrokenFibonacciCodes) {
    Bits b;
    PutInt(b, 3, 6);
    PutInt(b, 1, 6);
    // This counts entries, not ids: two entries, a range and a single, give five ids.
    PutInt(b, 2, 12);
    b.push_back(true);  // a range 9..12
    // 9 is 8 + 1, written from the smallest weight up as 10001 and closed by an extra 1. The
    // second number is the range's length, so 3 makes it end at 12.
    PutFibonacci(b, 9);
    PutFibonacci(b, 3);
    b.push_back(false);  // then 15, offset 3 from 12
    PutFibonacci(b, 3);
    EXPECT_EQ(GppUsPrivacy::HeaderSectionIds(Encode(b)), (std::vector<int>{9, 10, 11, 12, 15}));

    Bits broken;
    PutInt(broken, 3, 6);
    PutInt(broken, 1, 6);
    PutInt(broken, 1, 12);
    broken.push_back(false);
    // The header takes 24 bits, the flag 1 and these 11, which makes 36, or six full characters.
    // No padding follows, and the reader runs out of bits before the code ends.
    for (int i = 0; i < 11; ++i) broken.push_back(i % 2 == 0);  // 1010... never two 1s in a row
    std::string gpp = Encode(broken) + "~" + Section({{18, 1}});
    // The segment holds an opt-out and the SID text names section 7, yet the answer is empty: a
    // header that breaks off inside a code does not fall back on the SID text, unlike the one with
    // a bad character in the table.
    EXPECT_EQ(GppUsPrivacy::TryGetOptOut(gpp, "7"), std::nullopt) << "a failure after a header gives no value";
}

TEST_F(ZelvoConsentStateTest, PublishingAnnouncesOnlyKnownAnswersAndSurvivesAThrowingHandler) {
    std::vector<std::string> seen;
    // Subscribed first, so its exception would keep the next handler from being called if
    // publishing let it through.
    ZelvoConsentState::Subscribe([](const ZelvoConsentState::Snapshot&) { throw std::runtime_error("subscriber broke"); });
    ZelvoConsentState::Subscribe([&](const ZelvoConsentState::Snapshot& s) { seen.push_back(s.ToString()); });
    EXPECT_EQ(ZelvoConsentState::Current().GdprApplies, std::nullopt);
    ZelvoConsentState::PublishFromDevice();
    EXPECT_FALSE(ZelvoConsentState::IsKnown());
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(logs().Contains("[ZelvoSdkCheck] Consent state: known=False reason=no_consent_on_device"));

    // A stored 0 means that GDPR does not apply. That is a known answer, so this publish reaches
    // the subscribers.
    Prefs::PutInt("IABTCF_gdprApplies", 0);
    // Held across the publish to show that a new snapshot replaces the current one instead of
    // changing it.
    auto old = ZelvoConsentState::CurrentPtr();
    ZelvoConsentState::PublishFromDevice();
    EXPECT_TRUE(ZelvoConsentState::IsKnown());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0],
              "gdprApplies=False purposes=- google=False applovin=False analytics=True adStorage=True adUserData=True "
              "adPersonalization=True usOptOut=n/a");
    EXPECT_TRUE(logs().Contains("subscriber broke", engine::LogType::Error));
    EXPECT_EQ(old->GdprApplies, std::nullopt) << "an old snapshot keeps its answers";

    int late = 0;
    ZelvoConsentState::Subscribe([&](const ZelvoConsentState::Snapshot&) { ++late; });
    EXPECT_EQ(late, 1) << "called at once once known";

    // A failed read still replaces the current snapshot with one that has no answer, but the
    // subscribers are not called, so the list keeps its single entry.
    Prefs::SetBridgeFailure("bridge down");
    ZelvoConsentState::PublishFromDevice();
    EXPECT_TRUE(logs().Contains("ZelvoConsentState could not read the TCF keys", engine::LogType::Error));
    EXPECT_TRUE(ZelvoConsentState::IsKnown()) << "stays known";
    EXPECT_EQ(ZelvoConsentState::Current().GdprApplies, std::nullopt);
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
