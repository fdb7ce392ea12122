#include "api/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <sstream>

#include "api/Errors.h"
#include "api/TrafficGate.h"

namespace api {
namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string HostOf(const std::string& url) {
  size_t start = url.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  size_t at = url.find('@', start);
  size_t end = url.find_first_of("/?#", start);
  if (at != std::string::npos && (end == std::string::npos || at < end)) start = at + 1;
  std::string hostPort = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (!hostPort.empty() && hostPort[0] == '[') return Lower(hostPort.substr(0, hostPort.find(']') + 1));
  return Lower(hostPort.substr(0, hostPort.find(':')));
}

std::string SchemeOf(const std::string& url) {
  size_t pos = url.find("://");
  return pos == std::string::npos ? std::string() : Lower(url.substr(0, pos));
}

bool IsContentHeader(const std::string& name) {
  static const std::array<const char*, 11> names = {"content-type", "content-length", "content-disposition",
                                                    "content-encoding", "content-language", "content-location",
                                                    "content-md5", "content-range", "expires", "last-modified",
                                                    "allow"};
  std::string lower = Lower(name);
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return lower == n; });
}

struct Exchange {
  HttpAnswer answer;
  const CancellationToken* token = nullptr;
  size_t limit = 0;
  bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* exchange = static_cast<Exchange*>(user);
  if (exchange->answer.Body.size() + size * count > exchange->limit) {
    exchange->tooLarge = true;
    return 0;  // ends the transfer
  }
  exchange->answer.Body.append(data, size * count);
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& answer = static_cast<Exchange*>(user)->answer;
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (line.rfind("HTTP/", 0) == 0) {  // a new answer (after a redirect or 100-continue)
    answer.Headers.clear();
    answer.ContentHeaders.clear();
    size_t first = line.find(' ');
    size_t second = first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
    answer.ReasonPhrase = second == std::string::npos ? std::string() : line.substr(second + 1);
    return size * count;
  }
  size_t colon = line.find(':');
  if (colon == std::string::npos) return size * count;
  std::string name = line.substr(0, colon);
  std::string value = line.substr(colon + 1);
  value.erase(0, value.find_first_not_of(" \t"));
  (IsContentHeader(name) ? answer.ContentHeaders : answer.Headers).emplace_back(std::move(name), std::move(value));
  return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* exchange = static_cast<Exchange*>(user);
  return exchange->token->CanBeCanceled() && exchange->token->IsCancellationRequested() ? 1 : 0;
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
  std::vector<CURL*> idle;

  static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
    static_cast<Impl*>(user)->locks[static_cast<size_t>(data)].lock();
  }
  static void Unlock(CURL*, curl_lock_data data, void* user) {
    static_cast<Impl*>(user)->locks[static_cast<size_t>(data)].unlock();
  }

  Impl() {
    GlobalInit();
    share = curl_share_init();
    curl_share_setopt(share, CURLSHOPT_LOCKFUNC, &Impl::Lock);
    curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, &Impl::Unlock);
    curl_share_setopt(share, CURLSHOPT_USERDATA, this);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  }
  ~Impl() {
    for (CURL* h : idle) curl_easy_cleanup(h);
    curl_share_cleanup(share);
  }

  // Handles are kept with their options: each request sets every option that it varies.
  // (Resetting a handle would drop its cookie engine, and turning that on again leaks.)
  CURL* Acquire() {
    {
      std::lock_guard lock(poolMutex);
      if (!idle.empty()) {
        CURL* h = idle.back();
        idle.pop_back();
        return h;
      }
    }
    CURL* h = curl_easy_init();
    curl_easy_setopt(h, CURLOPT_SHARE, share);
    curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");  // the cookie engine, over the shared jar
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, &OnOpenSocket);
    curl_easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &OnCloseSocket);
    curl_easy_setopt(h, CURLOPT_MAXCONNECTS, 64L);  // keep the connections of concurrent requests
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
    return h;
  }
  void Release(CURL* h) {
    std::lock_guard lock(poolMutex);
    idle.push_back(h);
  }
  // A handle bound to the shared store, for cookie work outside a request.
  CURL* CookieHandle() { return Acquire(); }
};

HttpClientHandler::HttpClientHandler() : impl_(std::make_unique<Impl>()) {}
HttpClientHandler::~HttpClientHandler() = default;

void HttpClientHandler::SetProxy(std::optional<WebProxy> proxy) {
  std::lock_guard lock(settingsMutex_);
  proxy_ = std::move(proxy);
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
    if (!held) certificates_.push_back(cert);
  }
}

std::vector<ClientCertificate> HttpClientHandler::ClientCertificates() const {
  std::lock_guard lock(settingsMutex_);
  return certificates_;
}

void HttpClientHandler::AddCookie(const Cookie& cookie) {
  if (!HeaderTextIsSafe(cookie.Name + cookie.Value + cookie.Domain + cookie.Path)) return;
  CURL* h = impl_->CookieHandle();
  std::string line = "Set-Cookie: " + cookie.Name + "=" + cookie.Value + "; domain=" + cookie.Domain +
                     "; path=" + (cookie.Path.empty() ? "/" : cookie.Path);
  curl_easy_setopt(h, CURLOPT_COOKIELIST, line.c_str());
  impl_->Release(h);
}

std::vector<Cookie> HttpClientHandler::GetCookies(const std::string& url) const {
  CURL* h = impl_->CookieHandle();
  curl_slist* list = nullptr;
  curl_easy_getinfo(h, CURLINFO_COOKIELIST, &list);
  auto cookies = ParseCookieList(list, url);
  curl_slist_free_all(list);
  impl_->Release(h);
  return cookies;
}

bool IsLoopbackUrl(const std::string& url) {
  std::string host = HostOf(url);
  if (host == "localhost") return true;
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    in6_addr six{};
    if (inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &six) != 1) return false;
    if (IN6_IS_ADDR_LOOPBACK(&six)) return true;
    return IN6_IS_ADDR_V4MAPPED(&six) && six.s6_addr[12] == 127;
  }
  // Only a literal address decides: "127.example.com" is a name that DNS could point anywhere.
  in_addr four{};
  return inet_pton(AF_INET, host.c_str(), &four) == 1 && (ntohl(four.s_addr) >> 24) == 127;
}

HttpClient::HttpClient(std::shared_ptr<HttpClientHandler> handler)
    : handler_(handler ? std::move(handler) : std::make_shared<HttpClientHandler>()) {}

HttpClient::~HttpClient() = default;

namespace {

// Where a request may go: https anywhere, plain http only to a loopback address.
void CheckTarget(const std::string& url, const std::string& what) {
  const std::string scheme = SchemeOf(url);
  if (scheme != "https" && !(scheme == "http" && IsLoopbackUrl(url)))
    throw TransportError("Refused to " + what + " " + url + ": only https, or http to a loopback address",
                         CURLE_UNSUPPORTED_PROTOCOL);
}

// The origin of a URL (scheme, host and port): credentials do not follow a redirect to another.
std::string OriginOf(const std::string& url) {
  const size_t start = url.find("://");
  if (start == std::string::npos) return url;
  const size_t end = url.find_first_of("/?#", start + 3);
  return Lower(url.substr(0, end));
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

HttpAnswer HttpClient::Send(const HttpRequest& request, std::chrono::milliseconds timeout,
                            const CancellationToken& token) const {
  CheckTarget(request.Url, "send to");
  if (token.IsCancellationRequested()) throw OperationCanceledError();
  if (TrafficGate::IsClosed()) {
    TrafficGate::Cancelled();
    throw OperationCanceledError(kEnding);
  }

  HttpClientHandler::Impl& impl = handler_->GetImpl();
  CURL* h = impl.Acquire();
  Exchange exchange;
  exchange.token = &token;
  exchange.limit = handler_->MaxResponseContentBufferSize;
  char error[CURL_ERROR_SIZE] = {0};

  // The headers of a hop; the credentials only while the request stays at its own origin.
  auto headersFor = [&](bool sameOrigin) {
    curl_slist* headers = nullptr;
    bool hasAccept = false;
    for (const auto& [name, value] : request.Headers) {
      if (!HeaderTextIsSafe(name) || !HeaderTextIsSafe(value)) continue;
      const std::string lower = Lower(name);
      if (!sameOrigin && (lower == "authorization" || lower == "cookie")) continue;
      if (lower == "accept") hasAccept = true;
      headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    // Nothing that the caller did not ask for: no default Accept, no Expect, no default form type.
    if (!hasAccept) headers = curl_slist_append(headers, "Accept:");
    headers = curl_slist_append(headers, "Expect:");
    if (request.Body && request.ContentType)
      headers = curl_slist_append(headers, ("Content-Type: " + *request.ContentType).c_str());
    else
      headers = curl_slist_append(headers, "Content-Type:");
    return headers;
  };

  // Redirects are followed here, hop by hop, so that each hop is checked like the first.
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &exchange);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &exchange);
  // The progress callback also stops an answer that outgrows its limit.
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &exchange);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(exchange.limit));
  // Copies taken under the handler's lock; curl keeps its own copies of the texts.
  const std::optional<WebProxy> proxy = handler_->Proxy();
  const std::vector<ClientCertificate> certificates = handler_->ClientCertificates();
  curl_easy_setopt(h, CURLOPT_PROXY, proxy ? proxy->Address.c_str() : nullptr);
  const bool withCert = !certificates.empty();
  curl_easy_setopt(h, CURLOPT_SSLCERT, withCert ? certificates.front().CertificatePath.c_str() : nullptr);
  curl_easy_setopt(h, CURLOPT_SSLKEY, withCert ? certificates.front().KeyPath.c_str() : nullptr);

  const auto started = std::chrono::steady_clock::now();
  std::string url = request.Url;
  const std::string origin = OriginOf(request.Url);
  CURLcode rc = CURLE_OK;
  long status = 0;
  std::optional<std::string> refused;
  for (int hop = 0;; ++hop) {
    curl_slist* headers = headersFor(OriginOf(url) == origin);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    const long left = timeout.count() > 0 ? std::max<long>(1, static_cast<long>((timeout - spent).count())) : 0L;
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, left);
    const std::string& method = request.Method;
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, nullptr);
    if (request.Body || method == "POST" || method == "PUT") {
      // The body stays in the request, which outlives the transfer.
      const char* data = request.Body ? request.Body->data() : "";
      const size_t size = request.Body ? request.Body->size() : 0;
      curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size));
      curl_easy_setopt(h, CURLOPT_POSTFIELDS, data);  // makes it a POST
    } else {
      curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(h, CURLOPT_NOBODY, method == "HEAD" ? 1L : 0L);
    if (method != "GET" && method != "POST" && method != "HEAD")
      curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.c_str());

    rc = curl_easy_perform(h);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (rc != CURLE_OK || !handler_->AllowAutoRedirect || !IsRedirect(status)) break;
    char* location = nullptr;
    curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location);
    if (!location) break;
    const std::string next = location;
    if ((refused = RedirectRefusal(method, url, status, next))) break;
    if (hop + 1 > handler_->MaxAutomaticRedirections) {
      refused = "Too many redirects after " + request.Url;
      break;
    }
    url = next;
    exchange.answer = HttpAnswer();
  }
  if (rc == CURLE_OK && !refused) {
    curl_slist* list = nullptr;
    curl_easy_getinfo(h, CURLINFO_COOKIELIST, &list);
    if (list) exchange.answer.Cookies = ParseCookieList(list, url);
    curl_slist_free_all(list);
  }
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
  impl.Release(h);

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
    throw TransportError(std::string(curl_easy_strerror(rc)) + (error[0] ? std::string(": ") + error : ""), rc);
  exchange.answer.Status = static_cast<int>(status);
  return std::move(exchange.answer);
}

}  // namespace api
