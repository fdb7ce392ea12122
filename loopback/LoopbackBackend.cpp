#include "loopback/LoopbackBackend.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include <set>

#include "api/ClientUtils.h"
#include "api/Guid.h"
#include "loopback/LoopbackAccounts.h"
#include "loopback/LoopbackHttp.h"
#include "loopback/CompetitionService.h"
#include "loopback/EventServices.h"
#include "loopback/TeamService.h"

namespace loopback {
namespace {

constexpr const char* kOriginalType = "X-Loopback-Original-Type";

// The accepted socket of a request, found by its two ports (the server library does not hand it out).
int FindSocket(int localPort, int remotePort) {
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return -1;
  int found = -1;
  while (dirent* entry = readdir(dir)) {
    int fd = std::atoi(entry->d_name);
    if (fd <= 2) continue;
    sockaddr_in local{}, peer{};
    socklen_t len = sizeof local;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0 || local.sin_family != AF_INET) continue;
    len = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0) continue;
    if (ntohs(local.sin_port) == localPort && ntohs(peer.sin_port) == remotePort) {
      found = fd;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
  for (const auto& [k, v] : Headers)
    if (Lower(k) == Lower(name)) return v;
  return std::nullopt;
}

std::vector<std::string> RecordedRequest::HeaderNames() const {
  std::vector<std::string> names;
  for (const auto& [k, v] : Headers) names.push_back(Lower(k));
  std::sort(names.begin(), names.end());
  return names;
}

struct LoopbackBackend::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;

  mutable std::mutex mutex;
  std::condition_variable released;
  bool stopping = false;
  std::vector<RecordedRequest> requests;
  struct Scripted {
    std::string method, path;
    ScriptedAnswer answer;
    int count;
  };
  std::deque<Scripted> scripts;
  std::deque<Fault> faults;
  std::map<std::string, ordered_json> wallets;  // token -> object
  LoopbackAccounts accounts;
  bool available = true;
  std::vector<std::tuple<std::string, std::string, std::string>> posted;  // path, account, body
  std::map<std::string, ordered_json> userTags;  // account -> tag
  std::optional<std::string> newAccountTag;      // the tag of an account that stored none
  std::map<std::string, std::string> pairedAliases;  // device id -> alias
  std::map<std::string, ordered_json> profiles;       // account -> profile
  std::map<std::string, std::string> partnerOffers;   // offer spec -> game
  struct OfferClaim {
    std::string spec, partnerUserId, deviceId, offerId;
    bool redeemed;
  };
  std::vector<OfferClaim> offerClaims;
  // The account behind a game service's caller, as the services beside this file ask for it.
  CallerCheck signedIn = [this](const httplib::Request& req, httplib::Response& res, const std::string& path) {
    std::lock_guard lock(mutex);
    std::optional<LoopbackAccount> found;
    if (auto id = GameCaller(req, res, path))
      if (const LoopbackAccount* account = accounts.Find(*id)) found = *account;
    return found;
  };
  TeamService teams{signedIn};
  CompetitionService competition{signedIn};
  EventServices events{signedIn};

  void Record(const httplib::Request& req, const std::string& body) {
    RecordedRequest r;
    r.Method = req.method;
    r.Target = req.target;
    r.Path = req.target.substr(0, req.target.find('?'));
    for (const auto& [k, v] : req.headers) {
      // The server library adds its own bookkeeping entries; keep what the client sent.
      if (k == "REMOTE_ADDR" || k == "REMOTE_PORT" || k == "LOCAL_ADDR" || k == "LOCAL_PORT" || k == kOriginalType)
        continue;
      if (Lower(k) == "content-type" && req.has_header(kOriginalType))
        r.Headers.emplace_back(k, req.get_header_value(kOriginalType));
      else
        r.Headers.emplace_back(k, v);
    }
    r.Body = body;
    r.RemotePort = req.remote_port;
    std::lock_guard lock(mutex);
    requests.push_back(std::move(r));
  }

  // Waits at most `limit` or until the server stops; true when it stops.
  bool WaitForStop(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return released.wait_for(lock, limit, [&] { return stopping; });
  }

  void Handle(const httplib::Request& req, httplib::Response& res, const std::string& body) {
    Record(req, body);
    const std::string path = req.target.substr(0, req.target.find('?'));
    std::optional<ScriptedAnswer> scripted;
    std::optional<Fault> fault;
    {
      std::lock_guard lock(mutex);
      for (auto it = scripts.begin(); it != scripts.end(); ++it) {
        if (it->method == req.method && (it->path.empty() || it->path == path)) {
          scripted = it->answer;
          if (--it->count <= 0) scripts.erase(it);
          break;
        }
      }
      if (!scripted && !faults.empty()) {
        fault = faults.front();
        faults.pop_front();
      }
    }
    if (scripted) {
      res.status = scripted->Status;
      for (const auto& [k, v] : scripted->Headers) res.set_header(k, v);
      res.set_content(scripted->Body, scripted->ContentType.c_str());
      return;
    }
    if (fault) return Inject(*fault, req, res);
    {
      std::lock_guard lock(mutex);
      if (!available) {
        res.status = 503;
        res.set_content("back end unavailable", "text/plain");
        return;
      }
    }
    if (ServeAuth(req, res, path, body) || ServeSettings(req, res, path) || ServeProfiles(req, res, path, body) ||
        ServeRewardOffers(req, res, path) || ServeAccountRoutes(req, res, path, body) ||
        teams.Serve(req, res, path, body) || competition.Serve(req, res, path, body) || events.Serve(req, res, path, body))
      return;
    Serve(req, res, path, body);
  }

  void Inject(Fault fault, const httplib::Request& req, httplib::Response& res) {
    switch (fault) {
      case Fault::Stall:
        WaitForStop(std::chrono::seconds(10));
        res.status = 504;
        res.set_content("stalled", "text/plain");
        return;
      case Fault::ServerError:
        res.status = 503;
        res.set_content("back end unavailable", "text/plain");
        return;
      case Fault::Garbage:
        res.status = 200;
        res.set_content("<html>\x01\x02 not json", "application/json");
        return;
      case Fault::Reset: {
        int fd = FindSocket(req.local_port, req.remote_port);
        if (fd >= 0) {
          linger hard{1, 0};
          setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
          shutdown(fd, SHUT_RDWR);
        }
        res.status = 500;
        return;
      }
      case Fault::SlowBody: {
        const std::string payload = R"({"data":{"slow":true}})";
        res.status = 200;
        res.set_content_provider(payload.size(), "application/json",
                                 [this, payload](size_t offset, size_t, httplib::DataSink& sink) {
                                   if (WaitForStop(std::chrono::milliseconds(50))) return false;
                                   sink.write(payload.data() + offset, 1);
                                   return true;
                                 });
        return;
      }
    }
  }

  // The account of a game service's caller (a valid token and the game id); otherwise the
  // refusal is written to `res` and nothing is answered. Called with the lock held.
  std::optional<std::string> GameCaller(const httplib::Request& req, httplib::Response& res, const std::string& path) {
    auto token = Bearer(req);
    std::optional<std::string> account = token ? accounts.AccountOf(*token) : std::nullopt;
    if (!account) return Json(res, 401, ErrorBody(401, "Unauthorized", "No valid access token", path)), std::nullopt;
    if (req.get_header_value("X-GAME-ID").empty())
      return Json(res, 400, ErrorBody(400, "Bad Request", "Missing X-GAME-ID", path)), std::nullopt;
    return account;
  }

  // Registration, refresh and the social link of the auth server.
  bool ServeAuth(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body) {
    if (req.method != "POST") return false;
    const bool registration = path == "/v1/users" || path == "/v1/users/without-ad-ids" || path == "/v1/users/anonymous";
    const bool social = path == "/v1/social/link-user" || path == "/v1/social/is-linked";
    if (!registration && !social && path != "/token/refresh") return false;
    std::lock_guard lock(mutex);
    if (path == "/token/refresh") {
      auto pair = accounts.Refresh(req.get_param_value("refreshToken"));
      if (!pair) Json(res, 401, ErrorBody(401, "Unauthorized", "Invalid refresh token", path));
      else Json(res, 200, pair->dump());
      return true;
    }
    if (req.get_header_value("X-GAME-ID").empty()) {
      Json(res, 400, ErrorBody(400, "Bad Request", "Missing X-GAME-ID", path));
      return true;
    }
    auto request = ParseBody(body);
    if (!request || !request->is_object()) {
      Json(res, 400, ErrorBody(400, "Bad Request", "Body must be an object", path));
      return true;
    }
    if (registration) {
      bool created = false;
      Json(res, 200, accounts.Register(*request, created).dump());
      return true;
    }
    auto token = Bearer(req);
    if (!token || !accounts.AccountOf(*token)) {
      Json(res, 401, ErrorBody(401, "Unauthorized", "No valid access token", path));
      return true;
    }
    const std::string provider = request->value("provider", ""), social_token = request->value("token", "");
    if (path == "/v1/social/is-linked") Json(res, 200, accounts.IsLinked(provider, social_token) ? "true" : "false");
    else Json(res, 200, accounts.Link(provider, social_token).dump());
    return true;
  }

  // The game-settings service, authorised by a build key alone.
  bool ServeSettings(const httplib::Request& req, httplib::Response& res, const std::string& path) {
    const bool settings = path.rfind("/v1/game-settings/", 0) == 0;
    if (req.method != "GET" || (!settings && path != "/v1/mediation-configs")) return false;
    if (req.get_header_value("X-BUILD-KEY").empty()) {
      Json(res, 401, ErrorBody(401, "Unauthorized", "Missing build key", path));
      return true;
    }
    if (!settings) return Json(res, 200, "[]"), true;
    const std::string rest = path.substr(std::string("/v1/game-settings/").size());
    const std::string kind = rest.find('/') == std::string::npos ? "" : rest.substr(rest.find('/') + 1);
    if (kind.empty())
      Json(res, 200, R"({"gameSettings":{"common":{"googleMobileAds":{},"facebook":{},"applovin":{},"adjust":{}},"ads":{"mediationConfig":{}}}})");
    else if (kind == "networks")
      Json(res, 200, R"({"mediations":[],"networks":[]})");
    else if (kind == "library-versions")
      Json(res, 200, R"({"libraries":[],"mediations":[],"adapters":[],"properties":[],"common":[]})");
    else if (kind == "validation")
      Json(res, 200, R"({"valid":true,"issues":[]})");
    else
      Json(res, 404, ErrorBody(404, "Not Found", "No such operation", path));
    return true;
  }

  // The profile service: the signed-in account's own profile, stored as sent.
  bool ServeProfiles(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body) {
    if (path != "/v1/profiles") return false;
    std::lock_guard lock(mutex);
    std::optional<std::string> account = GameCaller(req, res, path);
    if (!account) return true;
    if (req.method == "GET") {
      auto it = profiles.find(*account);
      // A player who never stored a profile gets the service's starting one.
      if (it == profiles.end())
        return Json(res, 200, ordered_json{{"gender", "UNKNOWN"}, {"region", "OTHER"}, {"platform", "ANDROID"},
                                           {"displayName", "Player"}, {"avatarIconUrl", ""}, {"age", 0},
                                           {"avatarIconIndex", 0}, {"backgroundIndex", 0}, {"frameIndex", 0},
                                           {"data", ordered_json::object()}}.dump()),
               true;
      return Json(res, 200, it->second.dump()), true;
    }
    if (req.method != "PUT") return Json(res, 405, ErrorBody(405, "Method Not Allowed", "Not supported", path)), true;
    auto parsed = ParseBody(body);
    if (!parsed || !parsed->is_object()) return Json(res, 400, ErrorBody(400, "Bad Request", "Body must be an object", path)), true;
    profiles[*account] = *parsed;
    return Json(res, 200, parsed->dump()), true;
  }

  static ordered_json ClaimJson(const OfferClaim& claim) {
    ordered_json json{{"user", {{"id", claim.partnerUserId}, {"username", "player"}}},
                      {"partnerUserId", claim.partnerUserId},
                      {"redeemed", claim.redeemed},
                      {"offerCreated", !claim.offerId.empty()},
                      {"taskCompletionRatioPercentage", claim.redeemed ? 100 : 40}};
    if (!claim.offerId.empty()) json["offerId"] = claim.offerId;
    return json;
  }

  // The reward-offer service's four queries; it needs no account of the game back end.
  bool ServeRewardOffers(const httplib::Request& req, httplib::Response& res, const std::string& path) {
    auto after = [&](const std::string& prefix) -> std::optional<std::string> {
      if (path.rfind(prefix, 0) != 0) return std::nullopt;
      return path.substr(prefix.size());
    };
    if (req.method != "GET") return false;
    std::lock_guard lock(mutex);
    if (auto game = after("/offer-specs/partner-offer-spec-exist/")) {
      bool exists = false;
      for (const auto& [spec, owner] : partnerOffers) exists = exists || owner == *game;
      return Json(res, 200, exists ? "true" : "false"), true;
    }
    auto claimsWhere = [&](auto&& keep) {
      ordered_json list = ordered_json::array();
      for (const auto& claim : offerClaims)
        if (keep(claim)) list.push_back(ClaimJson(claim));
      return list.dump();
    };
    const std::string user = req.get_param_value("partnerUserId");
    if (auto game = after("/offer-claims/summary/by-app/")) {
      const std::string device = req.get_param_value("deviceId");
      return Json(res, 200, claimsWhere([&](const OfferClaim& c) {
               auto it = partnerOffers.find(c.spec);
               return it != partnerOffers.end() && it->second == *game && c.partnerUserId == user && c.deviceId == device;
             })),
             true;
    }
    if (auto spec = after("/offer-claims/summary/")) {
      if (!partnerOffers.count(*spec)) return Json(res, 404, ErrorBody(404, "Not Found", "No such offer spec", path)), true;
      return Json(res, 200, claimsWhere([&](const OfferClaim& c) { return c.spec == *spec && c.partnerUserId == user; })), true;
    }
    if (path == "/offers/by-app-and-device-id") {
      const std::string app = req.get_param_value("app"), device = req.get_param_value("deviceId");
      for (const auto& claim : offerClaims) {
        auto it = partnerOffers.find(claim.spec);
        if (it != partnerOffers.end() && it->second == app && claim.deviceId == device && !claim.offerId.empty())
          return Json(res, 200, ordered_json(claim.offerId).dump()), true;
      }
      return Json(res, 404, ErrorBody(404, "Not Found", "No offer for this device", path)), true;
    }
    return false;
  }

  // The game API's and the level-progress service's routes of a signed-in account.
  bool ServeAccountRoutes(const httplib::Request& req, httplib::Response& res, const std::string& path,
                          const std::string& body) {
    static const std::set<std::string> kPaths = {
        "/v2/progress", "/v2/progress/without-ad-ids", "/v1/eventlog/session", "/v1/eventlog/session/without-ad-ids",
        "/v1/qa/pairing", "/v1/qa/logs", "/v1/qa/remote-config", "/v1/eventlog/index", "/v1/deletion-requests",
        "/v1/user-tags", "/v1/profiler-log"};
    if (!kPaths.count(path) && path.rfind("/v1/eventlog/index/", 0) != 0) return false;
    std::lock_guard lock(mutex);
    std::optional<std::string> account = GameCaller(req, res, path);
    if (!account) return true;
    if (req.method == "POST") posted.emplace_back(path, *account, body);
    auto parsed = ParseBody(body);
    if (path == "/v1/user-tags") {
      if (req.method == "GET") {
        auto it = userTags.find(*account);
        if (it == userTags.end() && newAccountTag)
          return Json(res, 200, ordered_json{{"id", api::Guid::NewGuid().ToString()}, {"tag", *newAccountTag}, {"company", ""}}.dump()),
                 true;
        return Json(res, it == userTags.end() ? 404 : 200,
                    it == userTags.end() ? ErrorBody(404, "Not Found", "No tag", path) : it->second.dump()),
               true;
      }
      ordered_json tag{{"id", api::Guid::NewGuid().ToString()}, {"tag", req.get_param_value("tag")},
                       {"company", req.get_param_value("company")}};
      userTags[*account] = tag;
      return Text(res, "OK"), true;
    }
    if (path == "/v1/qa/pairing" && req.method == "GET") {
      auto it = pairedAliases.find(req.get_param_value("deviceId"));
      if (it == pairedAliases.end()) return Json(res, 404, ErrorBody(404, "Not Found", "Device not paired", path)), true;
      return Json(res, 200, ordered_json{{"paired", true}, {"ownerName", "qa"}, {"deviceAlias", it->second},
                                         {"loggingEnabled", true}}.dump()),
             true;
    }
    if (req.method != "POST") return Json(res, 405, ErrorBody(405, "Method Not Allowed", "Not supported", path)), true;
    if (path == "/v1/deletion-requests")
      return Json(res, 200, ordered_json{{"id", api::Guid::NewGuid().ToString()}}.dump()), true;
    if (!parsed) return Json(res, 400, ErrorBody(400, "Bad Request", "Body must be JSON", path)), true;
    if (path.rfind("/v2/progress", 0) == 0) return Text(res, "OK"), true;
    if (path == "/v1/profiler-log") return Text(res, "saved"), true;
    if (path.rfind("/v1/eventlog/session", 0) == 0) return Text(res, api::Guid::NewGuid().ToString()), true;
    if (path.rfind("/v1/eventlog/index", 0) == 0) return Json(res, 200, R"({"indexed":true})"), true;
    if (path == "/v1/qa/pairing") {
      const std::string alias = parsed->value("deviceAlias", "");
      pairedAliases[parsed->value("deviceId", "")] = alias;
      return Json(res, 200, ordered_json{{"outcome", "PAIRED"}, {"ownerName", "qa"}, {"deviceAlias", alias},
                                         {"pairedAt", "2026-01-01T00:00:00Z"}, {"loggingEnabled", true}}.dump()),
             true;
    }
    if (path == "/v1/qa/logs") {
      const int count = parsed->is_array() ? static_cast<int>(parsed->size()) : 0;
      return Json(res, 200, ordered_json{{"accepted", count}, {"duplicates", 0}, {"duplicate", false}}.dump()), true;
    }
    const int keys = parsed->contains("afterFetch") ? static_cast<int>((*parsed)["afterFetch"].size()) : 0;
    Json(res, 200, ordered_json{{"keyCount", keys}, {"changedCount", 0}, {"duplicate", false}, {"sessionFound", true}}.dump());
    return true;
  }

  void Serve(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body) {
    auto json = [&](int status, const std::string& text) {
      res.status = status;
      res.set_content(text, "application/json");
    };
    if (path.rfind("/v1/wallet", 0) != 0) return json(404, ErrorBody(404, "Not Found", "No such operation", path));
    auto token = Bearer(req);
    if (!token) return json(401, ErrorBody(401, "Unauthorized", "Missing bearer token", path));
    if (req.get_header_value("X-GAME-ID").empty())
      return json(400, ErrorBody(400, "Bad Request", "Missing X-GAME-ID", path));
    std::lock_guard lock(mutex);
    ordered_json& wallet = wallets[*token];
    if (!wallet.is_object()) wallet = ordered_json::object();
    const std::string rest = path.substr(std::string("/v1/wallet").size());
    if (rest.empty() && req.method == "PUT") {
      ordered_json update;
      try {
        update = ordered_json::parse(body);
      } catch (const std::exception& e) {
        return json(400, ErrorBody(400, "Bad Request", e.what(), path));
      }
      if (!update.is_object()) return json(400, ErrorBody(400, "Bad Request", "Body must be an object", path));
      for (auto& [k, v] : update.items()) wallet[k] = v;
      return json(200, ordered_json{{"data", wallet}}.dump());
    }
    if (rest.empty() && req.method == "GET") return json(200, wallet.dump());
    if (rest == "/debug" && req.method == "GET") {
      ordered_json headers = ordered_json::object();
      for (const auto& [k, v] : req.headers) headers[k] = v;
      return json(200, headers.dump());
    }
    if (rest.size() > 1 && rest[0] == '/') {
      const std::string key = api::ClientUtils::UnescapeDataString(rest.substr(1));
      if (!wallet.contains(key)) return json(404, ErrorBody(404, "Not Found", "No value for key " + key, path));
      if (req.method == "GET") return json(200, wallet[key].dump());
      if (req.method == "DELETE") {
        wallet.erase(key);
        return json(200, ordered_json{{"data", wallet}}.dump());
      }
    }
    json(405, ErrorBody(405, "Method Not Allowed", "Not supported", path));
  }
};

LoopbackBackend::LoopbackBackend() : impl_(std::make_unique<Impl>()) {
  signal(SIGPIPE, SIG_IGN);
  Impl* impl = impl_.get();
  auto withBody = [impl](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
    std::string body;
    reader([&](const char* data, size_t n) {
      body.append(data, n);
      return true;
    });
    impl->Handle(req, res, body);
  };
  auto noBody = [impl](const httplib::Request& req, httplib::Response& res) { impl->Handle(req, res, req.body); };
  // The server library would parse a multipart body itself; hide its type until the raw
  // bytes are read, and record the type as sent.
  impl->server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
    auto& request = const_cast<httplib::Request&>(req);  // the library's own, non-const object
    for (auto& [name, value] : request.headers)
      if (Lower(name) == "content-type" && Lower(value).rfind("multipart/form-data", 0) == 0) {
        request.headers.emplace(kOriginalType, value);
        value = "application/x-loopback-raw";
        break;
      }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  const std::string any = "/.*";
  impl->server.Get(any, noBody);
  impl->server.Options(any, noBody);
  impl->server.Post(any, withBody);
  impl->server.Put(any, withBody);
  impl->server.Patch(any, withBody);
  impl->server.Delete(any, withBody);
  impl->server.set_tcp_nodelay(true);  // no 40 ms waits between an answer's header and body writes
  impl->server.set_keep_alive_max_count(100000);
  impl->server.set_payload_max_length(16 * 1024 * 1024);
  impl->server.new_task_queue = [] { return new httplib::ThreadPool(32); };
  port_ = impl->server.bind_to_any_port("127.0.0.1");
  impl->port = port_;
  impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  // A stop before the accept loop runs would be lost and the join would never return.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!impl->server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

LoopbackBackend::~LoopbackBackend() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->released.notify_all();
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

void LoopbackBackend::SetGameConfig(const std::string& tag, const std::string& dataJson) {
  impl_->events.SetGameConfig(tag, dataJson);
}

void LoopbackBackend::SetExternalEventCredentials(const std::string& user, const std::string& password) {
  impl_->events.SetExternalEventCredentials(user, password);
}

std::string LoopbackBackend::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackBackend::Script(const std::string& method, const std::string& path, ScriptedAnswer answer, int count) {
  std::lock_guard lock(impl_->mutex);
  impl_->scripts.push_back({method, path, std::move(answer), count});
}

void LoopbackBackend::InjectFault(Fault fault, int count) {
  std::lock_guard lock(impl_->mutex);
  for (int i = 0; i < count; ++i) impl_->faults.push_back(fault);
}

std::vector<RecordedRequest> LoopbackBackend::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

RecordedRequest LoopbackBackend::LastRequest() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.empty() ? RecordedRequest{} : impl_->requests.back();
}

size_t LoopbackBackend::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.size();
}

int LoopbackBackend::DistinctConnections() const {
  std::lock_guard lock(impl_->mutex);
  std::set<int> ports;
  for (const auto& r : impl_->requests) ports.insert(r.RemotePort);
  return static_cast<int>(ports.size());
}

std::map<std::string, std::string> LoopbackBackend::Wallet(const std::string& token) const {
  std::lock_guard lock(impl_->mutex);
  std::map<std::string, std::string> out;
  auto it = impl_->wallets.find(token);
  if (it == impl_->wallets.end()) return out;
  for (const auto& [k, v] : it->second.items()) out[k] = v.dump();
  return out;
}

void LoopbackBackend::SetNewAccountTag(std::string tag) {
  std::lock_guard lock(impl_->mutex);
  impl_->newAccountTag = std::move(tag);
}

void LoopbackBackend::SetAvailable(bool available) {
  std::lock_guard lock(impl_->mutex);
  impl_->available = available;
}

std::string LoopbackBackend::NewAccount(const std::string& deviceId) {
  std::lock_guard lock(impl_->mutex);
  bool created = false;
  return impl_->accounts.Register({{"deviceId", deviceId}}, created)["token"]["access_token"].get<std::string>();
}

std::optional<std::string> LoopbackBackend::AccountOf(const std::string& accessToken) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->accounts.AccountOf(accessToken);
}

void LoopbackBackend::SetAccessTokenLifetime(int seconds) {
  std::lock_guard lock(impl_->mutex);
  impl_->accounts.SetAccessLifetime(seconds);
}

void LoopbackBackend::RevokeToken(const std::string& token) {
  std::lock_guard lock(impl_->mutex);
  impl_->accounts.Revoke(token);
}

int LoopbackBackend::Registrations() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->accounts.Registrations();
}

std::vector<std::pair<std::string, std::string>> LoopbackBackend::Posted(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [p, account, body] : impl_->posted)
    if (p == path) out.emplace_back(account, body);
  return out;
}

std::optional<std::string> LoopbackBackend::StoredProfile(const std::string& accountId) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->profiles.find(accountId);
  if (it == impl_->profiles.end()) return std::nullopt;
  return it->second.dump();
}

void LoopbackBackend::AddPartnerOffer(const std::string& gameId, const std::string& offerSpecId) {
  std::lock_guard lock(impl_->mutex);
  impl_->partnerOffers[offerSpecId] = gameId;
}

void LoopbackBackend::AddOfferClaim(const std::string& offerSpecId, const std::string& partnerUserId,
                                    const std::string& deviceId, const std::string& offerId, bool redeemed) {
  std::lock_guard lock(impl_->mutex);
  impl_->offerClaims.push_back({offerSpecId, partnerUserId, deviceId, offerId, redeemed});
}

}  // namespace loopback
