// The mediation factory, the ad settings' Android values and the ad-service configuration's
// applier.
#include <gtest/gtest.h>

#include "kit/KitServicesTest.h"
#include "kit/ads/AdMediationFactory.h"
#include "kit/ads/IZelvoAdServiceConfigApplier.h"
#include "kit/ads/ZelvoAdServiceConfig.h"
#include "kit/ads/ZelvoAdSettings.h"
#include "kit/qa/SecretMask.h"


namespace {

using kit::AbstractAdMediation;
using kit::AdMediationFactory;
using kit::MediationType;
using kit::ZelvoAdSettings;

// Checks how the ad configuration is chosen and read: which mediation the factory hands out, what
// the ad settings answer for the Android ids, and when an applier fills the ad-service
// configuration. The factory tests register two fakes that differ only by name and compare what
// GetAdManager returns. The settings tests need no engine fixture and work on plain local objects.
// The factory and the configuration keep static state, so their fixtures restore or reset it after
// each test.
class FakeMediation : public AbstractAdMediation {
public:
    explicit FakeMediation(std::string name) : name_(std::move(name)) {}
    bool IsInterstitialAdReady() const override { return false; }
    bool IsRewardedAdReady() const override { return false; }
    void Init(std::shared_ptr<const kit::ZelvoAdSettings>, BannerPosition, std::optional<engine::Color>, BoolGetter, BoolGetter,
              BoolGetter, BoolGetter, IntGetter, BoolAction, bool) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    engine::Task<bool> ShowInterstitialAsync() override { co_return false; }
    // Answers within the call, so a caller must pass a callable cb: an empty std::function would
    // throw.
    void ShowInterstitial(std::function<void(bool)> cb) override { cb(false); }
    engine::Task<bool> ShowRewardedAdAsync() override { co_return false; }
    void ShowRewardedAd(std::function<void(bool)> cb) override { cb(false); }
    // The only thing that tells the two fakes apart when the factory's choice is checked.
    std::string Name() const override { return name_; }

private:
    std::string name_;
};

class AdMediationFactoryTest : public test::KitServicesTest {
protected:
    void SetUp() override {
        KitServicesTest::SetUp();
        // The registered getters are saved before they are replaced, because the registrations are
        // static and outlive the test.
        savedMax_ = AdMediationFactory::Registered(MediationType::MaxAndAdmob);
        savedAdmob_ = AdMediationFactory::Registered(MediationType::AdmobMediation);
        // The getter captures the fixture and returns a reference to its member, so it must be
        // unregistered before the fixture is destroyed.
        AdMediationFactory::Register(MediationType::MaxAndAdmob, [this]() -> AbstractAdMediation& { return max_; });
        AdMediationFactory::Register(MediationType::AdmobMediation, [this]() -> AbstractAdMediation& { return admob_; });
        // Forgets a mediation chosen earlier but keeps the registrations, so the next GetAdManager
        // call picks one of the fakes.
        AdMediationFactory::ResetForTests();
    }
    void TearDown() override {
        AdMediationFactory::Register(MediationType::MaxAndAdmob, savedMax_);
        AdMediationFactory::Register(MediationType::AdmobMediation, savedAdmob_);
        // Drops the choice as well, or the factory would go on pointing at a fake that dies with
        // this fixture.
        AdMediationFactory::ResetForTests();
        KitServicesTest::TearDown();
    }
    static std::shared_ptr<ZelvoAdSettings> Settings(MediationType type) {
        auto s = std::make_shared<ZelvoAdSettings>();
        s->_androidMediation = type;
        return s;
    }
    FakeMediation max_{"max"}, admob_{"admob"};
    AdMediationFactory::InstanceGetter savedMax_, savedAdmob_;
};

TEST_F(AdMediationFactoryTest, EveryTypeButAdmobOnlyTakesTheMaxFirstMediation) {
    for (auto [type, expected] : {std::pair{MediationType::MaxAndAdmob, "max"}, {MediationType::CloudXMaxAdmobMediation, "max"},
                                  {MediationType::AdmobMediation, "admob"}}) {
        // The factory keeps its first choice, so without the reset the later types would get the
        // answer of the first.
        AdMediationFactory::ResetForTests();
        AbstractAdMediation* m = AdMediationFactory::GetAdManager(Settings(type));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Name(), expected) << int(type);
    }
}

TEST_F(AdMediationFactoryTest, TheFirstChoiceIsKeptAndAbsentSettingsFixNothing) {
    
    // Null settings are logged and give null, but they do not count as a choice: the AdMob
    // settings below can still decide.
    EXPECT_EQ(AdMediationFactory::GetAdManager(nullptr), nullptr);
    EXPECT_TRUE(logs().Contains("ZelvoAdSettings cannot be null!"));
    EXPECT_EQ(AdMediationFactory::GetAdManager(Settings(MediationType::AdmobMediation)), &admob_);
    // The type in the settings no longer matters once a mediation is chosen, and neither do
    // missing settings.
    EXPECT_EQ(AdMediationFactory::GetAdManager(Settings(MediationType::MaxAndAdmob)), &admob_);
    EXPECT_EQ(AdMediationFactory::GetAdManager(nullptr), &admob_);
}

TEST(ZelvoAdSettingsTest, AdMobTestModeAnswersTheTestIdsWhateverIsStored) {
    ZelvoAdSettings s;
    s._adMobAndroidMainBannerAdUnitId = " main-banner ";
    s._adMobAndroidBackfillRewardedAdUnitIds = std::vector<std::string>{"r1", "r2"};
    // The stored id is trimmed when it is read.
    EXPECT_EQ(s.AdMobPreloadBannerAdUnitId(), "main-banner");
    s._isAdMobTestModeActive = true;
    EXPECT_EQ(s.AdMobPreloadBannerAdUnitId(), ZelvoAdSettings::AdMobBannerAdTestID);
    EXPECT_EQ(s.AdMobBackfillBannerAdUnitId(), ZelvoAdSettings::AdMobBannerAdTestID);
    EXPECT_EQ(s.AdMobPreloadInterstitialAdUnitId(), ZelvoAdSettings::AdMobInterstitialAdTestID);
    EXPECT_EQ(s.AdMobBackfillInterstitialAdUnitId(), ZelvoAdSettings::AdMobInterstitialAdTestID);
    EXPECT_EQ(s.AdMobPreloadRewardedAdUnitId(), ZelvoAdSettings::AdMobRewardedAdTestID);
    EXPECT_EQ(s.AdMobAppOpenAdUnitId(), ZelvoAdSettings::AdMobAppOpenAdTestID);
    // The two stored ids shrink to a single test id, so the length of the stored list does not
    // show in test mode.
    EXPECT_EQ(s.AdMobBackfillRewardedAdUnitIds(), std::vector<std::string>{ZelvoAdSettings::AdMobRewardedAdTestID});
}

TEST(ZelvoAdSettingsTest, TheBackfillRewardedListDropsBlanksAndKeepsOrderAndDuplicates) {
    ZelvoAdSettings s;
    EXPECT_TRUE(s.AdMobBackfillRewardedAdUnitIds().empty());
    ZelvoAdSettings t;
    // The entries are trimmed before blanks are dropped, so "   " goes too. The second "a" stays,
    // because the list gives an order of tries and is not a set.
    t._adMobAndroidBackfillRewardedAdUnitIds = std::vector<std::string>{"  a ", "", "   ", "b", "a"};
    EXPECT_EQ(t.AdMobBackfillRewardedAdUnitIds(), (std::vector<std::string>{"a", "b", "a"}));
}

TEST(ZelvoAdSettingsTest, NeftaNeedsTheSwitchAndAllThreeValues) {
    ZelvoAdSettings s;
    s._isNeftaActive4Android = true;
    s._neftaAndroidAppId = "app";
    s._maxAndroidInterstitialAdUnitIdB = "ib";
    s._maxAndroidRewardedAdUnitIdB = "rb";
    EXPECT_TRUE(s.IsNeftaActive());
    // Pointers to members let one loop blank a single field at a time in a fresh copy, so each of
    // the three values is proved necessary on its own.
    for (std::string ZelvoAdSettings::*field : {&ZelvoAdSettings::_neftaAndroidAppId, &ZelvoAdSettings::_maxAndroidInterstitialAdUnitIdB,
                                                &ZelvoAdSettings::_maxAndroidRewardedAdUnitIdB}) {
        ZelvoAdSettings t = s;
        t.*field = "";
        EXPECT_FALSE(t.IsNeftaActive());
    }
    // All three values are still set here, so only the switch can turn the answer.
    s._isNeftaActive4Android = false;
    EXPECT_FALSE(s.IsNeftaActive());
}

TEST(ZelvoAdSettingsTest, MaskedIdsKeepOnlyTheirTail) {
    EXPECT_EQ(kit::SecretMask::Id("ca-app-pub-1234/5678"), "****5678");
    // Ids of five and eight characters show no tail, since four visible characters would give away
    // half or more of them.
    EXPECT_EQ(kit::SecretMask::Id("short"), "****");
    EXPECT_EQ(kit::SecretMask::Id("12345678"), "****");
    // An empty id stays empty, so a dump can tell an unset id from a hidden one.
    EXPECT_EQ(kit::SecretMask::Id(""), "");
}

TEST(ZelvoAdSettingsTest, TheDebugDumpShowsNoIdOrKeyInTheClear) {
    ZelvoAdSettings s;
    s._maxAndroidBannerAdUnitId = "max-banner-unit-0001";
    s._neftaAndroidAppId = "nefta-app-id-0002";
    s._cloudXAndroidAppKEY = "cloudx-app-key-secret-0003";
    s._amazonAndroidAppId = "amazon-app-0004";
    s._adMobAndroidBackfillRewardedAdUnitIds = std::vector<std::string>{"ca-app-pub-9/rewarded-0005", "ca-app-pub-9/rewarded-0006"};
    s._androidMediation = kit::MediationType::CloudXMaxAdmobMediation;
    const std::string dump = s.DebugDump();
    // These texts leave out the last four characters where the masked form shows them, apart from
    // "rewarded-0005", which checks that the tail never appears with its prefix.
    for (const char* secret : {"max-banner-unit", "nefta-app-id", "cloudx-app-key-secret", "amazon-app", "rewarded-0005"})
        EXPECT_EQ(dump.find(secret), std::string::npos) << secret;
    EXPECT_NE(dump.find("  MaxBannerAdUnitId: ****0001\n"), std::string::npos);
    EXPECT_NE(dump.find("  CloudXAppKey: ****0003"), std::string::npos);
    // Each list entry is masked by itself, so the number of ids stays readable.
    EXPECT_NE(dump.find("  AdMobBackfillRewardedAdUnitIds: [****0005, ****0006]"), std::string::npos);
    EXPECT_NE(dump.find("  AndroidMediation: CloudXMaxAdmobMediation"), std::string::npos);
    EXPECT_NE(dump.find("  IsUseMax: True"), std::string::npos);
}

class CountingApplier : public kit::IZelvoAdServiceConfigApplier {
public:
    void Apply(kit::ZelvoAdServiceConfig& config) override {
        ++applied;
        // Gives the configuration a visible mark, so a test can tell that the applier reached this
        // object and was not merely called.
        config.interstitialShowIntervalGetter = [] { return 60; };
    }
    int applied = 0;
};

class ZelvoAdServiceConfigTest : public test::KitServicesTest {
protected:
    void TearDown() override {
        // The instance and the registered applier are static. A leftover instance would break the
        // test that expects none before CreateInstance.
        kit::ZelvoAdServiceConfig::ResetForTests();
        KitServicesTest::TearDown();
    }
};

TEST_F(ZelvoAdServiceConfigTest, AnApplierIsAppliedAtCreationAndAgainWhenRegisteredAgain) {
    auto applier = std::make_shared<CountingApplier>();
    // With no instance yet, the applier is only remembered: it has not run and no configuration
    // has been created.
    kit::ZelvoAdServiceConfig::Configure(applier);
    EXPECT_EQ(applier->applied, 0);
    EXPECT_EQ(kit::ZelvoAdServiceConfig::Instance(), nullptr);
    kit::ZelvoAdServiceConfig& config = kit::ZelvoAdServiceConfig::CreateInstance();
    // A second CreateInstance returns the same object and does not run the applier again, so the
    // count stays at 1.
    EXPECT_EQ(&kit::ZelvoAdServiceConfig::CreateInstance(), &config);
    EXPECT_EQ(applier->applied, 1);
    EXPECT_EQ(config.interstitialShowIntervalGetter(), 60);
    // With an instance present the applier runs at once on that same object, so references taken
    // earlier stay valid and see the new values.
    kit::ZelvoAdServiceConfig::Configure(applier);
    EXPECT_EQ(applier->applied, 2);
    EXPECT_EQ(kit::ZelvoAdServiceConfig::Instance(), &config);
}

TEST_F(ZelvoAdServiceConfigTest, TheKitDefaultsLeaveTheGameRulesOpen) {
    kit::ZelvoAdServiceConfig& config = kit::ZelvoAdServiceConfig::CreateInstance();
    EXPECT_EQ(config.bannerPosition, AbstractAdMediation::BannerPosition::BottomCenter);
    EXPECT_EQ(config.bannerBackgroundColor, engine::Color(1, 1, 1, 0));
    // Tests whether the getter is empty, not what it returns. These two have no default, so code
    // must check them before calling, while the getters called below come with one.
    EXPECT_FALSE(config.shouldLoadInterstitialGetter);
    EXPECT_FALSE(config.interstitialShowIntervalGetter);
    EXPECT_EQ(config.AdBlockerDeviceJsonGetter(), "");
    EXPECT_FALSE(config.AppOpenAdShouldShowGetter());
    EXPECT_EQ(config.AppOpenAdOnResumeShowIntervalInSecondGetter(), 2);
}

}  // namespace
