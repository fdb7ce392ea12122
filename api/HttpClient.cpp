#include "api/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <sstream>
#include <string_view>

#include "api/CurlLibrary.h"
#include "api/Errors.h"
#include "api/OriginCredential.h"
#include "api/TrafficGate.h"

namespace api {
namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { Curl().global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `a` is `lower` (all lower case) without regard to case.
bool EqualsNoCase(std::string_view a, std::string_view lower) {
  if (a.size() != lower.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != lower[i]) return false;
  return true;
}

// The host of a URL as written (brackets kept around an IPv6 address); compare it without case.
std::string_view HostView(std::string_view url) {
  size_t start = url.find("://");
  start = start == std::string_view::npos ? 0 : start + 3;
  const size_t end = url.find_first_of("/?#", start);
  const size_t at = url.find('@', start);
  if (at != std::string_view::npos && (end == std::string_view::npos || at < end)) start = at + 1;
  std::string_view hostPort = url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  if (!hostPort.empty() && hostPort[0] == '[') {
    const size_t close = hostPort.find(']');
    return close == std::string_view::npos ? std::string_view() : hostPort.substr(0, close + 1);
  }
  return hostPort.substr(0, hostPort.find(':'));
}

std::string HostOf(const std::string& url) { return Lower(std::string(HostView(url))); }

std::string_view SchemeView(std::string_view url) {
  const size_t pos = url.find("://");
  return pos == std::string_view::npos ? std::string_view() : url.substr(0, pos);
}

std::string SchemeOf(const std::string& url) { return Lower(std::string(SchemeView(url))); }

bool IsContentHeader(std::string_view name) {
  static constexpr std::array<std::string_view, 11> names = {
      "content-type", "content-length", "content-disposition", "content-encoding", "content-language",
      "content-location", "content-md5", "content-range", "expires", "last-modified", "allow"};
  return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return EqualsNoCase(name, n); });
}

struct Exchange {
  HttpAnswer answer;
  const CancellationToken* token = nullptr;
  size_t limit = 0;
  bool tooLarge = false;
};

// A pooled easy handle and what was last set on it: a request sets only the options that differ
// from the request before it on the same handle. The callbacks reach the request under way
// through `exchange`.
struct PooledHandle {
  CURL* curl = nullptr;
  Exchange* exchange = nullptr;
  std::atomic<bool>* mayHoldCookies = nullptr;  // the handler's: set when an answer sets a cookie
  char error[CURL_ERROR_SIZE] = {0};

  std::string url;
  curl_slist* headers = nullptr;  // built from the fields below
  HeaderList headersFrom;
  std::optional<std::pair<std::string, std::string>> credentialFrom;
  std::optional<std::string> contentTypeFrom;
  bool bodyFrom = false;
  bool sameOriginFrom = true;
  long timeoutMs = -1;
  bool plainGet = false;  // the method options are those of a GET without a body
  bool progress = false;
  curl_off_t maxFileSize = -1;
  std::uint64_t settingsVersion = ~std::uint64_t{0};

  ~PooledHandle() {
    Curl().easy_cleanup(curl);
    Curl().slist_free_all(headers);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* exchange = static_cast<PooledHandle*>(user)->exchange;
  if (exchange->answer.Body.size() + size * count > exchange->limit) {
    exchange->tooLarge = true;
    return 0;  // ends the transfer
  }
  exchange->answer.Body.append(data, size * count);
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& handle = *static_cast<PooledHandle*>(user);
  auto& answer = handle.exchange->answer;
  std::string_view line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.substr(0, 5) == "HTTP/") {  // a new answer (after a redirect or 100-continue)
    answer.Headers.clear();
    answer.ContentHeaders.clear();
    answer.Headers.reserve(8);
    answer.ContentHeaders.reserve(4);
    const size_t first = line.find(' ');
    const size_t second = first == std::string_view::npos ? std::string_view::npos : line.find(' ', first + 1);
    answer.ReasonPhrase = second == std::string_view::npos ? std::string() : std::string(line.substr(second + 1));
    return size * count;
  }
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return size * count;
  const std::string_view name = line.substr(0, colon);
  std::string_view value = line.substr(colon + 1);
  const size_t text = value.find_first_not_of(" \t");
  value.remove_prefix(text == std::string_view::npos ? value.size() : text);
  if (EqualsNoCase(name, "set-cookie")) handle.mayHoldCookies->store(true, std::memory_order_relaxed);
  (IsContentHeader(name) ? answer.ContentHeaders : answer.Headers).emplace_back(name, value);
  return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* token = static_cast<PooledHandle*>(user)->exchange->token;
  return token->CanBeCanceled() && token->IsCancellationRequested() ? 1 : 0;
}

// Every socket of a request is made and closed through the traffic gate, which can shut them all.
curl_socket_t OnOpenSocket(void*, curlsocktype, curl_sockaddr* address) {
  const int fd = TrafficGate::OpenSocket(address->family, address->socktype, address->protocol);
  return fd < 0 ? CURL_SOCKET_BAD : fd;
}

int OnCloseSocket(void*, curl_socket_t fd) {
  TrafficGate::CloseSocket(fd);
  return 0;
}

constexpr const char* kEnding = "The program is ending: the request was not completed.";

bool HeaderTextIsSafe(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; }

std::vector<Cookie> ParseCookieList(curl_slist* list, const std::string& url) {
  std::vector<Cookie> cookies;
  const std::string host = HostOf(url);
  for (curl_slist* item = list; item; item = item->next) {
    // domain \t tailmatch \t path \t secure \t expires \t name \t value
    std::vector<std::string> fields;
    std::stringstream line(item->data);
    std::string field;
    while (std::getline(line, field, '\t')) fields.push_back(field);
    if (fields.size() < 7) continue;
    std::string domain = fields[0];
    if (domain.rfind("#HttpOnly_", 0) == 0) domain = domain.substr(10);
    if (!domain.empty() && domain[0] == '.') domain = domain.substr(1);
    // Appended, not `"." + Lower(domain)`, which draws g++ 12's false -Wrestrict.
    std::string dotted = ".";
    dotted += Lower(domain);
    bool matches = host == Lower(domain) ||
                   (fields[1] == "TRUE" && host.size() > domain.size() &&
                    host.compare(host.size() - domain.size() - 1, std::string::npos, dotted) == 0);
    if (!matches) continue;
    cookies.push_back(Cookie{fields[5], fields[6], domain, fields[2]});
  }
  return cookies;
}

}  // namespace

struct HttpClientHandler::Impl {
  CURLSH* share = nullptr;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;
  std::mutex poolMutex;
  std::vector<std::unique_ptr<PooledHandle>> idle;
  // Whether the shared jar may hold a cookie (one was added or an answer set one): until then a
  // request does not ask the jar for the cookies of its address.
  std::atomic<bool> mayHoldCookies{false};

  static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
    static_cast<Impl*>(user)->locks[static_cast<size_t>(data)].lock();
  }
  static void Unlock(CURL*, curl_lock_data data, void* user) {
    static_cast<Impl*>(user)->locks[static_cast<size_t>(data)].unlock();
  }

  Impl() {
    if (!Curl().usable) return;
    GlobalInit();
    share = Curl().share_init();
    Curl().share_setopt(share, CURLSHOPT_LOCKFUNC, &Impl::Lock);
    Curl().share_setopt(share, CURLSHOPT_UNLOCKFUNC, &Impl::Unlock);
    Curl().share_setopt(share, CURLSHOPT_USERDATA, this);
    Curl().share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    Curl().share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    Curl().share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  }
  ~Impl() {
    idle.clear();
    if (share) Curl().share_cleanup(share);
  }

  // Handles are kept with their options, and each request sets only those that differ from the
  // handle's last request. (Resetting a handle would drop its cookie engine, and turning that on
  // again leaks.)
  std::unique_ptr<PooledHandle> Acquire() {
    {
      std::lock_guard lock(poolMutex);
      if (!idle.empty()) {
        auto handle = std::move(idle.back());
        idle.pop_back();
        return handle;
      }
    }
    if (!Curl().usable) throw TransportError(Curl().error, CURLE_FAILED_INIT);
    auto handle = std::make_unique<PooledHandle>();
    handle->mayHoldCookies = &mayHoldCookies;
    CURL* h = handle->curl = Curl().easy_init();
    Curl().easy_setopt(h, CURLOPT_SHARE, share);
    Curl().easy_setopt(h, CURLOPT_COOKIEFILE, "");  // the cookie engine, over the shared jar
    Curl().easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &OnOpenSocket);
    Curl().easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &OnCloseSocket);
    Curl().easy_setopt(h, CURLOPT_MAXCONNECTS, 64L);  // keep a connection to each host the handle visits
    Curl().easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(h, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    // Redirects are followed by Send, hop by hop, so that each hop is checked like the first.
    Curl().easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    Curl().easy_setopt(h, CURLOPT_ERRORBUFFER, handle->error);
    Curl().easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
    Curl().easy_setopt(h, CURLOPT_WRITEDATA, handle.get());
    Curl().easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
    Curl().easy_setopt(h, CURLOPT_HEADERDATA, handle.get());
    Curl().easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Curl().easy_setopt(h, CURLOPT_XFERINFODATA, handle.get());
    return handle;
  }
  void Release(std::unique_ptr<PooledHandle> handle) {
    handle->exchange = nullptr;
    std::lock_guard lock(poolMutex);
    idle.push_back(std::move(handle));
  }
};

namespace {

// A handle taken from the pool for one request, which goes back however the request ends.
struct HandleLease {
  HttpClientHandler::Impl& impl;
  std::unique_ptr<PooledHandle> handle = impl.Acquire();
  ~HandleLease() { GiveBack(); }
  void GiveBack() {
    if (handle) impl.Release(std::move(handle));
  }
};

}  // namespace

HttpClientHandler::HttpClientHandler() : impl_(std::make_unique<Impl>()) {}
HttpClientHandler::~HttpClientHandler() = default;

void HttpClientHandler::SetProxy(std::optional<WebProxy> proxy) {
  std::lock_guard lock(settingsMutex_);
  const bool same = proxy.has_value() == proxy_.has_value() && (!proxy || proxy->Address == proxy_->Address);
  if (same) return;
  proxy_ = std::move(proxy);
  settingsVersion_.fetch_add(1, std::memory_order_release);
}

std::optional<WebProxy> HttpClientHandler::Proxy() const {
  std::lock_guard lock(settingsMutex_);
  return proxy_;
}

void HttpClientHandler::AddClientCertificates(const std::vector<ClientCertificate>& certificates) {
  std::lock_guard lock(settingsMutex_);
  for (const auto& cert : certificates) {
    const bool held = std::any_of(certificates_.begin(), certificates_.end(), [&](const ClientCertificate& c) {
      return c.CertificatePath == cert.CertificatePath && c.KeyPath == cert.KeyPath;
    });
    if (held) continue;
    certificates_.push_back(cert);
    settingsVersion_.fetch_add(1, std::memory_order_release);
  }
}

std::vector<ClientCertificate> HttpClientHandler::ClientCertificates() const {
  std::lock_guard lock(settingsMutex_);
  return certificates_;
}

void HttpClientHandler::AddCookie(const Cookie& cookie) {
  if (!Curl().usable || !HeaderTextIsSafe(cookie.Name + cookie.Value + cookie.Domain + cookie.Path)) return;
  auto handle = impl_->Acquire();
  std::string line = "Set-Cookie: " + cookie.Name + "=" + cookie.Value + "; domain=" + cookie.Domain +
                     "; path=" + (cookie.Path.empty() ? "/" : cookie.Path);
  impl_->mayHoldCookies.store(true);
  Curl().easy_setopt(handle->curl, CURLOPT_COOKIELIST, line.c_str());
  impl_->Release(std::move(handle));
}

std::vector<Cookie> HttpClientHandler::GetCookies(const std::string& url) const {
  if (!Curl().usable) return {};
  auto handle = impl_->Acquire();
  curl_slist* list = nullptr;
  Curl().easy_getinfo(handle->curl, CURLINFO_COOKIELIST, &list);
  auto cookies = ParseCookieList(list, url);
  Curl().slist_free_all(list);
  impl_->Release(std::move(handle));
  return cookies;
}

bool IsLoopbackUrl(const std::string& url) {
  const std::string_view host = HostView(url);
  if (host == "127.0.0.1" || EqualsNoCase(host, "localhost")) return true;
  char text[INET6_ADDRSTRLEN + 1] = {0};  // no address literal is longer
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    const std::string_view inside = host.substr(1, host.size() - 2);
    if (inside.size() >= sizeof text) return false;
    inside.copy(text, inside.size());
    in6_addr six{};
    if (inet_pton(AF_INET6, text, &six) != 1) return false;
    if (IN6_IS_ADDR_LOOPBACK(&six)) return true;
    return IN6_IS_ADDR_V4MAPPED(&six) && six.s6_addr[12] == 127;
  }
  // Only a literal address decides: "127.example.com" is a name that DNS could point anywhere.
  if (host.size() >= sizeof text) return false;
  host.copy(text, host.size());
  in_addr four{};
  return inet_pton(AF_INET, text, &four) == 1 && (ntohl(four.s_addr) >> 24) == 127;
}

HttpClient::HttpClient(std::shared_ptr<HttpClientHandler> handler)
    : handler_(handler ? std::move(handler) : std::make_shared<HttpClientHandler>()) {}

HttpClient::~HttpClient() = default;

namespace {

// Where a request may go: https anywhere, plain http only to a loopback address.
void CheckTarget(const std::string& url, const std::string& what) {
  const std::string_view scheme = SchemeView(url);
  if (!EqualsNoCase(scheme, "https") && !(EqualsNoCase(scheme, "http") && IsLoopbackUrl(url)))
    throw TransportError("Refused to " + what + " " + url + ": only https, or http to a loopback address",
                         CURLE_UNSUPPORTED_PROTOCOL);
}

bool IsRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

}  // namespace

std::optional<std::string> RedirectRefusal(const std::string& method, const std::string& from, long status,
                                           const std::string& to) {
  // A body is never dropped on the way: 301, 302 and 303 would turn the request into a bodiless
  // GET whose answer could pass for the request's own, so the request fails instead.
  const bool keepsMethod = status == 307 || status == 308;
  if (!keepsMethod && method != "GET" && method != "HEAD")
    return "Refused to follow a " + std::to_string(status) + " redirect of " + method + " " + from +
           ": it would be sent again without its body";
  if (SchemeOf(from) == "https" && SchemeOf(to) != "https") return "Refused to follow a redirect from https to " + to;
  try {
    CheckTarget(to, "follow a redirect to");
  } catch (const TransportError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

namespace {

// A POST or PUT goes with a body, an empty one when it has none.
bool SendsBody(const HttpRequest& request) {
  return request.Body || request.Method == "POST" || request.Method == "PUT";
}

using Credential = std::optional<std::pair<std::string, std::string>>;

// The headers of a hop; the credentials only while the request stays at its own origin.
curl_slist* BuildHeaders(const HttpRequest& request, bool sameOrigin, const Credential& credential) {
  curl_slist* headers = nullptr;
  bool hasAccept = false;
  if (credential && sameOrigin) headers = Curl().slist_append(headers, (credential->first + ": " + credential->second).c_str());
  for (const auto& [name, value] : request.Headers) {
    if (!HeaderTextIsSafe(name) || !HeaderTextIsSafe(value)) continue;
    if (!sameOrigin && (EqualsNoCase(name, "authorization") || EqualsNoCase(name, "cookie"))) continue;
    if (EqualsNoCase(name, "accept")) hasAccept = true;
    headers = Curl().slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
  }
  // Nothing that the caller did not ask for: no default Accept, no Expect, no default form type.
  // (Only a request sent with a body, even an empty one, would get the last two.)
  if (!hasAccept) headers = Curl().slist_append(headers, "Accept:");
  if (!SendsBody(request)) return headers;
  headers = Curl().slist_append(headers, "Expect:");
  if (request.Body && request.ContentType)
    headers = Curl().slist_append(headers, ("Content-Type: " + *request.ContentType).c_str());
  else
    headers = Curl().slist_append(headers, "Content-Type:");
  return headers;
}

void SetHeaders(PooledHandle& handle, const HttpRequest& request, bool sameOrigin, const Credential& credential) {
  const bool body = SendsBody(request);
  if (handle.headers && handle.sameOriginFrom == sameOrigin && handle.bodyFrom == body &&
      handle.contentTypeFrom == request.ContentType && handle.headersFrom == request.Headers &&
      handle.credentialFrom == credential)
    return;
  curl_slist* headers = BuildHeaders(request, sameOrigin, credential);
  Curl().easy_setopt(handle.curl, CURLOPT_HTTPHEADER, headers);
  Curl().slist_free_all(handle.headers);
  handle.headers = headers;
  handle.headersFrom = request.Headers;
  handle.credentialFrom = credential;
  handle.contentTypeFrom = request.ContentType;
  handle.bodyFrom = body;
  handle.sameOriginFrom = sameOrigin;
}

void SetUrl(PooledHandle& handle, const std::string& url) {
  if (handle.url == url) return;
  Curl().easy_setopt(handle.curl, CURLOPT_URL, url.c_str());
  handle.url = url;
}

void SetTimeout(PooledHandle& handle, long milliseconds) {
  if (handle.timeoutMs == milliseconds) return;
  Curl().easy_setopt(handle.curl, CURLOPT_TIMEOUT_MS, milliseconds);
  handle.timeoutMs = milliseconds;
}

void SetMethod(PooledHandle& handle, const HttpRequest& request) {
  const std::string& method = request.Method;
  const bool plainGet = !request.Body && method == "GET";
  if (plainGet && handle.plainGet) return;
  CURL* h = handle.curl;
  Curl().easy_setopt(h, CURLOPT_CUSTOMREQUEST, nullptr);
  if (SendsBody(request)) {
    // The body stays in the request, which outlives the transfer.
    const char* data = request.Body ? request.Body->data() : "";
    const size_t size = request.Body ? request.Body->size() : 0;
    Curl().easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size));
    Curl().easy_setopt(h, CURLOPT_POSTFIELDS, data);  // makes it a POST
  } else {
    Curl().easy_setopt(h, CURLOPT_HTTPGET, 1L);
  }
  Curl().easy_setopt(h, CURLOPT_NOBODY, method == "HEAD" ? 1L : 0L);
  if (method != "GET" && method != "POST" && method != "HEAD") Curl().easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.c_str());
  handle.plainGet = plainGet;
}

// What the request shares with others over the handler (proxy, client certificate) and its
// own limits; the shared settings are copied under the handler's lock, and only when changed.
void SetHandlerSettings(PooledHandle& handle, const HttpClientHandler& handler, const CancellationToken& token,
                        size_t limit) {
  CURL* h = handle.curl;
  if (const auto version = handler.SettingsVersion(); version != handle.settingsVersion) {
    const std::optional<WebProxy> proxy = handler.Proxy();
    const std::vector<ClientCertificate> certificates = handler.ClientCertificates();
    Curl().easy_setopt(h, CURLOPT_PROXY, proxy ? proxy->Address.c_str() : nullptr);
    const bool withCert = !certificates.empty();
    Curl().easy_setopt(h, CURLOPT_SSLCERT, withCert ? certificates.front().CertificatePath.c_str() : nullptr);
    Curl().easy_setopt(h, CURLOPT_SSLKEY, withCert ? certificates.front().KeyPath.c_str() : nullptr);
    handle.settingsVersion = version;
  }
  if (const auto size = static_cast<curl_off_t>(limit); size != handle.maxFileSize) {
    Curl().easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, size);
    handle.maxFileSize = size;
  }
  // Only a token that can be cancelled needs the progress callback, which watches it.
  if (const bool progress = token.CanBeCanceled(); progress != handle.progress) {
    Curl().easy_setopt(h, CURLOPT_NOPROGRESS, progress ? 0L : 1L);
    handle.progress = progress;
  }
}

}  // namespace

HttpAnswer HttpClient::Send(const HttpRequest& request, std::chrono::milliseconds timeout,
                            const CancellationToken& token) const {
  HttpClientHandler::Impl& impl = handler_->GetImpl();
  HandleLease lease{impl};
  PooledHandle* handle = lease.handle.get();
  // Every address set on a handle was checked first: the same address again needs no check.
  if (request.Url != handle->url) CheckTarget(request.Url, "send to");
  if (token.IsCancellationRequested()) throw OperationCanceledError();
  if (TrafficGate::IsClosed()) {
    TrafficGate::Cancelled();
    throw OperationCanceledError(kEnding);
  }

  Exchange exchange;
  exchange.token = &token;
  exchange.limit = handler_->MaxResponseContentBufferSize;
  handle->exchange = &exchange;
  SetHandlerSettings(*handle, *handler_, token, exchange.limit);

  const auto started = std::chrono::steady_clock::now();
  const std::string* url = &request.Url;  // of this hop: the request's own until a redirect
  std::string redirected;                  // where a redirect sent the request
  std::string origin;                      // of the request, taken at the first redirect
  CURLcode rc = CURLE_OK;
  long status = 0;
  std::optional<std::string> refused;
  const Credential credential = OriginCredential::For(request.Url);
  for (int hop = 0;; ++hop) {
    SetHeaders(*handle, request, hop == 0 || OriginOf(*url) == origin, credential);
    SetUrl(*handle, *url);
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    SetTimeout(*handle, timeout.count() > 0 ? std::max<long>(1, static_cast<long>((timeout - spent).count())) : 0L);
    SetMethod(*handle, request);

    handle->error[0] = '\0';
    rc = Curl().easy_perform(handle->curl);
    status = 0;
    Curl().easy_getinfo(handle->curl, CURLINFO_RESPONSE_CODE, &status);
    if (rc != CURLE_OK || !handler_->AllowAutoRedirect || !IsRedirect(status)) break;
    char* location = nullptr;
    Curl().easy_getinfo(handle->curl, CURLINFO_REDIRECT_URL, &location);
    if (!location) break;
    std::string next = location;
    if ((refused = RedirectRefusal(request.Method, *url, status, next))) break;
    if (hop + 1 > handler_->MaxAutomaticRedirections) {
      refused = "Too many redirects after " + request.Url;
      break;
    }
    if (hop == 0) origin = OriginOf(request.Url);
    redirected = std::move(next);
    url = &redirected;
    exchange.answer = HttpAnswer();
  }
  if (rc == CURLE_OK && !refused && impl.mayHoldCookies.load()) {
    curl_slist* list = nullptr;
    Curl().easy_getinfo(handle->curl, CURLINFO_COOKIELIST, &list);
    if (list) exchange.answer.Cookies = ParseCookieList(list, *url);
    Curl().slist_free_all(list);
  }
  const std::string error = rc != CURLE_OK ? handle->error : "";
  lease.GiveBack();

  if (rc != CURLE_OK && TrafficGate::IsClosed()) {
    TrafficGate::Cancelled();
    throw OperationCanceledError(kEnding);
  }
  if (refused) throw TransportError(*refused, CURLE_TOO_MANY_REDIRECTS);
  if (exchange.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
    throw TransportError("The answer is larger than the limit of " + std::to_string(exchange.limit) +
                             " bytes (HttpClientHandler::MaxResponseContentBufferSize)",
                         CURLE_FILESIZE_EXCEEDED);
  if (rc == CURLE_OK) TrafficGate::Answered();
  if (rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST) TrafficGate::Unreachable();
  const bool expired = timeout.count() > 0 && std::chrono::steady_clock::now() - started >= timeout - std::chrono::milliseconds(5);
  if (expired && (rc == CURLE_OPERATION_TIMEDOUT || rc == CURLE_ABORTED_BY_CALLBACK))
    throw DeadlineExpiredError("The request was canceled due to the configured Timeout of " +
                               std::to_string(timeout.count()) + " ms elapsing.");
  if (token.IsCancellationRequested()) throw OperationCanceledError();
  if (rc != CURLE_OK)
    throw TransportError(std::string(Curl().easy_strerror(rc)) + (error.empty() ? "" : ": " + error), rc);
  exchange.answer.Status = static_cast<int>(status);
  return std::move(exchange.answer);
}

}  // namespace api
