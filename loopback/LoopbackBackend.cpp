/*
 * Serves game HTTP interfaces on loopback and lets tests steer and inspect it. The server hands a
 * request to a body reader or straight to Handle, which records it, runs Respond and settles the
 * store's commit before it returns. Respond waits on a held path, then tries a scripted answer, an
 * injected fault and the outage switch, and only then the routes, each returning true once it has
 * answered, with Serve as the last resort. State that tests and request threads share sits under
 * Impl's mutex, while documents, accounts and tokens live in the store under its own lock.
 */
#include "loopback/LoopbackBackend.h"

#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <nlohmann/json.hpp>
#include <set>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "api/ClientUtils.h"
#include "api/OriginCredential.h"
#include "api/Guid.h"
#include "loopback/LoopbackAccounts.h"
#include "loopback/SocialTokenCheck.h"
#include "loopback/LoopbackHttp.h"
#include "loopback/CompetitionService.h"
#include "loopback/EventServices.h"
#include "loopback/GeolocationService.h"
#include "loopback/PooledServer.h"
#include "loopback/TeamService.h"
#include "platform/SignedText.h"

namespace loopback {
namespace {

// Carries a multipart request's type, as sent, from the pre-routing handler to Record, which puts
// it back under Content-Type and leaves this entry out.
constexpr const char* kOriginalType = "X-Loopback-Original-Type";
constexpr size_t kMaxBody = 16 * 1024 * 1024;  // a body (inflated) or a stored wallet, at most
constexpr size_t kMaxRecorded = 20000;         // requests (and posts) kept for the tests
constexpr size_t kMaxRecordedBody = 256 * 1024;
constexpr size_t kMaxRecordedBytes = 64 * 1024 * 1024;
constexpr size_t kMaxPairings = 100;  // QA devices per account
constexpr size_t kMaxIdLength = 256;  // a device, advertising or vendor id
constexpr size_t kMaxTextLength = 4096;  // a profile's or a progress record's text member

bool IsInt32(const ordered_json& value) {
  // Unsigned values are compared as unsigned: read as a long long, 18446744073709551615 would turn
  // into -1 and pass. 2147483647 passes and 2147483648 does not; a float such as 3.0 fails both
  // tests, being no integer type to the JSON library.
  if (value.is_number_unsigned()) return value.get<unsigned long long>() <= 2147483647ULL;
  return value.is_number_integer() && value.get<long long>() >= -2147483648LL && value.get<long long>() <= 2147483647LL;
}

// A text member of `object` longer than `limit`, none when each is within it.
std::optional<std::string> TooLong(const ordered_json& object, const std::set<std::string>& members, size_t limit) {
  // The set is walked in sorted order, so of two overlong members the alphabetically first is
  // told. An absent or non-string member passes, as its type is not judged here.
  for (const auto& name : members)
    if (object.contains(name) && object[name].is_string() && object[name].get<std::string>().size() > limit)
      return name + " must be at most " + std::to_string(limit) + " characters";
  return std::nullopt;
}

std::string NewSecret() {
  unsigned char bytes[32];
  // RAND_bytes reports success as 1 alone. Failing here stops the back end from being built,
  // rather than letting it run with a secret made of unset bytes.
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for the back end's secret");
  return platform::Base64Url(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

}  // namespace

// Names are compared without regard to case, and of a repeated header the first one recorded is
// given.
std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
  for (const auto& [k, v] : Headers)
    if (Lower(k) == Lower(name)) return v;
  return std::nullopt;
}

std::vector<std::string> RecordedRequest::HeaderNames() const {
  std::vector<std::string> names;
  // A header sent twice is listed twice; lowering the names before the sort keeps the order
  // independent of the client's spelling.
  for (const auto& [k, v] : Headers) names.push_back(Lower(k));
  std::sort(names.begin(), names.end());
  return names;
}

// Declaration order matters here: options comes first because the secret and the server are made
// from it, the store precedes accounts, and the services follow both the store and signedIn.
// Members are destroyed in reverse, so the services, accounts and store go before the server does;
// the outer destructor must therefore stop the server first, or a worker could still be using
// them.
struct LoopbackBackend::Impl {
  explicit Impl(const LoopbackOptions& options) : options(options), store(options.DatabasePath), accounts(store) {}

  static ServingLimits Limits(const LoopbackOptions& options) {
    ServingLimits limits;
    // A ClientTimeout of 5 seconds gives idle and request limits of 5 and a socket timeout of 6,
    // so the socket's is never the shortest. Zero workers are raised to one.
    limits.IdleTimeout = limits.RequestTimeout = options.ClientTimeout;
    limits.SocketTimeout = options.ClientTimeout + std::chrono::seconds(1);
    limits.Workers = std::max<size_t>(1, options.Workers);
    return limits;
  }

  LoopbackOptions options;
  // Without OwnProcessOnly the secret is empty and KnowsSecret admits every caller. With it, the
  // secret given in the options is used, or a random one when that is empty. Being const, it can
  // be read without the mutex.
  const std::string secret = !options.OwnProcessOnly ? "" : options.ClientSecret.empty() ? NewSecret() : options.ClientSecret;
  PooledServer server{Limits(options), options.Clock};
  int port = 0;

  // Guards the plain fields that tests and request threads share. Code here that needs both locks
  // takes this one first and the store's second; taking it inside store.Exclusive could deadlock.
  // It is not recursive, and signedIn locks it, so the services' Serve is called without it. The
  // deletion route calls their Forget with it held, so Forget must not ask signedIn.
  mutable std::mutex mutex;
  // Wakes two sorts of waiter, requests on a held path and faults that wait for the server to
  // stop. Each rechecks its own condition, so a notification meant for another is harmless.
  std::condition_variable released;
  bool stopping = false;
  // What arrived, for the tests; bounded in count and bytes so a long run or a flood cannot grow it.
  std::deque<RecordedRequest> requests;
  // The sum of the kept body sizes in requests, without headers; it must change in step with the
  // deque, or the eviction loop in Record drops too much or too little.
  size_t recordedBytes = 0;
  // Counts each request Handle sees, even when RecordRequests is off or the entry has since been
  // dropped, so it can exceed the size of requests.
  std::atomic<size_t> requestCount = 0;
  // An empty path matches any path, the method must match exactly, and count is the number of
  // answers left.
  struct Scripted {
    std::string method, path;
    ScriptedAnswer answer;
    int count;
  };
  std::deque<Scripted> scripts;
  // One entry per request to be spoiled: the next request without a script takes the front one,
  // whatever its path.
  std::deque<Fault> faults;
  std::set<std::string> held;
  LoopbackStore store;
  LoopbackAccounts accounts;
  SocialTokenCheck socialTokens{options.SocialTokenKey};
  bool available = true;
  std::atomic<unsigned> toldFull{0};  // the kinds of refusal told, by bit
  std::deque<std::tuple<std::string, std::string, std::string>> posted;  // path, account, body (bounded)
  std::optional<std::string> newAccountTag;      // the tag of an account that stored none
  std::map<std::string, std::string> partnerOffers;   // offer spec -> game
  // An empty offerId marks a claim whose offer was not created: ClaimJson leaves the id out, and
  // the lookup by device passes the claim over.
  struct OfferClaim {
    std::string spec, partnerUserId, deviceId, offerId;
    bool redeemed;
  };
  std::vector<OfferClaim> offerClaims;
  // The account behind a game service's caller, as the services beside this file ask for it.
  CallerCheck signedIn = [this](const httplib::Request& req, httplib::Response& res, const std::string& path) {
    // When GameCaller finds no valid caller it has already written the refusal to res, so a
    // service that gets nothing back from it has no answer of its own to add.
    std::lock_guard lock(mutex);
    std::optional<LoopbackAccount> found;
    if (auto id = GameCaller(req, res, path))
      found = accounts.Find(*id);
    return found;
  };
  TeamService teams{store, signedIn};
  CompetitionService competition{store, signedIn};
  EventServices events{store, signedIn};
  GeolocationService geolocation;

  void Record(const httplib::Request& req, const std::string& body) {
    // Atomic, and raised before the mutex is taken, so that counting costs no lock when recording
    // is off.
    ++requestCount;
    if (!options.RecordRequests) return;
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
    r.Body = body.substr(0, kMaxRecordedBody);
    r.RemotePort = req.remote_port;
    std::lock_guard lock(mutex);
    recordedBytes += r.Body.size();
    requests.push_back(std::move(r));
    // Bodies of the full 256 KiB reach 64 MiB at 256 entries, so the 257th drops the oldest. A
    // single body is far below the byte limit, so the request just added stays and the deque
    // cannot run empty in this loop.
    while (requests.size() > kMaxRecorded || recordedBytes > kMaxRecordedBytes) {
      recordedBytes -= requests.front().Body.size();
      requests.pop_front();
    }
  }

  // Each kind of refusal (no room on the disk, the size limit, the room kept for the accounts, an
  // account's share) is told the first time it comes, with its reason: every write past it is
  // refused the same way and would only repeat the line.
  void NoteFull(const StoreFull& full) {
    // The reason's number picks a bit: reason 2 gives the mask 4. fetch_or returns the bits as
    // they were before, so of several threads refused at once for one reason only the first finds
    // its bit clear and prints.
    const unsigned kind = 1u << static_cast<unsigned>(full.Reason);
    if (!(toldFull.fetch_or(kind) & kind)) std::fprintf(stderr, "loopback back end: writes are refused: %s\n", full.what());
  }

  void NotePosted(const std::string& path, const std::string& account, const std::string& body) {
    if (!options.RecordRequests) return;
    std::lock_guard lock(mutex);
    posted.emplace_back(path, account, body.substr(0, kMaxRecordedBody));
    // Each call adds a single entry, so dropping a single one is enough to hold the limit.
    if (posted.size() > kMaxRecorded) posted.pop_front();
  }

  // A back end of one process alone answers only those who send its secret.
  bool KnowsSecret(const httplib::Request& req) const {
    if (secret.empty()) return true;
    const std::string given = req.get_header_value(api::OriginCredential::Header);
    // The length is checked first because the comparison reads secret.size() bytes from both
    // sides. A request without the header gives an empty string, which fails on length.
    return given.size() == secret.size() && CRYPTO_memcmp(given.data(), secret.data(), secret.size()) == 0;
  }

  // Waits at most `limit` or until the server stops; true when it stops.
  bool WaitForStop(std::chrono::milliseconds limit) {
    // The wait gives up the mutex while it sleeps, so a stalled request does not hold up the
    // others. Call it without the mutex held.
    std::unique_lock lock(mutex);
    return released.wait_for(lock, limit, [&] { return stopping; });
  }

  void Handle(const httplib::Request& req, httplib::Response& res, const std::string& body) {
    // Answered only once what it wrote, and what it read of the writes of others, is committed;
    // the requests served at the same time share one commit.
    LoopbackStore::Acknowledgement acknowledged(store);
    // Recorded here and not in Respond, so that the second pass below does not record the same
    // request twice, and a request that is held or fails is recorded all the same.
    Record(req, body);
    try {
      Respond(req, res, body);
      acknowledged.Settle();
    } catch (...) {
      // A request that only read is answered as a read: what it read of a group that failed (on a
      // full disk, say), or a read that failed within it, is read again from what is committed alone.
      if (acknowledged.Wrote()) throw;
      LoopbackStore::Acknowledgement again(store);
      again.ReadCommitted();
      // The first pass may have set a status, headers and a body already; the second starts from a
      // blank answer.
      res = httplib::Response();
      Respond(req, res, body);
      again.Settle();
    }
  }

  void Respond(const httplib::Request& req, httplib::Response& res, const std::string& body) {
    const std::string path = req.target.substr(0, req.target.find('?'));
    std::optional<ScriptedAnswer> scripted;
    std::optional<Fault> fault;
    bool down = false;
    {
      // A held path answers once the test lets it go (or the server stops).
      std::unique_lock lock(mutex);
      // The wait comes before scripts, faults and availability are read, so what a test sets while
      // a request is held still applies to that request once it is let go.
      released.wait(lock, [&] { return stopping || held.count(path) == 0; });
      // The first match in the order of scripting wins. The answer is copied before the entry can
      // be erased, and the loop ends at once, so the erased iterator is not used again. A count of
      // 2 goes to 1, then to 0 and out; a count of 0 still serves once, since it is lowered only
      // after the match.
      for (auto it = scripts.begin(); it != scripts.end(); ++it) {
        if (it->method == req.method && (it->path.empty() || it->path == path)) {
          scripted = it->answer;
          if (--it->count <= 0) scripts.erase(it);
          break;
        }
      }
      // A scripted request leaves the queued faults alone, for a later request to meet.
      if (!scripted && !faults.empty()) {
        fault = faults.front();
        faults.pop_front();
      }
      down = !available;
    }
    // Scripts come before faults, and faults before the outage, so both still work while the back
    // end is set unavailable.
    if (scripted) {
      res.status = scripted->Status;
      for (const auto& [k, v] : scripted->Headers) res.set_header(k, v);
      res.set_content(scripted->Body, scripted->ContentType.c_str());
      return;
    }
    if (fault) return Inject(*fault, req, res);
    if (down) {
      res.status = 503;
      res.set_content("back end unavailable", "text/plain");
      return;
    }
    // The connectivity check of the game's offline gate: an empty 204 while the back end serves.
    if (path == "/generate_204" && (req.method == "GET" || req.method == "HEAD")) {
      res.status = 204;
      return;
    }
    // Measured on the raw text before any route parses it, so the routes below can count on the
    // bound.
    if (NestingDepth(body) > kMaxNesting)
      return Refuse(res, 400, "The body nests deeper than " + std::to_string(kMaxNesting) + " levels", path);
    try {
      // The first route to return true ends the chain. A route that does not own the path must
      // return false with res untouched and the mutex let go, because the next ones write their
      // own answer and may lock it through signedIn. Serve has to stay last: it answers 404 to
      // whatever is left outside the wallet.
      if (ServeAuth(req, res, path, body) || ServeSettings(req, res, path) || ServeProfiles(req, res, path, body) ||
          ServeRewardOffers(req, res, path) || ServeAccountRoutes(req, res, path, body) ||
          teams.Serve(req, res, path, body) || competition.Serve(req, res, path, body) ||
          events.Serve(req, res, path, body) || geolocation.Serve(req, res, path))
        return;
      Serve(req, res, path, body);
    } catch (const nlohmann::json::exception&) {
      // A member of the wrong type or a missing one: the caller's mistake, told without internals.
      res = httplib::Response();
      Refuse(res, 400, "A member of the body is missing or of the wrong type", path);
    }
  }

  // The body of a JSON operation must say it is JSON; anything else is refused with 415.
  static bool RefusedType(const httplib::Request& req, httplib::Response& res, const std::string& path) {
    const std::string type = Lower(req.get_header_value("Content-Type"));
    // Parameters are cut off, so "application/json; charset=utf-8" is taken as application/json. A
    // type such as application/merge-patch+json passes by its suffix, while a request with no
    // Content-Type leaves an empty string and is refused.
    const std::string media = type.substr(0, type.find(';'));
    if (media == "application/json" || (media.size() > 5 && media.compare(media.size() - 5, 5, "+json") == 0)) return false;
    Refuse(res, 415, "Content-Type must be application/json", path);
    return true;
  }

  void Inject(Fault fault, const httplib::Request& req, httplib::Response& res) {
    switch (fault) {
      case Fault::Stall:
        // Ends early when the server stops, so a stalled request does not delay shutdown by the
        // full ten seconds.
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
        // Sent as a 200 labelled JSON, so neither the status nor the type warns the client and its
        // parser has to cope with the text.
        res.set_content("<html>\x01\x02 not json", "application/json");
        return;
      case Fault::Reset: {
        // The client's port identifies the connection to abort.
        server.Abort(req.remote_port);
        res.status = 500;
        return;
      }
      case Fault::SlowBody: {
        const std::string payload = R"({"data":{"slow":true}})";
        res.status = 200;
        // Sends the 22 bytes one at a time, 50 milliseconds apart, so the body takes about 1.1
        // seconds. The payload is captured by value because the library calls the provider after
        // Inject has returned. Returning false when the server stops cancels the rest.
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
  // refusal is written to `res` and nothing is answered.
  std::optional<std::string> GameCaller(const httplib::Request& req, httplib::Response& res, const std::string& path) {
    auto token = Bearer(req);
    std::optional<std::string> account = token ? accounts.AccountOf(*token) : std::nullopt;
    // The comma writes the refusal first and then yields the empty optional, so a caller that gets
    // none only has to return. The token is judged before the game id: a request lacking both gets
    // 401, not 400.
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
    // Held until the answer is made, so the count of a device's accounts and the registration it
    // allows are one step: of two requests for a device one short of its limit, the second sees
    // the account of the first.
    std::lock_guard lock(mutex);
    if (path == "/token/refresh") {
      // Only a form body carries the refresh token: a URL's query ends up in logs on the way.
      const size_t query = req.target.find('?');
      // The added & lets the first parameter match the same pattern as later ones, and keeps a
      // longer name that merely ends in refreshToken from matching.
      const std::string queryText = query == std::string::npos ? "" : "&" + req.target.substr(query + 1);
      if (queryText.find("&refreshToken=") != std::string::npos || queryText.find("&refresh_token=") != std::string::npos)
        return Refuse(res, 400, "the refresh token belongs in a form body, not in the URL", path), true;
      // Stays empty when the body is no form or lacks both spellings; an empty token has no
      // signature, so Refresh turns it down and the caller gets the same 401 as for a dead token.
      std::string refreshToken;
      if (Lower(req.get_header_value("Content-Type")).rfind("application/x-www-form-urlencoded", 0) == 0) {
        if (auto field = FormField(body, "refreshToken")) refreshToken = *field;
        else if (auto field2 = FormField(body, "refresh_token")) refreshToken = *field2;
      }
      auto pair = accounts.Refresh(refreshToken);
      if (!pair) Json(res, 401, ErrorBody(401, "Unauthorized", "Invalid refresh token", path));
      else Json(res, 200, pair->dump());
      return true;
    }
    if (req.get_header_value("X-GAME-ID").empty()) {
      Json(res, 400, ErrorBody(400, "Bad Request", "Missing X-GAME-ID", path));
      return true;
    }
    if (RefusedType(req, res, path)) return true;
    auto request = ParseBody(body);
    if (!request || !request->is_object()) {
      Json(res, 400, ErrorBody(400, "Bad Request", "Body must be an object", path));
      return true;
    }
    auto token = Bearer(req);
    // A dead or absent token does not stop a registration, it only leaves the device unproven, so
    // a new account is made. The social routes further down refuse the same request with 401.
    std::optional<std::string> caller = token ? accounts.AccountOf(*token) : std::nullopt;
    if (registration) {
      if (!HasText(*request, "deviceId") || (*request)["deviceId"].get<std::string>().empty())
        return Refuse(res, 400, "deviceId must be a non-empty string", path), true;
      // Null counts as absent: Register takes vendorAdId only when it is a string, and the length
      // checks skip what is no string.
      for (const char* member : {"brand", "model", "osVersion", "vendorAdId", "idfv", "platform"})
        if (request->contains(member) && !(*request)[member].is_string() && !(*request)[member].is_null())
          return Refuse(res, 400, std::string(member) + " must be a string", path), true;
      if (auto wrong = TooLong(*request, {"deviceId", "vendorAdId", "idfv"}, kMaxIdLength))
        return Refuse(res, 400, *wrong, path), true;
      if (auto wrong = TooLong(*request, {"brand", "model", "osVersion", "platform"}, kMaxTextLength))
        return Refuse(res, 400, *wrong, path), true;
      const std::string device = (*request)["deviceId"];
      // A caller who proves it holds the device's account gets that account back and adds none, so
      // the limit does not apply to it. Otherwise, with a limit of 3, the third registration finds
      // 2 accounts and passes, and the fourth finds 3 and gets 429.
      const bool known = caller && store.AccountOfDevice(device) == caller;
      if (!known && store.AccountsOfDevice(device) >= options.Limits.AccountsPerDevice)
        return Refuse(res, 429,
                      "This device id has registered " + std::to_string(options.Limits.AccountsPerDevice) +
                          " accounts, as many as it may",
                      path),
               true;
      bool created = false;
      Json(res, 200, accounts.Register(*request, caller, created).dump());
      return true;
    }
    if (!caller) {
      Json(res, 401, ErrorBody(401, "Unauthorized", "No valid access token", path));
      return true;
    }
    if (!HasText(*request, "provider") || !HasText(*request, "token") || (*request)["token"].get<std::string>().empty())
      return Refuse(res, 400, "provider and token must be non-empty strings", path), true;
    const std::string provider = (*request)["provider"];
    // The identity is the provider's subject of a token that checks out, never the token's text.
    std::string why;
    // Judged by the accounts' clock, so a time set through SetClock holds for social tokens as
    // well. The reason for a refusal comes back in why.
    auto subject = socialTokens.Subject(provider, (*request)["token"], accounts.Now(), why);
    if (!subject) return Json(res, 401, ErrorBody(401, "Unauthorized", "Invalid social token: " + why, path)), true;
    // This route only asks and attaches nothing; its body is the bare JSON value true or false.
    if (path == "/v1/social/is-linked") Json(res, 200, accounts.IsLinked(provider, *subject) ? "true" : "false");
    else Json(res, 200, accounts.Link(provider, *subject, *caller).dump());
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
    // What follows the first slash after the id picks the answer: "app1/networks" gives networks,
    // "app1" alone gives an empty kind and the whole settings, and "app1/a/b" gives "a/b", which
    // is 404.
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
    std::optional<std::string> account = GameCaller(req, res, path);
    if (!account) return true;
    if (req.method == "GET") {
      auto stored = store.Document("profile", *account);
      // A player who never stored a profile gets the service's starting one.
      if (!stored)
        return Json(res, 200, ordered_json{{"gender", "UNKNOWN"}, {"region", "OTHER"}, {"platform", "ANDROID"},
                                           {"displayName", "Player"}, {"avatarIconUrl", ""}, {"age", 0},
                                           {"avatarIconIndex", 0}, {"backgroundIndex", 0}, {"frameIndex", 0},
                                           {"data", ordered_json::object()}}.dump()),
               true;
      return Json(res, 200, *stored), true;
    }
    if (req.method != "PUT") return Json(res, 405, ErrorBody(405, "Method Not Allowed", "Not supported", path)), true;
    if (RefusedType(req, res, path)) return true;
    auto parsed = ParseBody(body);
    if (!parsed || !parsed->is_object()) return Json(res, 400, ErrorBody(400, "Bad Request", "Body must be an object", path)), true;
    if (auto wrong = ProfileMistake(*parsed)) return Refuse(res, 400, *wrong, path), true;
    // The limit is held against the text that is stored, not the body as sent, so spacing in the
    // request does not count. The new profile replaces the old one whole, unlike the wallet's PUT,
    // which merges.
    const std::string kept = parsed->dump();
    if (kept.size() > options.Limits.DocumentBytes)
      return Refuse(res, 413, "The profile is larger than its limit of " + std::to_string(options.Limits.DocumentBytes) + " bytes", path), true;
    store.PutDocument("profile", *account, kept);
    return Json(res, 200, parsed->dump()), true;
  }

  // What is wrong with a profile's members, none when each has its type.
  static std::optional<std::string> ProfileMistake(const ordered_json& profile) {
    static const std::set<std::string> texts = {"gender", "region", "platform", "displayName", "avatarIconUrl"};
    static const std::set<std::string> numbers = {"age", "avatarIconIndex", "backgroundIndex", "frameIndex"};
    // Members not named in either set are let through and stored as they came, and null is
    // accepted for any member. Only the first mistake found is told.
    for (const auto& [key, value] : profile.items()) {
      if (value.is_null()) continue;
      if (texts.count(key) && !value.is_string()) return key + " must be a string";
      if (numbers.count(key) && !IsInt32(value)) return key + " must be a whole number from -2147483648 to 2147483647";
      if (texts.count(key) && value.get<std::string>().size() > kMaxTextLength)
        return key + " must be at most " + std::to_string(kMaxTextLength) + " characters";
      if (key == "data" && !value.is_object()) return "data must be an object";
    }
    return std::nullopt;
  }

  // What is wrong with a level-progress record, none when it holds only the members of its kind
  // (the one without ad ids has no vendorAdId), each of its type and within its length.
  static std::optional<std::string> ProgressMistake(const ordered_json& record, bool withAdIds) {
    // This set both admits a member and demands text of it; the three members tested by name below
    // have rules of their own.
    static const std::set<std::string> texts = {"network", "campaign", "channel", "deviceId", "vendorAdId",
                                                "appVersion", "offerId"};
    static const std::set<std::string> levelTypes = {"TYPE_1", "TYPE_2", "TYPE_3", "TYPE_4", "TYPE_5"};
    if (!record.is_object()) return "The progress record must be an object";
    for (const auto& [key, value] : record.items()) {
      // Membership is settled before null is skipped, so an unknown member is refused even when it
      // is null, and so is vendorAdId on the route without ad ids. The key comes from the caller,
      // hence its cut to 256 bytes in the refusal.
      const bool named = texts.count(key) || key == "level" || key == "levelType" || key == "platform";
      if (!named || (key == "vendorAdId" && !withAdIds))
        return key.substr(0, kMaxIdLength) + " is not a member of a progress record" +
               (withAdIds ? "" : " without ad ids");
      if (value.is_null()) continue;
      if (key == "offerId" && value.is_string()) {
        // Parsed only to learn whether it is a GUID: the result is dropped, and the exception
        // becomes the refusal instead of leaving as a failure of the server.
        try {
          api::Guid::Parse(value.get<std::string>());
        } catch (const std::exception&) {
          return std::string("offerId must be a GUID");
        }
      }
      if (texts.count(key) && !value.is_string()) return key + " must be a string";
      if (texts.count(key) && value.get<std::string>().size() > (key == "deviceId" || key == "vendorAdId" ? kMaxIdLength : kMaxTextLength))
        return key + " is longer than its limit";
      if (key == "level" && !IsInt32(value)) return "level must be a whole number from -2147483648 to 2147483647";
      if (key == "levelType" && !(value.is_string() && levelTypes.count(value.get<std::string>())))
        return "levelType must be one of TYPE_1 to TYPE_5";
      // A value that is no string equals neither name, so this one test covers the type as well.
      if (key == "platform" && value != "IOS" && value != "ANDROID") return "platform must be IOS or ANDROID";
    }
    return std::nullopt;
  }

  static ordered_json ClaimJson(const OfferClaim& claim) {
    // The ratio takes one of two fixed values, 100 once redeemed and 40 before. An unredeemed
    // claim without an offer thus shows offerCreated false, 40, and no offerId member.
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
    // Gives what follows the prefix, possibly an empty string, or nothing when the path starts
    // otherwise.
    auto after = [&](const std::string& prefix) -> std::optional<std::string> {
      if (path.rfind(prefix, 0) != 0) return std::nullopt;
      return path.substr(prefix.size());
    };
    if (req.method != "GET") return false;
    // Taken for any GET that gets this far, and let go on return, which the services tried next
    // depend on: they lock the same mutex through signedIn.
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
    // Tried before the plain summary route, whose prefix also fits this path and would read
    // "by-app/x" as the name of an offer spec.
    if (auto game = after("/offer-claims/summary/by-app/")) {
      const std::string device = req.get_param_value("deviceId");
      // A claim holds only its spec; the game is found through partnerOffers. A claim whose spec
      // was never added there matches no game and is left out.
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
      // Claims are walked in the order they were added, so the earliest with an offer for this app
      // and device answers. The id goes out as a JSON string, in quotes.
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
    std::optional<std::string> account = GameCaller(req, res, path);
    if (!account) return true;
    // Noted before the method, type and body are judged, so Posted also shows the posts that are
    // refused further down; those without a valid caller have already returned.
    if (req.method == "POST") NotePosted(path, *account, body);
    if (path == "/v1/user-tags") {
      if (req.method == "GET") {
        auto stored = store.Document("tag", *account);
        // The tag is copied under a lock that ends with the lambda. A stored tag comes first, then
        // the one set for new accounts, and 404 when there is neither.
        const std::optional<std::string> tagOfNew = [&] {
          std::lock_guard lock(mutex);
          return newAccountTag;
        }();
        if (!stored && tagOfNew)
          return Json(res, 200, ordered_json{{"id", api::Guid::NewGuid().ToString()}, {"tag", *tagOfNew}, {"company", ""}}.dump()),
                 true;
        return Json(res, stored ? 200 : 404, stored ? *stored : ErrorBody(404, "Not Found", "No tag", path)), true;
      }
      // The tag is read from the request's parameters, so this route returns before the checks of
      // a JSON body below. The stored tag is replaced whole.
      ordered_json tag{{"id", api::Guid::NewGuid().ToString()}, {"tag", req.get_param_value("tag")},
                       {"company", req.get_param_value("company")}};
      store.PutDocument("tag", *account, tag.dump());
      return Text(res, "OK"), true;
    }
    // QA pairings belong to the account that made them: another account cannot read them.
    auto pairingsOf = [&] {
      return ParseBody(store.Document("qa-pairing", *account).value_or("{}")).value_or(ordered_json::object());
    };
    if (path == "/v1/qa/pairing" && req.method == "GET") {
      const ordered_json pairings = pairingsOf();
      const std::string device = req.get_param_value("deviceId");
      if (!pairings.contains(device)) return Json(res, 404, ErrorBody(404, "Not Found", "Device not paired", path)), true;
      return Json(res, 200, ordered_json{{"paired", true}, {"ownerName", "qa"}, {"deviceAlias", pairings[device]},
                                         {"loggingEnabled", true}}.dump()),
             true;
    }
    if (req.method != "POST") return Json(res, 405, ErrorBody(405, "Method Not Allowed", "Not supported", path)), true;
    if (path == "/v1/deletion-requests") {
      // The account's data goes at once; the account itself stays signed in, so requests still
      // under way do not make the device register (and write account files) again.
      std::lock_guard lock(mutex);
      // These are the kinds of document this file stores under an account's id; a new kind has to
      // be added here, or it outlives the deletion.
      for (const char* kind : {"wallet", "profile", "tag", "qa-pairing"}) store.DeleteDocument(kind, *account);
      store.DeleteRecordsOf("progress-log", *account);
      teams.Forget(*account);
      competition.Forget(*account);
      events.Forget(*account);
      return Json(res, 200, ordered_json{{"id", api::Guid::NewGuid().ToString()}}.dump()), true;
    }
    // An empty body needs no type; whether it will do is left to ParseBody on the next line.
    if (!body.empty() && RefusedType(req, res, path)) return true;
    auto parsed = ParseBody(body);
    if (!parsed) return Json(res, 400, ErrorBody(400, "Bad Request", "Body must be JSON", path)), true;
    if (path.rfind("/v2/progress", 0) == 0) {
      if (auto wrong = ProgressMistake(*parsed, path == "/v2/progress")) return Refuse(res, 400, *wrong, path), true;
      // The store holds the record to its size, and the account to its number of records.
      store.PutRecord("progress-log", {api::Guid::NewGuid().ToString(), *account, "", parsed->dump()});
      return Text(res, "OK"), true;
    }
    if (path == "/v1/profiler-log") return Text(res, "saved"), true;
    if (path.rfind("/v1/eventlog/session", 0) == 0) return Text(res, api::Guid::NewGuid().ToString()), true;
    if (path.rfind("/v1/eventlog/index", 0) == 0) return Json(res, 200, R"({"indexed":true})"), true;
    if (path == "/v1/qa/pairing") {
      if (!HasText(*parsed, "deviceId") || (*parsed)["deviceId"].get<std::string>().empty())
        return Refuse(res, 400, "deviceId must be a non-empty string", path), true;
      if (auto wrong = TooLong(*parsed, {"deviceId", "deviceAlias"}, kMaxIdLength)) return Refuse(res, 400, *wrong, path), true;
      const auto exclusive = store.Exclusive();  // the pairings read and written back whole
      ordered_json pairings = pairingsOf();
      const std::string alias = parsed->value("deviceAlias", "");
      pairings[(*parsed)["deviceId"].get<std::string>()] = alias;
      // Counted after the insert, so with 100 devices paired, pairing one of them again leaves 100
      // and passes, while a new one makes 101 and gets 409. The refusal stores nothing, so the
      // larger copy is simply dropped.
      if (pairings.size() > kMaxPairings) return Refuse(res, 409, "Too many paired devices", path), true;
      store.PutDocument("qa-pairing", *account, pairings.dump());
      return Json(res, 200, ordered_json{{"outcome", "PAIRED"}, {"ownerName", "qa"}, {"deviceAlias", alias},
                                         {"pairedAt", "2026-01-01T00:00:00Z"}, {"loggingEnabled", true}}.dump()),
             true;
    }
    if (path == "/v1/qa/logs") {
      // A body that is JSON but no array counts as no log entries and is still accepted.
      const int count = parsed->is_array() ? static_cast<int>(parsed->size()) : 0;
      return Json(res, 200, ordered_json{{"accepted", count}, {"duplicates", 0}, {"duplicate", false}}.dump()), true;
    }
    // Reached only by /v1/qa/remote-config, as the other listed paths have returned by now; a path
    // added to kPaths without a branch of its own would be answered here. An afterFetch with three
    // members gives a keyCount of 3.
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
    std::optional<std::string> account = GameCaller(req, res, path);
    if (!account) return;
    // The wallet is the account's, whichever of its tokens reads it; read and written back whole,
    // with no other caller's write between.
    store.Exclusively([&] { ServeWallet(req, res, path, body, *account); });
  }

  void ServeWallet(const httplib::Request& req, httplib::Response& res, const std::string& path, const std::string& body,
                   const std::string& account) {
    auto json = [&](int status, const std::string& text) {
      res.status = status;
      res.set_content(text, "application/json");
    };
    // A wallet that is absent or does not parse starts out empty, so the first PUT creates it and
    // a GET before that answers {}.
    ordered_json wallet = ParseBody(store.Document("wallet", account).value_or("{}")).value_or(ordered_json::object());
    const std::string rest = path.substr(std::string("/v1/wallet").size());
    if (rest.empty() && req.method == "PUT") {
      if (RefusedType(req, res, path)) return;
      auto update = ParseBody(body);
      if (!update) return json(400, ErrorBody(400, "Bad Request", "Body must be JSON", path));
      if (!update->is_object()) return json(400, ErrorBody(400, "Bad Request", "Body must be an object", path));
      // Merges member by member: {"a":1,"b":2} updated with {"b":3} becomes {"a":1,"b":3}. A null
      // is stored as a value and does not remove the key; DELETE does that.
      for (auto& [k, v] : update->items()) wallet[k] = v;
      // The merged wallet is measured, not the update, so a small update can be refused when the
      // wallet is nearly full; the stored one then stays as it was.
      const std::string kept = wallet.dump();
      if (kept.size() > options.Limits.DocumentBytes)
        return Refuse(res, 413, "The wallet would outgrow its limit of " + std::to_string(options.Limits.DocumentBytes) + " bytes", path);
      store.PutDocument("wallet", account, kept);
      return json(200, ordered_json{{"data", wallet}}.dump());
    }
    if (rest.empty() && req.method == "GET") return json(200, wallet.dump());
    // Tried before the keys, so a GET for a key named debug gets the headers instead, while DELETE
    // still reaches that key.
    if (rest == "/debug" && req.method == "GET") {
      // What the caller sent, short of its credentials.
      ordered_json headers = ordered_json::object();
      for (const auto& [k, v] : req.headers) {
        const std::string name = Lower(k);
        if (name == "authorization" || name == "cookie" || name == "proxy-authorization" ||
            name == Lower(api::OriginCredential::Header))
          continue;
        headers[k] = v;
      }
      return json(200, headers.dump());
    }
    if (rest.size() > 1 && rest[0] == '/') {
      // All that follows the slash is one key, decoded: /v1/wallet/a%20b names "a b", and a
      // further slash belongs to the key.
      const std::string key = api::ClientUtils::UnescapeDataString(rest.substr(1));
      // The key is looked up before the method is judged, so an unsupported method gets 404 for an
      // unknown key and 405 for a known one.
      if (!wallet.contains(key)) return json(404, ErrorBody(404, "Not Found", "No value for key " + key, path));
      if (req.method == "GET") return json(200, wallet[key].dump());
      if (req.method == "DELETE") {
        wallet.erase(key);
        // No size check is needed here, as taking a key out can only shorten the text.
        store.PutDocument("wallet", account, wallet.dump());
        return json(200, ordered_json{{"data", wallet}}.dump());
      }
    }
    json(405, ErrorBody(405, "Method Not Allowed", "Not supported", path));
  }
};

LoopbackBackend::LoopbackBackend() : LoopbackBackend(LoopbackOptions{}) {}

LoopbackBackend::LoopbackBackend(const LoopbackOptions& options) : impl_(std::make_unique<Impl>(options)) {
  // Holds for the whole process: writing to a connection the client has closed then fails with an
  // error instead of ending the process.
  signal(SIGPIPE, SIG_IGN);
  // The handlers keep this plain pointer. They live in the server, which Impl itself owns, so the
  // pointer stays good for as long as they can run.
  Impl* impl = impl_.get();
  auto withBody = [impl](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
    std::string body;
    bool tooLarge = false, tooSlow = false;
    // With a timeout of 5 seconds the whole body gets 10. The deadline is tested as each piece
    // arrives, which bounds a client that sends a little at a time and so never lets the socket
    // time out.
    const auto deadline = impl->options.Clock() + 2 * impl->options.ClientTimeout;
    // The limit holds for the inflated body too: a small compressed body cannot fill the memory.
    const bool read = reader([&](const char* data, size_t n) {
      // The assignment sets the flag and its negation returns false, which stops the reader. The
      // test comes before the append, so the text never grows past 16 MiB, and a body of exactly
      // that size is accepted.
      if (body.size() + n > kMaxBody) return !(tooLarge = true);
      if (impl->options.Clock() > deadline) return !(tooSlow = true);
      body.append(data, n);
      return true;
    });
    // The library can refuse a body by its own limit and set 413 without the callback having
    // raised a flag, so the status is looked at as well.
    if (!read || res.status == 413) {
      const std::string path = req.target.substr(0, req.target.find('?'));
      // Part of the body may be left unread on the connection, and the next request must not be
      // read out of it.
      res.set_header("Connection", "close");
      if (tooLarge || res.status == 413) return Refuse(res, 413, "The body is larger than its limit", path);
      if (tooSlow) return Refuse(res, 408, "The body came too slowly", path);
      return Refuse(res, 400, "The body could not be read", path);
    }
    impl->Handle(req, res, body);
  };
  auto noBody = [impl](const httplib::Request& req, httplib::Response& res) {
    impl->Handle(req, res, req.body);
  };
  impl->server.set_exception_handler([impl](const httplib::Request& req, httplib::Response& res, std::exception_ptr failure) {
    // Whatever failed stays in here: the caller gets the service's error body, no internals.
    res = httplib::Response();
    const std::string path = req.target.substr(0, req.target.find('?'));
    try {
      std::rethrow_exception(failure);
    } catch (const StoreLimit& limit) {
      return Refuse(res, limit.Status, limit.what(), path);
    } catch (const StoreFull& full) {
      impl->NoteFull(full);
      // There is no default: Limit breaks out to the general 413 below, as would a reason added to
      // the enum later. Only a full disk answers 507.
      switch (full.Reason) {
        case StoreFull::Why::Disk: return Refuse(res, 507, "The back end has no room to store this", path);
        case StoreFull::Why::Kept:
          return Refuse(res, 413, "The back end keeps the rest of its room for what its accounts' games write", path);
        case StoreFull::Why::Share: return Refuse(res, 413, "This account holds its whole share of the back end's storage", path);
        case StoreFull::Why::Limit: break;
      }
      return Refuse(res, 413, "The back end's storage is full", path);
    } catch (...) {
    }
    // Reached by failures of any other type, exceptions that are no std::exception included.
    Refuse(res, 500, "The request could not be served", path);
  });
  // The server library would parse a multipart body itself; hide its type until the raw
  // bytes are read, and record the type as sent.
  impl->server.set_pre_routing_handler([impl](const httplib::Request& req, httplib::Response& res) {
    // Refused before Handle, so the request is neither recorded nor counted and takes no script or
    // fault meant for the game's own requests.
    if (!impl->KnowsSecret(req)) {
      res.set_header("Connection", "close");
      Refuse(res, 403, "This back end serves its own game process alone", req.target.substr(0, req.target.find('?')));
      return httplib::Server::HandlerResponse::Handled;
    }
    auto& request = const_cast<httplib::Request&>(req);  // the library's own, non-const object
    for (auto& [name, value] : request.headers)
      if (Lower(name) == "content-type" && Lower(value).rfind("multipart/form-data", 0) == 0) {
        // The type is copied aside before it is overwritten on the next line. The loop ends
        // straight after, as the map it walks has just gained an entry.
        request.headers.emplace(kOriginalType, value);
        value = "application/x-loopback-raw";
        break;
      }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  const std::string any = "/.*";
  // One pattern per method, since the real routing is done in Respond. The methods that can carry
  // a body go through withBody, which holds them to the size and time limits; the library passes
  // HEAD to the Get handler.
  impl->server.Get(any, noBody);
  impl->server.Options(any, noBody);
  impl->server.Post(any, withBody);
  impl->server.Put(any, withBody);
  impl->server.Patch(any, withBody);
  impl->server.Delete(any, withBody);
  impl->server.set_payload_max_length(kMaxBody);
  // A listener of 0 or more is a socket opened beforehand and is taken over; otherwise a new one
  // is bound. The port is kept from the result, not from the options, and BaseUrl below needs it.
  port_ = options.Listener >= 0 ? impl->server.Adopt(options.Listener) : impl->server.Bind(options.Port);
  if (options.NewAccountTag) impl->newAccountTag = options.NewAccountTag;
  impl->port = port_;
  impl->store.SetSizeLimit(options.Limits.DatabaseBytes);
  const StorageLimits& limits = options.Limits;
  // A share given as 0 or more is used as it is. Otherwise it is a sixteenth of the database
  // limit, but no less than the room kept for accounts: a limit of 160 MiB gives 10 MiB, or the
  // kept bytes if those are more. Without a database limit it is 0.
  const long long share = limits.AccountShareBytes >= 0 ? limits.AccountShareBytes
                          : limits.DatabaseBytes > 0    ? std::max(limits.DatabaseBytes / 16, limits.AccountKeptBytes)
                                                        : 0;
  impl->store.SetAccountRoom(share, limits.AccountKeptBytes);
  impl->store.SetRecordLimits(options.Limits.DocumentBytes, options.Limits.RecordsPerAccount);
  try {
    impl->store.NoteServer("process " + std::to_string(::getpid()) + " on " + BaseUrl());
  } catch (const StoreFull& full) {
    impl->NoteFull(full);  // a full store still serves what it holds
  }
  // Comes last because requests may arrive from here on, and their threads read the handlers and
  // store limits set above.
  impl->server.Start();
}

LoopbackBackend::~LoopbackBackend() {
  {
    // Set under the mutex so that a waiter which has just tested the condition cannot miss the
    // notification. Waking the held and stalled requests before Stop lets their workers finish; a
    // held path would otherwise wait on with nobody left to release it.
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->released.notify_all();
  impl_->server.Stop();
}

void LoopbackBackend::SetGameConfig(const std::string& tag, const std::string& dataJson) {
  impl_->events.SetGameConfig(tag, dataJson);
}

void LoopbackBackend::SetExternalEventCredentials(const std::string& user, const std::string& password) {
  impl_->events.SetExternalEventCredentials(user, password);
}

int LoopbackBackend::Listen(int port) { return PooledServer::Listen(port); }

int LoopbackBackend::PortOf(int listener) {
  // Asks the socket itself, which gives the real port even when it was opened with port 0 and the
  // system chose one. The port is stored in network byte order, hence ntohs; 0 means the call
  // failed.
  sockaddr_in address{};
  socklen_t size = sizeof address;
  if (::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
  return ntohs(address.sin_port);
}

std::string LoopbackBackend::NewClientSecret() { return NewSecret(); }

std::string LoopbackBackend::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Empty unless OwnProcessOnly was set. The reference is good for as long as the back end lives.
const std::string& LoopbackBackend::ClientSecret() const { return impl_->secret; }

void LoopbackBackend::Script(const std::string& method, const std::string& path, ScriptedAnswer answer, int count) {
  std::lock_guard lock(impl_->mutex);
  impl_->scripts.push_back({method, path, std::move(answer), count});
}

void LoopbackBackend::InjectFault(Fault fault, int count) {
  std::lock_guard lock(impl_->mutex);
  // Queues one entry per request to be hit, behind those already waiting; a count of 0 or less
  // adds none.
  for (int i = 0; i < count; ++i) impl_->faults.push_back(fault);
}

std::vector<RecordedRequest> LoopbackBackend::Requests() const {
  std::lock_guard lock(impl_->mutex);
  // A copy, so the caller can walk it while requests go on arriving.
  return {impl_->requests.begin(), impl_->requests.end()};
}

RecordedRequest LoopbackBackend::LastRequest() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.empty() ? RecordedRequest{} : impl_->requests.back();
}

size_t LoopbackBackend::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requestCount;
}

int LoopbackBackend::DistinctConnections() const {
  std::lock_guard lock(impl_->mutex);
  std::set<int> ports;
  // Connections open at one time have different client ports, so three requests from ports 5001,
  // 5001 and 5002 make 2. Only requests still kept are counted, and none are with recording off.
  for (const auto& r : impl_->requests) ports.insert(r.RemotePort);
  return static_cast<int>(ports.size());
}

std::map<std::string, std::string> LoopbackBackend::Wallet(const std::string& token) const {
  std::lock_guard lock(impl_->mutex);
  std::map<std::string, std::string> out;
  // A token that is not live and an account without a wallet both give an empty map. Values are
  // JSON text: {"coins":5,"skin":"red"} gives 5 for coins, and "red" with its quotes for skin.
  auto account = impl_->accounts.AccountOf(token);
  auto stored = account ? impl_->store.Document("wallet", *account) : std::nullopt;
  if (!stored) return out;
  const ordered_json wallet = ParseBody(*stored).value_or(ordered_json::object());
  for (const auto& [k, v] : wallet.items()) out[k] = v.dump();
  return out;
}

void LoopbackBackend::SetGeolocation(std::string country, std::string region) {
  // Needs no lock here, as the service has a mutex of its own.
  impl_->geolocation.Set(std::move(country), std::move(region));
}

void LoopbackBackend::Hold(const std::string& path, bool hold) {
  std::lock_guard lock(impl_->mutex);
  if (hold) impl_->held.insert(path);
  else impl_->held.erase(path);
  // Letting one path go wakes the waiters of all; those whose own path is still held go back to
  // sleep.
  impl_->released.notify_all();
}

void LoopbackBackend::SetSocialTokenKey(std::string key) {
  // ServeAuth checks social tokens under this same mutex, so the key cannot change in the middle
  // of a check.
  std::lock_guard lock(impl_->mutex);
  impl_->socialTokens.SetKey(std::move(key));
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
  // Goes straight to Register with no proven account, so each call makes a new account, even for a
  // device already known, and the limit on accounts per device does not apply.
  return impl_->accounts.Register({{"deviceId", deviceId}}, std::nullopt, created)["token"]["access_token"].get<std::string>();
}

std::optional<std::string> LoopbackBackend::AccountOf(const std::string& accessToken) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->accounts.AccountOf(accessToken);
}

void LoopbackBackend::SetAccessTokenLifetime(int seconds) {
  std::lock_guard lock(impl_->mutex);
  // Holds for tokens granted from now on; those already out keep the expiry they were stored with.
  impl_->accounts.SetAccessLifetime(seconds);
}

void LoopbackBackend::SetClock(std::function<std::chrono::system_clock::time_point()> clock) {
  std::lock_guard lock(impl_->mutex);
  // Moves token time alone, and for tokens already granted too, since Live asks the clock at each
  // check. Body deadlines go by the clock in the options.
  impl_->accounts.SetClock(std::move(clock));
}

void LoopbackBackend::RevokeToken(const std::string& token) {
  std::lock_guard lock(impl_->mutex);
  impl_->accounts.Revoke(token);
}

int LoopbackBackend::Registrations() const {
  std::lock_guard lock(impl_->mutex);
  // Counts the calls to Register, so a device answered with its existing account counts as well,
  // while a request refused by ServeAuth does not.
  return impl_->accounts.Registrations();
}

std::vector<std::pair<std::string, std::string>> LoopbackBackend::Posted(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::pair<std::string, std::string>> out;
  // Oldest first, for an exact path; the list stays empty when recording is off, and long bodies
  // come back cut to the recorded size.
  for (const auto& [p, account, body] : impl_->posted)
    if (p == path) out.emplace_back(account, body);
  return out;
}

std::vector<std::string> LoopbackBackend::StoredProgress(const std::string& accountId) const {
  std::vector<std::string> out;
  // Reads the store alone and so takes no mutex. The records of all accounts are fetched and then
  // filtered by account.
  for (const auto& record : impl_->store.Records("progress-log"))
    if (record.Account == accountId) out.push_back(record.Body);
  return out;
}

std::optional<std::string> LoopbackBackend::StoredProfile(const std::string& accountId) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->store.Document("profile", accountId);
}

void LoopbackBackend::AddPartnerOffer(const std::string& gameId, const std::string& offerSpecId) {
  std::lock_guard lock(impl_->mutex);
  // Keyed by the spec, so adding the same spec again moves it to the new game, while one game may
  // have several specs.
  impl_->partnerOffers[offerSpecId] = gameId;
}

void LoopbackBackend::AddOfferClaim(const std::string& offerSpecId, const std::string& partnerUserId,
                                    const std::string& deviceId, const std::string& offerId, bool redeemed) {
  std::lock_guard lock(impl_->mutex);
  // The spec should be added through AddPartnerOffer as well: until it is, the summary by spec
  // answers 404 and the lookups by app pass this claim over.
  impl_->offerClaims.push_back({offerSpecId, partnerUserId, deviceId, offerId, redeemed});
}

}  // namespace loopback
