// The quick reader of answer texts against the full JSON parser: for every text both give the
// same tree, kind of number included, or both refuse it; the common shapes take the quick road.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/CustomJsonCodec.h"
#include "api/Errors.h"
#include "api/JsonTree.h"
#include "api/PlainJsonReader.h"

using namespace api;

namespace {

bool SameTree(const JsonTree& a, const JsonTree& b) {
  if (a.type() != b.type()) return false;
  if (a.is_binary()) return a.get_binary() == b.get_binary() && a.get_binary().subtype() == b.get_binary().subtype();
  if (a.is_array() || a.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
      if ((a.is_object() && i.key() != j.key()) || !SameTree(*i, *j)) return false;
    return true;
  }
  return a == b;
}

std::string Nested(int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

TEST(JsonParse, TheQuickReaderBuildsWhatTheFullParserBuildsOrLeavesTheTextToIt) {
  struct Case {
    std::string text;
    bool quick;  // read without the full parser
  };
  const std::vector<Case> cases = {
      {R"({"data":{"level":12,"coins":350,"name":"pel"}})", true},
      {"[1,-2,0,-0,3.50,-0.25,\"x\",true,false,null,{},[]]", true},
      {" \t\r\n{ \"a\" : [ 1 , 2 ] ,\"b\":{ } } \n", true},
      {R"({"a":1,"b":2,"a":{"c":3}})", true},  // a repeated name: first place, last value
      {"\"h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x98\x80\"", true},
      {"123456789012345678", true},
      {"-123456789012345678", true},
      {Nested(64), true},
      // Past the bound: refused by both, not left to a parser that would build it.
      {Nested(65), false},
      {Nested(200), false},
      {"18446744073709551615", false},
      {"18446744073709551616", false},
      {"-9223372036854775809", false},
      {"1e5", false},
      {"1.5E-3", false},
      {"1e999", false},
      {"\"a\\\"b\\u00e9\"", false},
      {"\xEF\xBB\xBF{}", false},
      // Refused by both.
      {"", false},        {" ", false},         {"nul", false},      {"truex", false},    {"[1] [2]", false},
      {"01", false},      {"-", false},         {"1.", false},       {".5", false},       {"+1", false},
      {"0x10", false},    {"{\"a\":1,}", false}, {"[1,]", false},     {"{\"a\" 1}", false}, {"{a:1}", false},
      {"[1", false},      {"{\"a\":", false},    {"\"open", false},   {"\"a\x01z\"", false}, {"\"\xC0\x80\"", false},
      {"\"\xED\xA0\x80\"", false}, {"\"\xF4\x90\x80\x80\"", false}, {"\"\xE2\x82\"", false}, {"\"\x80\"", false},
  };
  for (const auto& c : cases) {
    JsonTree quick;
    EXPECT_EQ(jsontree::ReadPlain(c.text, quick), c.quick) << c.text;
    JsonTree full, parsed;
    bool fullRefused = false, parseRefused = false;
    try {
      full = jsontree::ParseFully(c.text);
    } catch (const JsonReadError&) {
      fullRefused = true;
    }
    try {
      parsed = jsontree::Parse(c.text);
    } catch (const JsonReadError&) {
      parseRefused = true;
    }
    EXPECT_EQ(parseRefused, fullRefused) << c.text;
    EXPECT_TRUE(SameTree(parsed, full)) << c.text << ": " << parsed.dump() << " against " << full.dump();
    if (c.quick) { EXPECT_TRUE(SameTree(quick, full)) << c.text; }
  }
}

// A hostile answer nested a million deep (8 MB, under the answer cap) is refused as unreadable,
// arrays and objects alike, without the stack growing with it: through the codec it becomes
// the operation's failure.
TEST(JsonParse, AnAnswerNestedPastTheBoundIsRefusedWithoutACrash) {
  struct Client {
    static const ClientDefaults& Defaults() {
      static ClientDefaults d{"Test.Deep", "1", Variant::Newer, "https://s.invalid", {}};
      return d;
    }
  };
  Configuration<Client> config;
  const int million = 1'000'000;
  std::string objects;
  for (int i = 0; i < million; ++i) objects += "{\"a\":";
  objects += "1" + std::string(million, '}');
  const std::vector<std::string> texts = {
      "{\"user\":" + Nested(million) + "}",
      "{\"user\":" + std::string(million, '[') + "1",  // never closed
      objects,
      Nested(65),
  };
  for (const std::string& text : texts) {
    try {
      jsontree::Parse(text);
      ADD_FAILURE() << "read a text " << text.size() << " bytes long";
    } catch (const JsonReadError& e) {
      EXPECT_NE(std::string(e.what()).find("nested deeper than 64 levels"), std::string::npos) << e.what();
    }
    RawResponse raw;
    raw.Answer.Status = 200;
    raw.Answer.Body = text;
    try {
      CustomJsonCodec(&config).Deserialize<Json, Client>(raw);
      ADD_FAILURE() << "decoded a text " << text.size() << " bytes long";
    } catch (const ApiException<Client>& e) {
      EXPECT_EQ(e.ErrorCode, 500);
      EXPECT_NE(std::string(e.what()).find("nested deeper than 64 levels"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
