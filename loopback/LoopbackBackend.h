#pragma once
// A real HTTP server on 127.0.0.1 (a free port unless given one), for the back-end clients. It speaks the auth
// server (registration, refresh, social link), the game API (wallet, user tags, sessions, QA
// pairing and logs, event log, deletion requests, game settings, and its social and competition
// routes: TeamService.h), the level-progress, profile, profiler-log and reward-offer services,
// the tournament and leaderboard services (CompetitionService.h) and the configuration, activity,
// ad-event, external-event and profanity services (EventServices.h),
// keeps accounts, tokens, wallets, profiles, tags, QA pairings and level-progress records per
// account, and the records of the team, competition and event services, in SQLite (a file outlives the run), checks the tokens it signed, bounds bodies, nesting, slow clients and what one client stores, records
// the latest requests as they arrived, answers from scripts and injects faults. Stops (and
// releases every stalled answer, and shuts every connection) when destroyed.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace loopback {

struct RecordedRequest {
  std::string Method;
  std::string Target;  // path and query exactly as sent
  std::string Path;    // without the query
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;
  int RemotePort = 0;  // tells connections apart

  std::optional<std::string> Header(const std::string& name) const;  // case-insensitive
  std::vector<std::string> HeaderNames() const;                        // lower case, sorted
};

struct ScriptedAnswer {
  int Status = 200;
  std::string Body;
  std::string ContentType = "application/json";
  std::vector<std::pair<std::string, std::string>> Headers{};
};

enum class Fault {
  Stall,       // no answer until the server stops (or 10 s)
  ServerError, // 503 with a short text body
  Reset,       // the connection is closed without an answer
  Garbage,     // 200 with a body that is not JSON
  SlowBody,    // 200 whose body trickles out a byte every 50 ms
};

// What one client may store. Past a limit a write is refused (413 for bytes, 429 for counts) and
// nothing of it is kept.
struct StorageLimits {
  size_t DocumentBytes = 1024 * 1024;  // a wallet, a profile, any service's record, as stored
  long long RecordsPerAccount = 10000;  // records of one kind (level progress, messages, events)
  long long AccountsPerDevice = 50;      // accounts one device id registers
  long long DatabaseBytes = 256LL * 1024 * 1024;  // the whole database (0: as far as the disk allows)
  // What one account holds at most of those bytes (-1: a sixteenth of them, at least AccountKeptBytes,
  // none without a bound on the database; 0: no bound), and the room kept in the database for each account, which a flood of any accounts
  // cannot take (0: none): about what the game writes of a player (LoopbackStore::SetAccountRoom).
  long long AccountShareBytes = -1;
  long long AccountKeptBytes = 256 * 1024;
};

struct LoopbackOptions {
  std::string DatabasePath;  // "" keeps the state in memory
  int Port = 0;              // 0: a free port
  bool RecordRequests = true;  // keep the latest requests and posts for Requests() and Posted()
  // Requests answered at once (the server's pool of workers); a back end of one game process
  // needs far fewer than one that serves many.
  size_t Workers = 32;
  // A kept-alive connection that sends nothing this long after an answer, or a request not whole
  // this long after its first byte, is shut (neither holds a worker meanwhile).
  std::chrono::milliseconds ClientTimeout = std::chrono::seconds(5);
  // The clock that timeout runs on (tests move their own).
  std::function<std::chrono::steady_clock::time_point()> Clock = [] { return std::chrono::steady_clock::now(); };
  StorageLimits Limits;
  // The key social sign-in tokens are checked with; "" reads PUZZLE_SOCIAL_TOKEN_KEY.
  std::string SocialTokenKey;
  // A back end that serves its own game process alone makes a secret at its start (ClientSecret())
  // that every request must carry in the api::OriginCredential header, or it is refused (403)
  // before any work. The secret lives in this process's memory only: nothing else is to use it.
  bool OwnProcessOnly = false;
  // With OwnProcessOnly, the secret to ask for (the program makes it before the server starts,
  // to point its clients at it at once): "" makes a fresh one.
  std::string ClientSecret;
  // A socket listening on 127.0.0.1 (from Listen) that the server serves on in place of taking
  // Port itself: its clients may be pointed at it before the database is open. The caller keeps
  // it and closes it once the server is made.
  int Listener = -1;
  // The tag of a new account that stores none, from the first request on.
  std::optional<std::string> NewAccountTag;
};

class LoopbackBackend {
 public:
  LoopbackBackend();
  explicit LoopbackBackend(const LoopbackOptions& options);
  ~LoopbackBackend();
  LoopbackBackend(const LoopbackBackend&) = delete;
  LoopbackBackend& operator=(const LoopbackBackend&) = delete;

  // A socket listening on 127.0.0.1:port (0: a free one) for LoopbackOptions::Listener, and its port.
  static int Listen(int port = 0);
  static int PortOf(int listener);
  // A fresh secret for LoopbackOptions::ClientSecret.
  static std::string NewClientSecret();
  std::string BaseUrl() const;  // "http://127.0.0.1:<port>"
  int Port() const { return port_; }
  // What its clients must send, "" when it serves anyone.
  const std::string& ClientSecret() const;

  // The next `count` requests whose method and path match answer so (scripts before faults
  // before the built-in services). An empty path matches every path.
  void Script(const std::string& method, const std::string& path, ScriptedAnswer answer, int count = 1);
  void InjectFault(Fault fault, int count = 1);
  // While held, requests to `path` wait unanswered; letting go answers them as usual.
  void Hold(const std::string& path, bool hold = true);

  std::vector<RecordedRequest> Requests() const;  // the latest ones kept
  RecordedRequest LastRequest() const;
  size_t RequestCount() const;  // every one since the start
  int DistinctConnections() const;

  // The wallet of an account (its bearer token), as stored.
  std::map<std::string, std::string> Wallet(const std::string& token) const;

  // While unavailable, every request is answered 503 (a back end that is down).
  void SetAvailable(bool available);
  // An account that stored no tag reads this one (by default it reads 404 "No tag").
  void SetNewAccountTag(std::string tag);
  // The key social sign-in tokens are checked with from now on.
  void SetSocialTokenKey(std::string key);
  // What "/v1/geolocation" answers for every caller; an empty country answers 404.
  void SetGeolocation(std::string country, std::string region);
  // A registered device account; answers its access token.
  std::string NewAccount(const std::string& deviceId);
  // The account id of a live access token (issued, not revoked, not expired).
  std::optional<std::string> AccountOf(const std::string& accessToken) const;
  void SetAccessTokenLifetime(int seconds);  // of tokens granted from now on
  // The clock tokens are granted and expire by (the wall clock by default); called on the
  // server's threads.
  void SetClock(std::function<std::chrono::system_clock::time_point()> clock);
  void RevokeToken(const std::string& token);
  int Registrations() const;
  // What accounts posted to a path of the game or level API: (account id, body), in order.
  std::vector<std::pair<std::string, std::string>> Posted(const std::string& path) const;

  // The level-progress records an account posted, as stored, in order.
  std::vector<std::string> StoredProgress(const std::string& accountId) const;
  // The profile an account stored (its JSON as sent), none before its first update.
  std::optional<std::string> StoredProfile(const std::string& accountId) const;
  // The reward-offer service: a game's partner offer spec, and a player's claims of a spec.
  void AddPartnerOffer(const std::string& gameId, const std::string& offerSpecId);
  void AddOfferClaim(const std::string& offerSpecId, const std::string& partnerUserId, const std::string& deviceId,
                     const std::string& offerId, bool redeemed);

  // The configuration service's game configuration under a tag (its data as JSON).
  void SetGameConfig(const std::string& tag, const std::string& dataJson);
  // The external-event service's posting account (basic credentials); none is taken by default.
  void SetExternalEventCredentials(const std::string& user, const std::string& password);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace loopback
