#include "support/backend/LoopbackBackend.h"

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

namespace testsupport::backend {
namespace {

using ordered_json = nlohmann::ordered_json;

// Carries the client's own content type from the pre-routing handler to Record, which puts it back
// and drops this entry.
constexpr const char* kOriginalType = "X-Loopback-Original-Type";

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The accepted socket of a request, found by its two ports (the server library does not hand it out).
int FindSocket(int localPort, int remotePort) {
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return -1;
  int found = -1;
  while (dirent* entry = readdir(dir)) {
    int fd = std::atoi(entry->d_name);
    // Skips the standard streams, and also "." and "..", which atoi turns into 0.
    if (fd <= 2) continue;
    sockaddr_in local{}, peer{};
    socklen_t len = sizeof local;
    // Descriptors that are not sockets, such as the one opendir holds, fail here and are passed
    // over.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0 || local.sin_family != AF_INET) continue;
    len = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0) continue;
    // A client in the same process owns a socket with the same two ports swapped, so the direction
    // of the comparison is what picks the server's end.
    if (ntohs(local.sin_port) == localPort && ntohs(peer.sin_port) == remotePort) {
      found = fd;
      break;
    }
  }
  closedir(dir);
  return found;
}

// The timestamp is fixed and the keys keep their written order, so equal arguments give equal
// bytes.
std::string ErrorBody(int status, const std::string& error, const std::string& message, const std::string& path) {
  return ordered_json{{"timestamp", "2026-01-01T00:00:00.000+00:00"}, {"status", status}, {"error", error},
                      {"errorCode", "E" + std::to_string(status)}, {"message", message}, {"path", path}}
      .dump();
}

std::string PercentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A percent sign without two hex digits after it is copied as it stands: "a%2Fb" becomes
    // "a/b", while "50%" stays "50%".
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

// Names compare without regard to case, and the first match wins when a header was sent more than
// once.
std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
  for (const auto& [k, v] : Headers)
    if (Lower(k) == Lower(name)) return v;
  return std::nullopt;
}

// Lower-cased and sorted, so lists can be compared whatever order the headers came in; a repeated
// header appears repeatedly.
std::vector<std::string> RecordedRequest::HeaderNames() const {
  std::vector<std::string> names;
  for (const auto& [k, v] : Headers) names.push_back(Lower(k));
  std::sort(names.begin(), names.end());
  return names;
}

// State shared by the server's worker threads and the public methods. The mutex is not recursive,
// so Handle lets go of it before it calls Inject or Serve, which lock it again.
struct LoopbackBackend::Impl {
  httplib::Server server;
  std::thread thread;
  int port = 0;

  mutable std::mutex mutex;
  // Signalled once, at destruction, to end the waits of stalled and slow answers early.
  std::condition_variable released;
  bool stopping = false;
  std::vector<RecordedRequest> requests;
  struct Scripted {
    std::string method, path;
    ScriptedAnswer answer;
    int count;
  };
  std::deque<Scripted> scripts;
  // Used up from the front, one for each request that no script matched.
  std::deque<Fault> faults;
  std::map<std::string, ordered_json> wallets;  // token -> object

  // Runs before the answer is chosen, so a request is already listed while its answer stalls, and
  // by the time the client has a reply.
  void Record(const httplib::Request& req, const std::string& body) {
    RecordedRequest r;
    r.Method = req.method;
    r.Target = req.target;
    r.Path = req.target.substr(0, req.target.find('?'));
    for (const auto& [k, v] : req.headers) {
      // The server library adds its own bookkeeping entries; keep what the client sent.
      if (k == "REMOTE_ADDR" || k == "REMOTE_PORT" || k == "LOCAL_ADDR" || k == "LOCAL_PORT" || k == kOriginalType)
        continue;
      // The type was swapped in pre-routing; the record shows the one the client sent.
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
    // The predicate covers a stop that came before the wait began, as well as spurious wake-ups.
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
        // Scripts are tried in the order added, and an empty path matches every path for that
        // method. The query string takes no part in the match.
        if (it->method == req.method && (it->path.empty() || it->path == path)) {
          scripted = it->answer;
          // The answer was copied above, so the entry can go. A count of 2 serves two requests; a
          // count of 0 or less still serves one.
          if (--it->count <= 0) scripts.erase(it);
          break;
        }
      }
      // A scripted request leaves the fault queue untouched, so the fault waits for the next
      // unscripted one.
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
    Serve(req, res, path, body);
  }

  void Inject(Fault fault, const httplib::Request& req, httplib::Response& res) {
    switch (fault) {
      case Fault::Stall:
        // Holds one worker thread for up to ten seconds, or until the destructor wakes it.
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
          // With a linger time of zero, closing the socket drops unsent data and resets the
          // connection instead of winding it down.
          linger hard{1, 0};
          setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
          // Shuts both directions now, so the 500 set below cannot be written to the client. If no
          // socket was found, the client gets that 500 instead.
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
                                   // One byte per 50 ms: the 22 bytes take at least 1.1 seconds.
                                   // Returning false on a stop abandons the body part way.
                                   if (WaitForStop(std::chrono::milliseconds(50))) return false;
                                   sink.write(payload.data() + offset, 1);
                                   return true;
                                 });
        return;
      }
    }
  }

  static std::optional<std::string> Bearer(const httplib::Request& req) {
    std::string auth = req.get_header_value("Authorization");
    // The scheme is matched case-sensitively and the token must not be empty: "Bearer abc" gives
    // "abc", "Bearer " gives nothing.
    if (auth.rfind("Bearer ", 0) != 0 || auth.size() <= 7) return std::nullopt;
    return auth.substr(7);
  }

  // Checks run from path to token to game header, so a request lacking both headers gets 401, not
  // 400. The wallet is touched only after all three pass.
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
    // Held to the end of the method, since the wallet reference points into the shared map.
    std::lock_guard lock(mutex);
    ordered_json& wallet = wallets[*token];
    // A token seen for the first time gets a null value from the map; it becomes an empty object
    // so that listing it yields {} and not null.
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
      // Merges top-level keys only: {"a":1,"b":2} updated with {"b":3} gives {"a":1,"b":3}. A null
      // value is stored like any other and does not remove its key.
      for (auto& [k, v] : update.items()) wallet[k] = v;
      return json(200, ordered_json{{"data", wallet}}.dump());
    }
    // The whole wallet comes back bare here, while PUT and DELETE wrap it in "data".
    if (rest.empty() && req.method == "GET") return json(200, wallet.dump());
    // Must precede the key lookup below, which would otherwise read "debug" as a wallet key.
    if (rest == "/debug" && req.method == "GET") {
      ordered_json headers = ordered_json::object();
      for (const auto& [k, v] : req.headers) headers[k] = v;
      return json(200, headers.dump());
    }
    if (rest.size() > 1 && rest[0] == '/') {
      // Decoded after the split from the path, so a key may itself contain an encoded slash.
      const std::string key = PercentDecode(rest.substr(1));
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
  // Process-wide: writing to a connection the client has closed then returns an error instead of
  // killing the test process.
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
  // GET and OPTIONS go through the plain handler form, with whatever body the library has already
  // read.
  auto noBody = [impl](const httplib::Request& req, httplib::Response& res) { impl->Handle(req, res, req.body); };
  // The server library would parse a multipart body itself; hide its type until the raw
  // bytes are read, and record the type as sent.
  impl->server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
    auto& request = const_cast<httplib::Request&>(req);  // the library's own, non-const object
    for (auto& [name, value] : request.headers)
      if (Lower(name) == "content-type" && Lower(value).rfind("multipart/form-data", 0) == 0) {
        // Copy first, then overwrite, or the sent type would be lost. The insertion changes the
        // container being walked, so the loop must end right after.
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
  // A low limit would make the server close reused connections itself and so raise the number
  // DistinctConnections reports.
  impl->server.set_keep_alive_max_count(100000);
  impl->server.set_payload_max_length(16 * 1024 * 1024);
  // A kept-alive connection occupies a worker, as does a stalled answer, so the pool has to exceed
  // the connections a test holds open at once.
  impl->server.new_task_queue = [] { return new httplib::ThreadPool(32); };
  // Binding happens before the thread starts, so the port the system picked is known to BaseUrl by
  // the time the constructor ends.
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
    // Set under the lock, so a handler cannot check the flag, miss the change and then sleep
    // through the notification.
    impl_->stopping = true;
  }
  // Comes before the stop and join, which would otherwise wait for stalled handlers to run out
  // their time.
  impl_->released.notify_all();
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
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
  // Returns a copy, so the caller can read it while further requests arrive.
  return impl_->requests;
}

RecordedRequest LoopbackBackend::LastRequest() const {
  std::lock_guard lock(impl_->mutex);
  // Gives a blank record when nothing has been received yet.
  return impl_->requests.empty() ? RecordedRequest{} : impl_->requests.back();
}

size_t LoopbackBackend::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.size();
}

int LoopbackBackend::DistinctConnections() const {
  std::lock_guard lock(impl_->mutex);
  std::set<int> ports;
  // Connections are told apart by client port: requests from 50001, 50001 and 50002 count as 2. A
  // connection that sent no request is not counted.
  for (const auto& r : impl_->requests) ports.insert(r.RemotePort);
  return static_cast<int>(ports.size());
}

std::map<std::string, std::string> LoopbackBackend::Wallet(const std::string& token) const {
  std::lock_guard lock(impl_->mutex);
  std::map<std::string, std::string> out;
  // Uses find rather than indexing, so asking about an unknown token creates no wallet.
  auto it = impl_->wallets.find(token);
  if (it == impl_->wallets.end()) return out;
  // Values are JSON text, so a stored string keeps its quotes: abc comes out as "abc" with them,
  // the number 5 as 5.
  for (const auto& [k, v] : it->second.items()) out[k] = v.dump();
  return out;
}

}  // namespace testsupport::backend
