// Settings, their merge rules, the default exception factory and the small utilities.
#include <gtest/gtest.h>

#include <filesystem>

#include "api/ApiResponse.h"
#include "api/ClientUtils.h"
#include "api/Configuration.h"
#include "api/Errors.h"
#include "api/Multimap.h"
#include "api/TestClients.h"

using namespace api;
using apitest::NewerClient;
using apitest::OlderClient;

namespace {

using Config = Configuration<NewerClient>;

// Checks the four combinations of a set and an unset prefix and key.
TEST(Configuration, ApiKeyWithPrefix) {
  struct Case {
    // No value in prefix or key means that the setter isn't called at all, which differs from
    // setting an empty text.
    std::optional<std::string> prefix, key, expected;
  };
  // Prefix and key are joined with one blank, and the blank stays when the key is missing: "42"
  // alone gives "42 ". A key alone gets no blank, and with neither there is no value at all, not
  // an empty text.
  for (const auto& c : std::vector<Case>{{"42", std::nullopt, "42 "}, {"42", "k", "42 k"}, {std::nullopt, "k", "k"},
                                         {std::nullopt, std::nullopt, std::nullopt}}) {
    // A new object per row keeps a prefix or key of one row out of the next.
    Config config;
    if (c.prefix) config.AddApiKeyPrefix("X-GAME-ID", *c.prefix);
    if (c.key) config.AddApiKey("X-GAME-ID", *c.key);
    EXPECT_EQ(config.GetApiKeyWithPrefix("X-GAME-ID"), c.expected);
  }
}

// The first configuration supplies the defaults and the second overrides them, but not for every
// setting: the time-out and the servers follow rules of their own.
TEST(Configuration, MergeRules) {
  auto g = std::make_shared<Config>();
  g->DefaultHeaders().Set("A", "1");
  g->DefaultHeaders().Set("B", "2");
  g->AccessToken = "t";
  g->Timeout = std::chrono::seconds(5);
  auto c = std::make_shared<Config>();
  c->DefaultHeaders().Set("B", "3");
  // Set on the second configuration, the side that otherwise wins, to show below that even this
  // list is lost.
  std::vector<ServerDescription> other{apitest::Server("https://other.invalid")};
  c->SetServers(&other);
  auto merged = Config::MergeConfigurations(g, c);
  // A exists only in the first and is kept; B is in both, so the second's "3" replaces "2".
  EXPECT_EQ(merged->DefaultHeaders().Snapshot(), (ConcurrentTextMap::Entries{{"A", "1"}, {"B", "3"}}));
  EXPECT_EQ(merged->AccessToken, "t");
  // The second never set a time-out, yet its default of 100 seconds beats the first's explicit 5.
  // A time-out given only in the first is lost.
  EXPECT_EQ(merged->Timeout, std::chrono::seconds(100)) << "the time-out is always the second's";
  // The result has the client's built-in server, not other.invalid. A server list must be set
  // again on the merged object.
  EXPECT_EQ(merged->Servers().front().Url, "https://newer.backend.invalid") << "servers are not merged";
  // With nothing to merge, the same object comes back and not a copy, so a change to the result
  // changes g too. With two nulls it is the shared global instance.
  EXPECT_EQ(Config::MergeConfigurations(g, nullptr), g);
  EXPECT_EQ(Config::MergeConfigurations(nullptr, nullptr), GlobalConfiguration<NewerClient>::Instance());
  EXPECT_NE(GlobalConfiguration<NewerClient>::Instance().get(), nullptr);
}

TEST(Configuration, WritersWithRules) {
  Config config;
  // Empty text and no value both fall back to the default "o"; neither leaves the format blank.
  config.SetDateTimeFormat("");
  EXPECT_EQ(config.DateTimeFormat(), "o");
  config.SetDateTimeFormat(std::nullopt);
  EXPECT_EQ(config.DateTimeFormat(), "o");
  config.SetTempFolderPath(std::nullopt);
  EXPECT_EQ(config.TempFolderPath().back(), '/');
  // The new Guid makes the name unique, so the folder can't exist beforehand and is_directory
  // proves that the setter created it.
  const auto folder = std::filesystem::temp_directory_path() / ("cfg-" + Guid::NewGuid().ToString());
  config.SetTempFolderPath(folder.string());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // The path is given without a closing slash and reads back with one, so a file name can be
  // appended directly.
  EXPECT_EQ(config.TempFolderPath(), folder.string() + "/");
  std::filesystem::remove_all(folder);

  EXPECT_THROW(config.SetApiKey(nullptr), InvalidOperationError);
  EXPECT_THROW(config.SetApiKeyPrefix(nullptr), InvalidOperationError);
  EXPECT_THROW(config.SetServers(nullptr), InvalidOperationError);
  EXPECT_THROW(Config(nullptr, nullptr, nullptr, " "), ArgumentError);
  try {
    // The first map is given and the next two are null; the error names apiKey, the first of the
    // missing ones. FAIL returns from the test without throwing, so the handler below can't
    // swallow it.
    Config(std::make_shared<ConcurrentTextMap>(), nullptr, nullptr, "https://h");
    FAIL();
  } catch (const ArgumentNullError& e) {
    EXPECT_EQ(e.ParamName(), "apiKey");
  }
}

TEST(Configuration, ServerUrlsAndVariants) {
  Config newer;
  Configuration<OlderClient> older;
  try {
    newer.GetServerUrl(1);
    FAIL();
  } catch (const InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Invalid index 1 when selecting the server. Must be less than 1.");
  }
  // Index 1 throws for the newer variant, whereas the older one gives the same address as for
  // index 0.
  EXPECT_EQ(older.GetServerUrl(1), older.GetServerUrl(0));
  EXPECT_EQ(newer.GetOperationServerUrl("Any", 0), std::nullopt);
  // The region allows only eu and us and falls back to eu. The list of v is empty and its flag
  // false, so any value passes.
  std::vector<ServerDescription> servers{{"https://{region}.h.invalid/{v}", "d",
                                          {{"region", "eu", {"eu", "us"}, true}, {"v", "v1", {}, false}}, true}};
  newer.SetServers(&servers);
  EXPECT_EQ(newer.GetServerUrl(0), "https://eu.h.invalid/v1");
  std::map<std::string, std::string> vars{{"region", "us"}, {"v", "v2"}};
  EXPECT_EQ(newer.GetServerUrl(0, &vars), "https://us.h.invalid/v2");
  // mars isn't among the allowed values and is refused, although v2 was accepted for the
  // unrestricted v.
  vars["region"] = "mars";
  EXPECT_THROW(newer.GetServerUrl(0, &vars), InvalidOperationError);

  EXPECT_EQ(*newer.UserAgent, "OpenAPI-Generator/1.0.0/csharp");
  // The older variant keeps its default user agent percent-encoded, each slash as %2F.
  EXPECT_EQ(*older.UserAgent, "OpenAPI-Generator%2F1.0.0%2Fcsharp");
  EXPECT_EQ(newer.Timeout, std::chrono::seconds(100));
  const std::string report = Config::ToDebugReport();
  EXPECT_NE(report.find("Test.NewerApi"), std::string::npos);
  EXPECT_NE(report.find("    Version of the API: 2.0.0\n    SDK Package Version: 1.0.0\n"), std::string::npos);
}

TEST(Configuration, DefaultExceptionFactory) {
  // 399 still counts as success and gives a null pointer, which callers must test before
  // rethrowing.
  EXPECT_EQ(Config::DefaultExceptionFactory("Op", ApiResponse<int>(399, TextMultimap(), 0, "x")), nullptr);
  auto error = Config::DefaultExceptionFactory("Op", ApiResponse<int>(404, TextMultimap(), 0, "body"));
  try {
    // Rethrowing is how the stored exception's type, code and text can be read. The text is the
    // operation's name followed by the raw body.
    std::rethrow_exception(error);
  } catch (const ApiException<NewerClient>& e) {
    EXPECT_EQ(e.ErrorCode, 404);
    EXPECT_STREQ(e.what(), "Error calling Op: body");
  }
}

TEST(ClientUtils, ParameterTexts) {
  EXPECT_EQ(ClientUtils::ParameterToString(true), "true");
  EXPECT_EQ(ClientUtils::ParameterToString(std::vector<int>{1, 2, 3}), "1,2,3");
  EXPECT_EQ(ClientUtils::ParameterToString(std::optional<std::string>()), "");
  EXPECT_EQ(ClientUtils::ParameterToString(2.5), "2.5");
  // Reading accepts upper case, writing always gives lower case.
  EXPECT_EQ(ClientUtils::ParameterToString(Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E")),
            "0f8fad5b-d9cb-469f-a165-70867728950e");
  // UTC times are written with seven fractional digits and a closing Z, even when the fraction is
  // zero.
  EXPECT_EQ(ClientUtils::ParameterToString(DateTime::FromParts(2026, 1, 2, 3, 4, 5, 0, DateTime::Kind::Utc)),
            "2026-01-02T03:04:05.0000000Z");
  // Without a collection format the elements are joined into the single value "a,b"; with "multi"
  // each stays a value of its own under the same key.
  auto joined = ClientUtils::ParameterToMultiMap("", "ids", std::vector<std::string>{"a", "b"});
  EXPECT_EQ(joined.At("ids"), std::vector<std::string>{"a,b"});
  auto multi = ClientUtils::ParameterToMultiMap("multi", "ids", std::vector<std::string>{"a", "b"});
  EXPECT_EQ(multi.At("ids"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ClientUtils::Base64Encode("ab:cd"), "YWI6Y2Q=");
  // Both kinds of slash separate folders, on every platform, and only the last part is kept.
  EXPECT_EQ(ClientUtils::SanitizeFilename("a/b\\c.txt"), "c.txt");
  EXPECT_EQ(ClientUtils::SanitizeFilename("plain"), "plain");
}

TEST(ClientUtils, HeaderChoices) {
  const std::vector<std::string> offered{"text/plain", "application/json"};
  // The newer variant moves JSON to the front and keeps the rest, while the older one asks for
  // JSON alone. Without JSON on offer the older one joins the list in its given order.
  EXPECT_EQ(ClientUtils::SelectHeaderAccept(Variant::Newer, offered), "application/json,text/plain");
  EXPECT_EQ(ClientUtils::SelectHeaderAccept(Variant::Older, offered), "application/json");
  EXPECT_EQ(ClientUtils::SelectHeaderAccept(Variant::Older, {"text/plain", "text/csv"}), "text/plain,text/csv");
  EXPECT_EQ(ClientUtils::SelectHeaderAccept(Variant::Newer, {}), std::nullopt);
  EXPECT_EQ(ClientUtils::SelectHeaderContentType({}), std::nullopt);
  // JSON isn't offered here, so the first entry wins.
  EXPECT_EQ(ClientUtils::SelectHeaderContentType({"multipart/form-data", "application/octet-stream"}),
            "multipart/form-data");
  // Letter case doesn't matter, a +json ending counts, and blanks may stand before the semicolon
  // of a parameter.
  for (const char* yes : {"application/json", "APPLICATION/JSON", "application/vnd.x+json", "application/json \t; charset=utf-8",
                          "application/json-patch+json"})
    EXPECT_TRUE(ClientUtils::IsJsonMime(std::string(yes))) << yes;
  // Near misses: json-patch without +json, and a stray word after the type where only a semicolon
  // may follow.
  for (const char* no : {"", " ", "application/json-patch", "text/plain", "application/json x"})
    EXPECT_FALSE(ClientUtils::IsJsonMime(std::string(no))) << no;
  EXPECT_FALSE(ClientUtils::IsJsonMime(std::nullopt));
}

TEST(Multimap, AddsInOrderAndRefusesDuplicatePairs) {
  TextMultimap m;
  // A missing value leaves no key behind, not a key with an empty list.
  m.AddIfPresent("none", std::nullopt);
  EXPECT_FALSE(m.ContainsKey("none"));
  m.Add("k", "1");
  m.Add("k", "2");
  // An empty list adds no key either, so the count below is 1 and not 2.
  m.Add("j", std::vector<std::string>{});
  EXPECT_EQ(m.Count(), 1);
  EXPECT_EQ(m.At("k"), (std::vector<std::string>{"1", "2"}));
  TextMultimap other;
  other.Add("k", "3");
  // Adding a single value to an existing key appends, but adding a whole map refuses a key that is
  // already there, even though its value "3" is new.
  EXPECT_THROW(m.Add(other), InvalidOperationError);
  EXPECT_THROW(m.At("missing"), KeyNotFoundError);
  EXPECT_THROW(m.Contains({"k", {}}), NotImplementedError);
}

}  // namespace
