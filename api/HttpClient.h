#pragma once
// The HTTP client under the runtime: a pool of connection handles per handler, TLS verification
// on, plain http only to loopback addresses. The handler holds what requests share: redirects,
// proxy, client certificates, the cookie store (always on), TLS sessions and the handles, each
// with the connections it keeps open.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/CancellationToken.h"
#include "api/Configuration.h"
#include "api/Cookie.h"
#include "api/Errors.h"

namespace api {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string Method = "GET";
  std::string Url;
  HeaderList Headers;                      // sent as given, in order
  std::optional<std::string> Body;         // none: no body (a POST or PUT then sends Content-Length: 0)
  std::optional<std::string> ContentType;  // of the body
  std::optional<std::vector<Cookie>> CookieContainer;
};

struct HttpAnswer {
  int Status = 0;
  std::string ReasonPhrase;
  HeaderList Headers;         // the answer's own headers
  HeaderList ContentHeaders;  // those that describe the body (Content-Type, Content-Length, ...)
  std::string Body;
  std::vector<Cookie> Cookies;  // what the store holds for the request address, after the answer
};

// The request's time-out expired (HttpClient::Send); the pipeline reports it as TaskCanceledError.
class DeadlineExpiredError : public OperationCanceledError {
 public:
  using OperationCanceledError::OperationCanceledError;
};

class HttpClientHandler {
 public:
  HttpClientHandler();
  ~HttpClientHandler();
  HttpClientHandler(const HttpClientHandler&) = delete;
  HttpClientHandler& operator=(const HttpClientHandler&) = delete;

  // Each hop of a redirect is checked as the first request is: never to plain http off loopback,
  // never from https down to http; a POST or PUT is followed only where it keeps its body (307, 308).
  bool AllowAutoRedirect = true;
  int MaxAutomaticRedirections = 50;
  // The largest answer body taken; a larger one fails the request with a TransportError.
  size_t MaxResponseContentBufferSize = 32 * 1024 * 1024;

  // The proxy and the client certificates change while other requests over this handler may be
  // under way (the pipeline sets them from each request's configuration): both go through a lock.
  void SetProxy(std::optional<WebProxy> proxy);
  std::optional<WebProxy> Proxy() const;
  // Takes each certificate not held yet, so that a certificate is held once however many
  // requests name it.
  void AddClientCertificates(const std::vector<ClientCertificate>& certificates);
  std::vector<ClientCertificate> ClientCertificates() const;

  // Bumped by every change of the proxy or the certificates: a pooled connection handle applies
  // them again only when this moved since it last did.
  std::uint64_t SettingsVersion() const { return settingsVersion_.load(std::memory_order_acquire); }

  void AddCookie(const Cookie& cookie);
  std::vector<Cookie> GetCookies(const std::string& url) const;

  struct Impl;
  Impl& GetImpl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
  mutable std::mutex settingsMutex_;
  std::optional<WebProxy> proxy_;
  std::vector<ClientCertificate> certificates_;
  std::atomic<std::uint64_t> settingsVersion_{0};
};

class HttpClient {
 public:
  // With no handler the client makes a default one of its own that no one else can reach.
  explicit HttpClient(std::shared_ptr<HttpClientHandler> handler = nullptr);
  ~HttpClient();

  // Sends and receives the whole answer. Throws DeadlineExpiredError when the timeout (when
  // above zero) expires, even if the token was cancelled too; OperationCanceledError when the
  // token is cancelled; TransportError for transport failures.
  HttpAnswer Send(const HttpRequest& request, std::chrono::milliseconds timeout, const CancellationToken& token) const;

  const std::shared_ptr<HttpClientHandler>& Handler() const { return handler_; }

 private:
  std::shared_ptr<HttpClientHandler> handler_;
};

// Whether a URL's host is a loopback address (127.0.0.0/8, ::1, localhost).
bool IsLoopbackUrl(const std::string& url);

// Why a redirect hop of `method` from `from` to `to` by `status` is not followed, none when it is:
// never from https to anything else, never to plain http off loopback, and a method other than
// GET or HEAD only by 307 and 308, which keep its body.
std::optional<std::string> RedirectRefusal(const std::string& method, const std::string& from, long status,
                                           const std::string& to);

}  // namespace api
