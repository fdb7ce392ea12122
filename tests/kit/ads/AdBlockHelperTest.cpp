// Ad blocking by device model and memory from the two remote lists.
#include <gtest/gtest.h>

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "kit/KitServicesTest.h"
#include "kit/ads/AdBlockHelper.h"
#include "kit/qa/LogDeliveryService.h"

namespace {

using kit::AdBlockHelper;

// Checks which ad types AdBlockHelper blocks on a simulated device, given one remote list keyed by
// device model and one keyed by memory range. Lists() sets both texts and hands the helper getters
// that read them, plus a sink that collects event names. IsAdTypeBlocked then answers from those
// lists, and its reports go to the QA log, which Recorded() reads. The helper keeps a list it has
// read, so tests that try several lists reset it before each one.
class AdBlockHelperTest : public test::KitServicesTest {
protected:
    void SetUp() override {
        KitServicesTest::SetUp();
        AdBlockHelper::ResetForTests();
        // The lists in the tests are written against this model and 3072 MB.
        engine::SystemInfo::setDeviceModel("Pixel 7");
        engine::SystemInfo::setSystemMemorySize(3072);
    }
    void TearDown() override {
        AdBlockHelper::ResetForTests();
        KitServicesTest::TearDown();
    }
    void Lists(std::string device, std::string ram) {
        device_ = std::move(device);
        ram_ = std::move(ram);
        // The getters read the members at each call instead of copying the texts, so a test can
        // change device_ later without another Init.
        AdBlockHelper::Init([this] { return device_; }, [this] { return ram_; },
                            [this](const std::string& name, const std::vector<kit::EventParameter>& p) { events_.push_back(name); });
    }
    // Turns on the QA log, which the tests that count reports read from.
    static void QaOn() {
        kit::LogDeliveryService::InitializeOnLoad();
        kit::LogDeliveryService::Instance().SetLoggingEnabled(true);
    }
    // The QA messages recorded so far of the type (taken out of the buffer).
    std::vector<std::shared_ptr<const kit::LogMessage>> Recorded(std::string_view type) {
        // Taking messages out changes the buffer, but Buffer() gives only const access, hence the
        // cast. What is taken is kept in taken_, so a second call for the same or another type
        // still sees the earlier messages.
        for (auto& m : const_cast<kit::LogBuffer&>(kit::LogDeliveryService::Instance().Buffer()).GetAndClearSessionMessages())
            taken_.push_back(m);
        std::vector<std::shared_ptr<const kit::LogMessage>> out;
        for (auto& m : taken_)
            if (m->LogType == type) out.push_back(m);
        return out;
    }
    size_t Count(std::string_view type) { return Recorded(type).size(); }
    std::vector<std::shared_ptr<const kit::LogMessage>> taken_;
    std::string device_, ram_;
    std::vector<std::string> events_;
};

TEST_F(AdBlockHelperTest, NothingIsBlockedBeforeInitOrWithEmptyLists) {
    EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "all"));
    Lists("", "");
    EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "all"));
    // The index picks one of several units of a type, here the second rewarded one.
    EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("applovin", "rewarded", 2));
}

TEST_F(AdBlockHelperTest, DeviceModelsAreComparedWholeAndWithCase) {
    // The cases show that a list is split at commas and trimmed, and that network and type ignore
    // case while the model does not. An "all" entry covers a question about any single type asked
    // here, but an "inter" entry does not answer a question about "all".
    struct Case {
        const char* list;
        const char* network;
        const char* type;
        bool blocked;
    } cases[] = {
        {R"({"Admob":{"all":"Galaxy, Pixel 7 "}})", "admob", "all", true},
        {R"({"Admob":{"all":"Pixel 7"}})", "ADMOB", "rewarded", true},
        {R"({"admob":{"ALL":"Pixel 7"}})", "admob", "banner", true},
        {R"({"Admob":{"all":"pixel 7"}})", "admob", "all", false},
        {R"({"Admob":{"all":"Pixel"}})", "admob", "all", false},
        {R"({"Admob":{"inter":"Pixel 7"}})", "admob", "inter", true},
        {R"({"Admob":{"inter":"Pixel 7"}})", "admob", "rewarded", false},
        {R"({"Admob":{"inter":"Pixel 7"}})", "admob", "all", false},
        {R"({"Applovin":{"all":"Pixel 7"}})", "admob", "all", false},
        {R"({"Admob":{"all":"Pixel 7"}})", "unknownnet", "all", false},
    };
    for (const Case& c : cases) {
        // Without the reset the list of the first case would be kept and would answer for all the
        // others.
        AdBlockHelper::ResetForTests();
        Lists(c.list, "");
        EXPECT_EQ(AdBlockHelper::IsAdTypeBlocked(c.network, c.type), c.blocked) << c.list << " " << c.network << " " << c.type;
    }
}

TEST_F(AdBlockHelperTest, MemoryRangesIncludeBothEndsAndIndexedKeysNeedTheirIndex) {
    // With 3072 MB, "2048-4096" matches, "3073-4096" misses by one and "3072 - 3072" matches with
    // both ends equal. An entry without exactly two numbers is skipped and blocks nothing. A key
    // such as rewarded_2 matches only index 2, not 0 or 1, while "all" inside a type needs no
    // index.
    struct Case {
        const char* list;
        const char* type;
        int index;
        bool blocked;
    } cases[] = {
        {R"({"Admob":{"all":["2048-4096"]}})", "all", 0, true},
        {R"({"Admob":{"all":["3073-4096"]}})", "all", 0, false},
        {R"({"Admob":{"all":[" 3072 - 3072 "]}})", "all", 0, true},
        {R"({"Admob":{"all":["-4096", "2048-", "1-2-5000", "x-4096", ""]}})", "all", 0, false},
        {R"({"Admob":{"banner":["2048-4096"]}})", "BaNnEr", 0, true},
        {R"({"Admob":{"banner":["2048-4096"]}})", "inter", 0, false},
        {R"({"Admob":{"inter":{"all":["2048-4096"]}}})", "INTER", 0, true},
        {R"({"Admob":{"rewarded":{"rewarded_2":["2048-4096"]}}})", "rewarded", 2, true},
        {R"({"Admob":{"rewarded":{"rewarded_1":["2048-4096"]}}})", "rewarded", 2, false},
        {R"({"Admob":{"rewarded":{"rewarded_2":["2048-4096"]}}})", "rewarded", 0, false},
        {R"({"Admob":{"rewarded":{}}})", "rewarded", 1, false},
    };
    for (const Case& c : cases) {
        AdBlockHelper::ResetForTests();
        Lists("", c.list);
        EXPECT_EQ(AdBlockHelper::IsAdTypeBlocked("admob", c.type, c.index), c.blocked) << c.list << " " << c.type << " " << c.index;
    }
}

TEST_F(AdBlockHelperTest, AListIsTakenOnceItArrivesAndKeptForTheRun) {
    Lists("", "");
    EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "all"));
    // The empty text before this did not count as a list, so the helper asks again and takes this
    // one.
    device_ = R"({"Admob":{"all":"Pixel 7"}})";
    EXPECT_TRUE(AdBlockHelper::IsAdTypeBlocked("admob", "all"));
    // Too late to matter: a list has been taken, so the device stays blocked although its model is
    // no longer named.
    device_ = R"({"Admob":{"all":"Galaxy"}})";
    EXPECT_TRUE(AdBlockHelper::IsAdTypeBlocked("admob", "all"));
}

TEST_F(AdBlockHelperTest, BlocksAreReportedOncePerKeyWithTheReason) {
    QaOn();
    Lists(R"({"Admob":{"all":"Pixel 7"}})", R"({"Admob":{"all":["3000-4000"]}})");
    EXPECT_TRUE(AdBlockHelper::IsAdTypeBlocked("admob", "inter"));
    EXPECT_TRUE(AdBlockHelper::IsAdTypeBlocked("admob", "inter"));
    EXPECT_TRUE(AdBlockHelper::IsAdTypeBlocked("admob", "rewarded", 1));
    // Three blocked questions but two reports: the repeated "inter" adds none, while "rewarded" is
    // a key of its own.
    EXPECT_EQ(Count("AD_BLOCKED"), 2u);
    // The model is in the first list and 3072 lies within 3000-4000, so both reasons are joined
    // with a plus sign.
    EXPECT_EQ(Recorded("AD_BLOCKED")[0]->Description(), "admob inter blocked on this device (device_model+ram): model=Pixel 7 ram=3072MB");
}

TEST_F(AdBlockHelperTest, AnUnreadableListBlocksNothingAndIsReportedOnce) {
    QaOn();
    // The faults sit at different depths: broken syntax, a number in place of the models, a text
    // in place of a network's entries and an array as the root. None of them may throw out of the
    // question.
    for (const char* bad : {"{not json", R"({"Admob":{"all":5}})", R"({"Admob":"x"})", "[1,2]"}) {
        AdBlockHelper::ResetForTests();
        Lists(bad, "");
        EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "all")) << bad;
        EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "all")) << bad;
    }
    // Eight questions over four lists leave one report, so the reset between the lists does not
    // bring another.
    EXPECT_EQ(Count("AD_BLOCK_CONFIG_ERROR"), 1u);
    EXPECT_TRUE(logs().Contains("AdBlockHelper"));
}

TEST_F(AdBlockHelperTest, TheDeviceReportIsSentOncePerInstall) {
    // There is no event sink before Init. This call must not set the stored mark either, or the
    // report after Init would never be sent.
    AdBlockHelper::LogDeviceModelIfNotLoggedBefore();
    EXPECT_TRUE(events_.empty());
    Lists("", "");
    AdBlockHelper::LogDeviceModelIfNotLoggedBefore();
    AdBlockHelper::LogDeviceModelIfNotLoggedBefore();
    EXPECT_EQ(events_, std::vector<std::string>{"c_deviceModel"});
    // The mark is kept in PlayerPrefs, which outlive the process, so later launches stay silent
    // too.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdBlockHelper::LoggedDeviceModelKey), 1);
    EXPECT_TRUE(logs().Contains("c_deviceModel : deviceModel: 'Pixel 7' deviceRam: '3072'"));
}

}  // namespace
