// The record codec's member rules, over records generated from tests/api/recordcases.api.json.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "api/CustomJsonCodec.h"
#include "api/recordcases/model/BackfillFields.h"
#include "api/recordcases/model/Bounded.h"
#include "api/recordcases/model/FlagFields.h"
#include "api/recordcases/model/FourRequired.h"
#include "api/recordcases/model/Holder.h"
#include "api/recordcases/model/OptionalKinds.h"
#include "api/recordcases/model/PlatformValues.h"
#include "api/recordcases/model/Rank.h"
#include "api/recordcases/model/RequiredRef.h"
#include "api/recordcases/model/Versioned.h"

using namespace api;
using namespace api::recordcases::model;

namespace {

// Reads by way of the shared_ptr form of JsonValue, so the tests see a record read as a pointer,
// and broken rules surface as JsonReadError from here.
template <class R>
std::shared_ptr<R> Read(const std::string& json) {
  return JsonValue<std::shared_ptr<R>>::Read(jsontree::Parse(json));
}
template <class R>
std::string Write(const std::shared_ptr<R>& r) {
  return CustomJsonCodec::Serialize(r);
}

// A default-constructed record passes none for its required references, and the error names the
// first of them in declaration order. FlagFields can be built this way because its required member
// is a flag, which has a default value, and not a reference.
TEST(RecordCodec, PublicConstructorRejectsNoneForTheFirstRequiredReference) {
  try {
    BackfillFields();
    FAIL();
  } catch (const ArgumentNullError& e) {
    EXPECT_EQ(e.ParamName(), "rewardedAdUnitIds is a required property for BackfillFields and cannot be null");
  }
  try {
    FourRequired();
    FAIL();
  } catch (const ArgumentNullError& e) {
    EXPECT_EQ(e.ParamName(), "googleMobileAds is a required property for FourRequired and cannot be null");
  }
  EXPECT_NO_THROW(FlagFields());
}

TEST(RecordCodec, WriteRules) {
  // Holds a function instead of finished text, so a record is built and written when the loop
  // reaches its case, and the name labels a failure.
  struct Case {
    std::string name;
    std::function<std::string()> write;
    std::string json;
  };
  std::vector<Case> cases = {
      {"required flag at its default is written, null optionals are not",
       [] { return Write(std::make_shared<FlagFields>()); }, R"({"enabled":false})"},
      {"optional defaults are left out, an empty text is written",
       [] {
         auto r = std::make_shared<OptionalKinds>();
         // An empty text counts as a value, unlike nullopt, so it is written while the untouched
         // members are left out.
         r->Label = "";
         return Write(r);
       },
       R"({"label":""})"},
      {"every optional kind with a value, enumerations first",
       [] {
         // The JSON order comes from the record, not from these assignments: Mode is set near the
         // end and is written first, while Days, a list of enumerations, stays last. The amount
         // keeps its trailing zero and the upper-case id comes out in lower case.
         auto r = std::make_shared<OptionalKinds>();
         r->Count = 3;
         r->On = true;
         r->Amount = Decimal::Parse("2.50");
         r->Id = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
         r->At = DateTime::FromParts(2026, 1, 2, 3, 4, 5, 0, DateTime::Kind::Utc);
         r->Tags = std::make_shared<std::vector<std::string>>();
         r->Mode = OptionalKinds::ModeEnum::FASTMODE;
         r->Days = std::make_shared<std::vector<OptionalKinds::DaysEnum>>(
             std::vector<OptionalKinds::DaysEnum>{OptionalKinds::DaysEnum::TUESDAY});
         return Write(r);
       },
       R"({"mode":"FAST_MODE","count":3,"on":true,"amount":2.50,"id":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
       R"("at":"2026-01-02T03:04:05Z","tags":[],"days":["TUESDAY"]})"},
      {"a required member set to none after construction is left out",
       [] {
         // The constructor needs an object here, so none can only get in by a later assignment.
         // The resulting {} cannot be read back, as ReadRules shows for a missing adConfig.
         auto r = std::make_shared<RequiredRef>(std::make_shared<JsonObject>());
         r->AdConfig = nullptr;
         return Write(r);
       },
       "{}"},
      {"enumeration members are declared first",
       [] { return Write(std::make_shared<Versioned>("k", "n", Versioned::PlatformEnum::IOS)); },
       R"({"platform":"IOS","key":"k","name":"n"})"},
      {"null entries of a list are written as null",
       [] {
         auto r = std::make_shared<Holder>();
         r->Items = std::make_shared<std::vector<std::shared_ptr<PlatformValues>>>(
             std::vector<std::shared_ptr<PlatformValues>>{nullptr, std::make_shared<PlatformValues>("a")});
         return Write(r);
       },
       R"({"items":[null,{"android":"a"}]})"},
      {"a member named after its record takes Var, underscores join",
       [] {
         auto r = std::make_shared<Rank>(7);
         r->AccessToken = "t";
         return Write(r);
       },
       R"({"rank":7,"access_token":"t"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.write(), c.json) << c.name;
  // ToJson is the indented form, two spaces a level, where Write gives one line without spaces.
  EXPECT_EQ(std::make_shared<FlagFields>()->ToJson(), "{\n  \"enabled\": false\n}");
}

TEST(RecordCodec, ReadRules) {
  // A record with a reader's constructor skips nulls; one without passes them to its members.
  auto cloud = Read<RequiredRef>(R"({"adConfig":null,"unknown":1})");
  // A required member must be present, but its value may be null here; the same record read from
  // {} is refused below. Members the record does not know are ignored.
  EXPECT_EQ(cloud->AdConfig, nullptr);
  // The null is skipped, so the flag keeps its default of false instead of failing as the text
  // "yes" does below.
  EXPECT_FALSE(Read<FlagFields>(R"({"enabled":null})")->Enabled);
  EXPECT_EQ(Read<OptionalKinds>(R"({"label":null,"mode":null})")->Label, std::nullopt);

  // In turn: the required member is missing, the root is not an object, the value has the wrong
  // kind.
  for (const char* bad : {"{}", "[]", R"({"enabled":"yes"})"})
    EXPECT_THROW(Read<FlagFields>(bad), JsonReadError) << bad;
  EXPECT_THROW(Read<RequiredRef>("{}"), JsonReadError);
  // Whether null is accepted depends on the member's type: label and mode take it above, while
  // revenue refuses it although it may be missing altogether.
  EXPECT_THROW(Read<OptionalKinds>(R"({"revenue":null})"), JsonReadError);
  EXPECT_THROW(Read<OptionalKinds>(R"({"mode":"WARP"})"), JsonReadError);
  // The number is above 2147483647, the largest signed 32-bit value, and must be refused instead
  // of wrapping round to a negative count.
  EXPECT_THROW(Read<OptionalKinds>(R"({"count":3000000000})"), JsonReadError);

  auto days = Read<OptionalKinds>(R"({"days":["MONDAY","TUESDAY"]})")->Days;
  ASSERT_EQ(days->size(), 2u);
  // The numbering differs by where the enumeration is used: the first item of the list enumeration
  // is 1, while the first platform below is 0. Code that casts these values depends on it.
  EXPECT_EQ(static_cast<int>((*days)[0]), 1) << "enumerations of list items count from 1";
  EXPECT_EQ(static_cast<int>(Versioned::PlatformEnum::ANDROID), 0);
}

TEST(RecordCodec, DateGuidAndDecimalFormsRoundTripUnchanged) {
  // These texts lose something in a careless conversion: a trailing zero, digits beyond the
  // precision of a double, a seventh fraction digit, an offset or its absence, or the lowest
  // signed 64-bit value. Equality with the input shows that nothing was normalised on the way.
  for (const char* json : {R"({"amount":1.0})", R"({"amount":2.50})", R"({"amount":-0.001})",
                           R"({"amount":12345678901234567890.12345678})", R"({"at":"2026-01-02T03:04:05.1234567Z"})",
                           R"({"at":"2026-07-01T23:59:59.5+02:00"})", R"({"at":"0001-01-01T00:00:01"})",
                           R"({"id":"00000000-0000-0000-0000-000000000001"})", R"({"revenue":0.1})",
                           R"({"big":-9223372036854775808})"}) {
    EXPECT_EQ(Write(Read<OptionalKinds>(json)), json);
  }
  EXPECT_EQ(Write(Read<OptionalKinds>(R"({"amount":1})")), R"({"amount":1.0})") << "a decimal always shows a point";
  // ToString itself adds no point, so the ".0" of a whole amount belongs to the JSON form alone.
  EXPECT_EQ(Decimal::Parse("1.5e2").ToString(), "150");

  // The seventh argument counts units of 100 nanoseconds: 1230000 of them are 0.123 seconds. The
  // round-trip form shows all seven digits, .1230000, and the ISO form three, .123.
  const DateTime utc = DateTime::FromParts(2026, 3, 4, 5, 6, 7, 1230000, DateTime::Kind::Utc);
  EXPECT_EQ(utc.ToRoundTrip(), "2026-03-04T05:06:07.1230000Z");
  EXPECT_EQ(utc.ToIso(), "2026-03-04T05:06:07.123Z");
  EXPECT_EQ(DateTime::Parse(utc.ToRoundTrip()), utc);
  // The offset is given in minutes, so -330 becomes -05:30.
  EXPECT_EQ(ClientUtils::ParameterToString(DateTime::FromParts(2024, 2, 29, 0, 0, 0, 0, DateTime::Kind::Local, -330)),
            "2024-02-29T00:00:00.0000000-05:30");
  EXPECT_EQ(DateTime::FromParts(1, 1, 1, 0, 0, 0, 0, DateTime::Kind::Unspecified).Ticks(), 0);
}

TEST(RecordCodec, TextForm) {
  auto holder = std::make_shared<Holder>();
  // The nested record's text is put in as it stands, without further indentation. Its own final
  // line break and the one that ends the member together make the blank line before Items.
  holder->MediationConfig = std::make_shared<PlatformValues>("a1", std::nullopt);
  EXPECT_EQ(holder->ToString(),
            "class Holder {\n  Max: \n  MediationConfig: class PlatformValues {\n  Android: a1\n  Ios: \n}\n\n"
            "  Items: \n}\n");
  // The text form follows declaration order, so Platform comes third here although it is written
  // first in JSON.
  Versioned v("k", std::nullopt, Versioned::PlatformEnum::ANDROID, true);
  EXPECT_EQ(v.ToString(), "class Versioned {\n  Key: k\n  Name: \n  Platform: ANDROID\n  Common: True\n}\n");
  OptionalKinds kinds;
  kinds.Tags = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"secret-element"});
  EXPECT_EQ(kinds.ToString().find("secret-element"), std::string::npos) << "list elements are never printed";

  // The constructor accepts values outside the limits; Validate reports them as a list, one entry
  // a member in declaration order, and does not throw. A text of none breaks no limit, as the last
  // check shows, but an empty one does.
  Bounded bounded(std::string(""), 2.0);
  auto results = bounded.Validate();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].MemberNames, std::vector<std::string>{"Text"});
  EXPECT_EQ(results[1].MemberNames, std::vector<std::string>{"Score"});
  EXPECT_TRUE(Bounded(std::nullopt, 0.5).Validate().empty());
}

TEST(RecordCodec, StreamAnswersNeverLeaveTheFolderNorReplaceAFile) {
  namespace fs = std::filesystem;
  // A fresh Guid in the name keeps runs that share the temporary directory apart, and lets
  // remove_all delete the whole folder at the end.
  const fs::path folder = fs::temp_directory_path() / ("codec-" + Guid::NewGuid().ToString());
  struct Client {
    static const ClientDefaults& Defaults() {
      static ClientDefaults d{"Test.Streams", "1", Variant::Newer, "https://s.invalid", {}};
      return d;
    }
  };
  Configuration<Client> config;
  // This call has to come before kept.txt is written: it brings the folder into being, and an
  // ofstream creates no directories.
  config.SetTempFolderPath(folder.string());
  EXPECT_EQ(config.TempFolderPath(), folder.string() + "/");
  std::ofstream(folder / "kept.txt") << "old";

  // Runs one answer through the codec and returns its content with the path of the file behind the
  // stream, or nullopt if the stream has no file.
  auto save = [&](const std::string& disposition) {
    RawResponse raw;
    raw.Answer.Status = 200;
    raw.Answer.Body = "new body";
    raw.Answer.ContentHeaders = {{"Content-Disposition", disposition}};
    Stream s = CustomJsonCodec(&config).Deserialize<Stream, Client>(raw);
    const std::string* file = FileStreamPath(s);
    return std::make_pair(std::string(std::istreambuf_iterator<char>(*s), {}),
                          file ? std::optional<std::string>(*file) : std::nullopt);
  };
  auto [body, path] = save("attachment; filename=\"report.txt\"");
  EXPECT_EQ(body, "new body");
  EXPECT_EQ(path, (folder / "report.txt").string());
  // The first two names denote directories. The other two belong to files that exist by now,
  // report.txt since the save just above, so repeating a name is enough to get the answer in
  // memory.
  for (const char* name : {"attachment; filename=..", "attachment; filename=.", "attachment; filename=kept.txt",
                           "attachment; filename=\"report.txt\""}) {
    auto [content, file] = save(name);
    EXPECT_EQ(content, "new body") << name;
    EXPECT_EQ(file, std::nullopt) << name << ": the answer comes back in memory";
  }
  EXPECT_EQ(save("attachment; filename=../../escape.txt").first, "new body");
  // This is where ../../escape.txt would lead when followed from the folder, two levels up.
  EXPECT_FALSE(fs::exists(folder.parent_path().parent_path() / "escape.txt"));
  EXPECT_TRUE(fs::exists(folder / "escape.txt")) << "the directory part is cut off";
  // A result held in memory does not yet prove that the existing file was left alone, so its old
  // content is read back.
  std::ifstream kept(folder / "kept.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");
  fs::remove_all(folder);
}

}  // namespace
