/*
 * Answers several small HTTP services from one object: Serve offers the path to its handlers in
 * turn, and the first that returns true has claimed it, refusals included. Where an account is
 * needed, the caller check runs before mutex_ is taken. Builds and game configurations are loaded
 * from the store at construction and answered from memory, with changes written to both.
 * Activities, ad events and external events go to the store alone, while the profanity check keeps
 * nothing.
 */
#include "loopback/EventServices.h"

#include <set>

#include "api/ClientUtils.h"
#include "api/Guid.h"

namespace loopback {
namespace {

// "ANDROID-45-1.2.3": platform, version code, version name (which may hold "-" itself).
std::string BuildKey(const ordered_json& build) {
  // Expects a record that has passed IsBuildInfo: the lookups and conversions here do not check
  // for a missing field or a wrong type.
  return build["platform"].get<std::string>() + "-" + std::to_string(build["versionCode"].get<long long>()) + "-" +
         build["versionName"].get<std::string>();
}

bool IsBuildInfo(const ordered_json& b) {
  static const std::set<std::string> kPlatforms = {"IOS", "ANDROID", "BOTH"};
  // is_object comes first because value() throws on anything that is not an object. A missing
  // field falls back to a null, which fails the type test; a versionCode of 45 passes, while "45"
  // or 45.0 does not.
  return b.is_object() && HasText(b, "versionName") && b.value("versionCode", ordered_json()).is_number_integer() &&
         kPlatforms.count(b.value("platform", "")) && b.value("published", ordered_json()).is_boolean() &&
         b.value("data", ordered_json()).is_object();
}

// Offensive when any word of the list stands in the text, whatever its letter case.
bool Offensive(const std::string& text) {
  // The entries must be lower case, since they are compared with lowered text. They match anywhere
  // in it, inside a longer word too.
  static const char* kWords[] = {"damn", "crap", "idiot", "stupid"};
  const std::string lower = Lower(text);
  for (const char* w : kWords)
    if (lower.find(w) != std::string::npos) return true;
  return false;
}

}  // namespace

// Rows go into the maps under the ids they were kept with: the build key for a build, the tag for
// a configuration. A PUT later looks a build up by that same key.
EventServices::EventServices(LoopbackStore& store, CallerCheck caller) : caller_(std::move(caller)), book_(store) {
  book_.Each("build", [&](RecordBook::Row& row) { builds_[row.Id] = std::move(row.Body); });
  book_.Each("game-config", [&](RecordBook::Row& row) { configs_[row.Id] = std::move(row.Body); });
  // The default is seeded only when the store holds no configuration at all; one stored under any
  // other tag is enough to leave it out. It is also kept, so the next start loads it like the
  // rest.
  if (configs_.empty()) {
    configs_["default"] = {{"lives", 5}, {"dailyBonus", true}};
    book_.Keep("game-config", "default", configs_["default"]);
  }
}

// Builds are kept with an account id as well, but they are not dropped here and so outlast the
// account that posted them.
void EventServices::Forget(const std::string& accountId) {
  book_.DropOf("activity", accountId);
  book_.DropOf("ad-event", accountId);
}

void EventServices::SetExternalEventCredentials(const std::string& user, const std::string& password) {
  std::lock_guard lock(mutex_);
  // The complete header value is built once, so a post is checked by comparing one string with its
  // Authorization header.
  externalAuthorization_ = "Basic " + api::ClientUtils::Base64Encode(user + ":" + password);
}

void EventServices::SetGameConfig(const std::string& tag, const std::string& dataJson) {
  std::lock_guard lock(mutex_);
  // The right side is evaluated first, so text that is not valid JSON throws before the tag is
  // created or changed.
  configs_[tag] = ordered_json::parse(dataJson);
  book_.Keep("game-config", tag, configs_[tag]);
}

bool EventServices::Serve(const httplib::Request& req, httplib::Response& res, const std::string& path,
                          const std::string& body) {
  // The || chain stops at the first handler that claims the path, so the later ones do not touch
  // an answer already written.
  return Configuration(req, res, path, body) || Activities(req, res, path) || AdEvents(req, res, path, body) ||
         ExternalEvents(req, res, path, body) || Profanity(req, res, path, body);
}

bool EventServices::Configuration(const httplib::Request& req, httplib::Response& res, const std::string& path,
                                  const std::string& body) {
  if (auto game = Segments(path, "/v1/library-version/")) {  // public: no caller
    // The comma drops the result of Refuse and returns true: the path belongs to this service even
    // when the request is refused. The same form is used throughout the handlers.
    if (req.method != "GET" || game->size() != 1) return Refuse(res, 404, "No such operation", path), true;
    // The id is checked for its form only; the answer below is the same for every game.
    if (!GuidText((*game)[0])) return Refuse(res, 400, "gameId must be a GUID", path), true;
    ordered_json version{{"platform", "ANDROID"}, {"sdkGroup", "APPLOVIN_MAX"}, {"id", "3f1c2a9e-0000-4000-8000-000000000001"},
                         {"name", "AppLovin MAX"}, {"minVersion", "12.0.0"}, {"maxVersion", "13.9.9"}, {"active", true},
                         {"excludedVersions", ordered_json::array({"12.3.0"})}, {"recommended", {"13.0.0"}}, {"exact", ordered_json::array()}};
    return Json(res, 200, ordered_json::array({version}).dump()), true;
  }
  if (auto tag = Segments(path, "/configs/")) {  // the game id alone
    // The header only has to be present; its value does not select among the configurations.
    if (req.get_header_value("X-GAME-ID").empty()) return Refuse(res, 400, "Missing X-GAME-ID", path), true;
    if (req.method != "GET" || tag->size() != 1) return Refuse(res, 404, "No such operation", path), true;
    std::lock_guard lock(mutex_);
    const std::string& name = (*tag)[0];
    // Both forms are built in one pass over the map. An empty name answers a list of {tag, data}
    // pairs and "all" an object keyed by tag, so the seeded entry appears there as {"default":
    // {"lives": 5, "dailyBonus": true}}.
    if (name.empty() || name == "all") {
      ordered_json all = ordered_json::object(), list = ordered_json::array();
      for (const auto& [t, data] : configs_) {
        all[t] = data;
        list.push_back({{"tag", t}, {"data", data}});
      }
      return Json(res, 200, (name.empty() ? list : all).dump()), true;
    }
    auto it = configs_.find(name);
    if (it == configs_.end()) return Refuse(res, 404, "No configuration " + name, path), true;
    return Json(res, 200, ordered_json{{"tag", name}, {"data", it->second}}.dump()), true;
  }
  // build stays empty for the bare path, which is how the code below tells the POST of a new
  // record from a GET or PUT of a named one.
  auto build = path == "/v1/buildinfo" ? std::optional<std::vector<std::string>>() : Segments(path, "/v1/buildinfo/");
  const bool localization = path == "/v1/localization-data";
  if (path != "/v1/buildinfo" && !build && !localization) return false;
  std::optional<LoopbackAccount> me = caller_(req, res, path);
  if (!me) return true;
  // Held to the end of the function, so the check for a known build and the insertion after it are
  // one step: two posts of the same build cannot both pass.
  std::lock_guard lock(mutex_);
  if (localization) {
    if (req.method != "POST") return Refuse(res, 405, "Not supported", path), true;
    auto level = Integer(req.get_param_value("level"));
    if (!req.has_param("name") || !req.has_param("category") || !level)
      return Refuse(res, 400, "name, category and level are required", path), true;
    // Only the part's header is looked for in the raw body. The file's content is neither parsed
    // nor stored; the answer repeats the three parameters.
    if (body.find("name=\"file\"") == std::string::npos) return Refuse(res, 400, "A file part is required", path), true;
    return Json(res, 200, ordered_json{{"name", req.get_param_value("name")}, {"category", req.get_param_value("category")},
                                       {"level", *level}}.dump()),
           true;
  }
  auto sent = ParseBody(body);
  if (!build) {  // POST /v1/buildinfo
    if (req.method != "POST") return Refuse(res, 405, "Not supported", path), true;
    if (!sent || !IsBuildInfo(*sent)) return Refuse(res, 400, "A build information record is required", path), true;
    if (builds_.count(BuildKey(*sent))) return Refuse(res, 409, "The build is known", path), true;
    book_.Keep("build", BuildKey(*sent), *sent, me->Id);  // kept first: a refused write leaves no trace
    builds_.emplace(BuildKey(*sent), *sent);
    return Json(res, 200, sent->dump()), true;
  }
  if (build->size() != 1) return Refuse(res, 404, "No such operation", path), true;
  auto it = builds_.find((*build)[0]);
  if (req.method == "GET") {
    if (it == builds_.end()) return Refuse(res, 404, "No such build", path), true;
    return Json(res, 200, it->second.dump()), true;
  }
  if (req.method != "PUT") return Refuse(res, 405, "Not supported", path), true;
  if (!sent || !IsBuildInfo(*sent)) return Refuse(res, 400, "A build information record is required", path), true;
  if (it == builds_.end()) return Refuse(res, 404, "No such build", path), true;
  // The key in the path must match the one the record yields. A PUT to ANDROID-45-1.2.3 whose
  // versionCode is 46 yields ANDROID-46-1.2.3 and gets 409; accepting it would file the record
  // under a key that is not its own.
  if (BuildKey(*sent) != it->first) return Refuse(res, 409, "The record names another build", path), true;
  // Store first, as for a new build: if the write throws, memory still holds the old record.
  book_.Keep("build", it->first, *sent, me->Id);
  it->second = *sent;
  return Json(res, 200, sent->dump()), true;
}

bool EventServices::Activities(const httplib::Request& req, httplib::Response& res, const std::string& path) {
  static const std::set<std::string> kPaths = {"/v1.0.8/activities", "/v2/activities", "/v1.0.8/activities/save",
                                               "/v2/activities/save"};
  if (!kPaths.count(path)) return false;
  std::optional<LoopbackAccount> me = caller_(req, res, path);
  if (!me) return true;
  if (req.method != "POST") return Refuse(res, 405, "Not supported", path), true;
  // The length test keeps the subtraction from wrapping around. "/v2/activities/save" has 19
  // characters, so the text from position 14 is "/save", and deviceId becomes required.
  const bool save = path.size() > 5 && path.substr(path.size() - 5) == "/save";
  if (!req.has_param("name") || !req.has_param("data") || (save && !req.has_param("deviceId")))
    return Refuse(res, 400, save ? "deviceId, name and data are required" : "name and data are required", path), true;
  const std::string id = api::Guid::NewGuid().ToString();
  std::lock_guard lock(mutex_);
  // Kept under the caller's id, which is what Forget drops by. Without /save a missing deviceId is
  // no error and is stored as "".
  book_.Keep("activity", id,
             {{"id", id}, {"name", req.get_param_value("name")}, {"data", req.get_param_value("data")},
              {"deviceId", req.get_param_value("deviceId")}},
             me->Id);
  Text(res, id);
  return true;
}

bool EventServices::AdEvents(const httplib::Request& req, httplib::Response& res, const std::string& path,
                             const std::string& body) {
  if (path != "/ad-events/v1") return false;
  std::optional<LoopbackAccount> me = caller_(req, res, path);
  if (!me) return true;
  if (req.method != "POST") return Refuse(res, 405, "Not supported", path), true;
  auto event = ParseBody(body);
  static const char* kTexts[] = {"mediationName", "adType", "currency", "networkName", "adPlacement", "country", "cmp", "adUnitId"};
  if (!event || !event->is_object()) return Refuse(res, 400, "An ad event is required", path), true;
  // The fields are tried in the order of the list, so the answer names the first one that is
  // missing.
  for (const char* key : kTexts)
    if (!HasText(*event, key)) return Refuse(res, 400, std::string(key) + " is required", path), true;
  if (!event->value("revenue", ordered_json()).is_number()) return Refuse(res, 400, "revenue must be a number", path), true;
  std::lock_guard lock(mutex_);
  // The event is stored as it was sent, including fields that are not checked above.
  book_.Keep("ad-event", api::Guid::NewGuid().ToString(), *event, me->Id);
  Text(res, "OK");
  return true;
}

bool EventServices::ExternalEvents(const httplib::Request& req, httplib::Response& res, const std::string& path,
                                   const std::string& body) {
  auto name = Segments(path, "/v1/events/");
  // Exactly one segment after the prefix is taken, the external platform's name; any other path is
  // left to the next handler.
  if (!name || name->size() != 1) return false;
  const std::string& platform = (*name)[0];
  // Reading needs an account, whereas posting needs the service's basic credentials and no
  // account.
  if (req.method == "GET") {
    std::optional<LoopbackAccount> me = caller_(req, res, path);
    if (!me) return true;
    std::lock_guard lock(mutex_);
    return Json(res, 200, ordered_json(book_.Under("external-event", platform)).dump()), true;
  }
  if (req.method != "POST") return Refuse(res, 405, "Not supported", path), true;
  {
    // This lock covers the credential check alone. It is released at the end of the block because
    // the mutex is not recursive and is taken again below to store the event.
    std::lock_guard lock(mutex_);
    if (!externalAuthorization_ || req.get_header_value("Authorization") != *externalAuthorization_)
      return Refuse(res, 401, "Bad credentials", path), true;
  }
  auto event = ParseBody(body);
  if (!event || !event->is_object() || !GuidText(event->value("gameId", "")) || !GuidText(event->value("userId", "")) ||
      !HasText(*event, "mobilePlatform") || !event->value("data", ordered_json()).is_object())
    return Refuse(res, 400, "gameId, userId, mobilePlatform and data are required", path), true;
  if (platform.empty()) return Refuse(res, 400, "An external platform name is required", path), true;
  std::lock_guard lock(mutex_);
  const std::string id = api::Guid::NewGuid().ToString();
  // The owner is left empty, so the event belongs to no account, and the platform from the path is
  // the group that the GET above lists by. The body's mobilePlatform is stored as "platform",
  // apart from "externalPlatformName".
  book_.Keep("external-event", id,
             {{"id", id}, {"createdAt", Now()}, {"gameId", (*event)["gameId"]}, {"userId", (*event)["userId"]},
              {"platform", (*event)["mobilePlatform"]}, {"externalPlatformName", platform}, {"data", (*event)["data"]}},
             "", platform);
  return Json(res, 200, ordered_json{{"success", true}, {"message", "Event stored"}}.dump()), true;
}

bool EventServices::Profanity(const httplib::Request& req, httplib::Response& res, const std::string& path,
                              const std::string& body) {
  // No caller check and no lock: the answer depends on the request's text alone.
  if (path != "/check" && path != "/check/probability") return false;
  if (req.method != "POST") return Refuse(res, 405, "Not supported", path), true;
  auto request = ParseBody(body);
  if (!request || !request->is_object() || !HasText(*request, "text") || (*request)["text"].get<std::string>().empty())
    return Refuse(res, 400, "text must hold at least 1 character", path), true;
  const std::string text = (*request)["text"];
  const bool offensive = Offensive(text);
  ordered_json answer{{"text", text}};
  // Both paths share one verdict and differ in its form. For "What a STUPID move", /check answers
  // true with prediction 1, and /check/probability answers 0.97; a text without a listed word
  // gives false with 0, or 0.03.
  if (path == "/check") {
    answer["is_offensive"] = offensive;
    answer["prediction"] = offensive ? 1 : 0;
  } else {
    answer["probability"] = offensive ? 0.97 : 0.03;
  }
  return Json(res, 200, answer.dump()), true;
}

}  // namespace loopback
