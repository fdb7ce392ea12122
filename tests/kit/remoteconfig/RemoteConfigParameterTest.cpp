#include <gtest/gtest.h>

#include <limits>

#include <fmt/format.h>

#include "kit/KitServicesTest.h"
#include "kit/remoteconfig/RemoteConfigData.h"
#include "kit/remoteconfig/RemoteConfigParameter.h"
#include "platform/RemoteConfig.h"

namespace {

using kit::RemoteConfigParameter;
using platform::RemoteConfig;

class RemoteConfigParameterTest : public test::KitServicesTest {
protected:
    void Remote(const std::string& key, std::string text) { RemoteConfig::SetRemoteValue(key, RemoteConfig::Value(std::move(text))); }
    bool Failed(const std::string& key) {
        return logs().Contains("Failed to get Remote Config value for key '" + key + "'", engine::LogType::Error);
    }
};

enum class Mode { A = 1, B = 2 };

TEST_F(RemoteConfigParameterTest, RawRemoteTextsByType) {
    // Each row: the remote text (none for no value), then what each kind reads; "!" marks the
    // default read with the error line.
    RemoteConfigParameter<bool> flag("flag", true);
    RemoteConfigParameter<int32_t> whole("whole", 7);
    RemoteConfigParameter<int64_t> wide("wide", 7);
    RemoteConfigParameter<uint8_t> byte("byte", 7);
    RemoteConfigParameter<double> real("real", 0.5);
    RemoteConfigParameter<std::string> text("text", "dflt");
    RemoteConfigParameter<Mode> mode("mode", Mode::A);
    struct Row {
        const char* remote;  // nullptr: no remote value
        const char* flag;
        const char* whole;
        const char* wide;
        const char* byte;
        const char* real;
        const char* text;
        const char* mode;
    };
    const Row rows[] = {
        {nullptr, "1", "7", "7", "7", "0.5", "dflt", "1"},
        {"", "1", "7", "7", "7", "0.5", "dflt", "1"},
        {"Yes", "1", "!", "!", "!", "!", "Yes", "!"},
        {"oFF", "0", "!", "!", "!", "!", "oFF", "!"},
        {"maybe", "!", "!", "!", "!", "!", "maybe", "!"},
        {"42", "!", "42", "42", "42", "42", "42", "42"},
        {"0", "0", "0", "0", "0", "0", "0", "0"},
        {"2.5", "!", "!", "!", "!", "2.5", "2.5", "!"},
        {"3000000000", "!", "!", "3000000000", "!", "3000000000", "3000000000", "!"},
        {"-1", "!", "-1", "-1", "!", "-1", "-1", "-1"},
        {"300", "!", "300", "300", "!", "300", "300", "300"},
    };
    auto read = [&](auto& p, const char* expected, const char* key, auto show) {
        logs().Clear();
        std::string got = show(p.Value());
        bool failed = Failed(key);
        if (std::string(expected) == "!") {
            EXPECT_TRUE(failed) << key;
            EXPECT_EQ(got, show(p.DefaultValue())) << key;
        } else {
            EXPECT_FALSE(failed) << key;
            EXPECT_EQ(got, expected) << key;
        }
    };
    auto num = [](auto v) { return fmt::format("{}", v); };
    auto asInt = [](auto v) { return std::to_string(static_cast<int64_t>(v)); };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.remote ? r.remote : "(none)");
        for (const char* k : {"flag", "whole", "wide", "byte", "real", "text", "mode"}) {
            if (r.remote) Remote(k, r.remote);
            else RemoteConfig::ClearRemoteValue(k);
        }
        read(flag, r.flag, "flag", [](bool b) { return std::string(b ? "1" : "0"); });
        read(whole, r.whole, "whole", num);
        read(wide, r.wide, "wide", num);
        read(byte, r.byte, "byte", asInt);
        read(real, r.real, "real", num);
        read(text, r.text, "text", [](const std::string& s) { return s; });
        read(mode, r.mode, "mode", asInt);
    }
}

TEST_F(RemoteConfigParameterTest, JsonRecordsFillWhatTheyHoldAndFallBackOnNullBlankOrBadText) {
    const auto& p = kit::RemoteConfigData::AdRevenueEventConfig();
    EXPECT_EQ(std::get<std::string>(p.FirebaseDefaultValue()), R"({"admob":true,"admobBackfill":true,"max":true})");
    struct Case {
        const char* remote;
        kit::AdRevenueEventConfig expected;
        bool error;
    };
    const Case cases[] = {
        {R"({"max": false})", {true, true, false}, false},
        {R"({"admob": false, "unknown": 3})", {false, true, true}, false},
        {"null", {}, false},
        {"   ", {}, false},
        {"{not json", {}, true},
        {R"({"max": "no"})", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        logs().Clear();
        Remote("ad_revenue_event_config", c.remote);
        EXPECT_EQ(p.Value(), c.expected);
        EXPECT_EQ(Failed("ad_revenue_event_config"), c.error);
    }
}

TEST_F(RemoteConfigParameterTest, UseDefaultNeverReadsTheSdkAndPairsTakeTheAndroidKey) {
    RemoteConfigParameter<int32_t> fixed("fixed", 3, true);
    Remote("fixed", "9");
    EXPECT_EQ(fixed.Value(), 3);
    RemoteConfigParameter<int32_t> pair(RemoteConfigParameter<int32_t>::Element{"k_android", 1}, RemoteConfigParameter<int32_t>::Element{"k_ios", 2});
    EXPECT_EQ(pair.Key(), "k_android");
    Remote("k_ios", "5");
    EXPECT_EQ(pair.Value(), 1);
}

TEST_F(RemoteConfigParameterTest, CatalogueRegistersTheKitsDefaultFirstAndShowsTheLastDeclaration) {
    RemoteConfigParameter<bool> gameSide("is_user_property_set", true);
    RemoteConfigParameter<int32_t> blank("", 1);
    kit::RemoteConfigData::AddPart("test", [&] {
        return std::vector<kit::RemoteConfigData::Entry>{{"Dup", &gameSide}, {"Blank", &blank}};
    });
    auto defaults = kit::RemoteConfigData::GetDefaultValues();
    auto find = [](const auto& map, const std::string& key) -> const kit::RemoteValue* {
        for (const auto& [k, v] : map)
            if (k == key) return &v;
        return nullptr;
    };
    ASSERT_NE(find(defaults, "is_user_property_set"), nullptr);
    EXPECT_EQ(std::get<bool>(*find(defaults, "is_user_property_set")), false);
    EXPECT_TRUE(logs().Contains("Duplicate Remote Config key found: is_user_property_set", engine::LogType::Warning));
    EXPECT_EQ(find(defaults, ""), nullptr);
    EXPECT_EQ(std::get<int64_t>(*find(defaults, "app_open_ad_safe_exist_interval_in_seconds")), 2);
    EXPECT_EQ(defaults.front().first, "is_user_property_set") << "the kit's part comes first";

    auto current = kit::RemoteConfigData::GetAllParameters();
    EXPECT_EQ(std::get<bool>(*find(current, "is_user_property_set")), true);
    kit::RemoteConfigData::AddPart("test", [] { return std::vector<kit::RemoteConfigData::Entry>{}; });
}

TEST(RemoteConfigDataTest, ListsFromCommaSeparatedText) {
    EXPECT_EQ(kit::RemoteConfigData::ParseIntList(" 1,x,3,,4 "), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_TRUE(kit::RemoteConfigData::ParseIntList("").empty());
    EXPECT_EQ(kit::RemoteConfigData::ParseStringList("a, ,b,"), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
