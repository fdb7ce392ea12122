/*
 * Joins an untyped request core to typed verbs, with both a blocking and an asynchronous path.
 * Each verb goes to Call or CallAsync, which picks the configuration, sends through Send or
 * SendAsync and decodes the raw answer. Both sends build the request once, on the caller's thread,
 * and then run Exec directly or through a retry policy. The asynchronous path copies or shares
 * what it needs, so it does not depend on the client object staying alive. The retry slots are
 * static, one pair for each client type.
 */
#pragma once
// The request pipeline: turns a path, RequestOptions and a configuration into an HTTP request,
// sends it and wraps the answer. BasicApiClient does the work for every client; ApiClient<C>
// gives each client its own types. Answers are read as T by Decode (CustomJsonCodec.h).
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "api/ApiResponse.h"
#include "api/Async.h"
#include "api/CancellationToken.h"
#include "api/Configuration.h"
#include "api/HttpClient.h"
#include "api/RequestOptions.h"

namespace api {

// What the pipeline received, before it is read as the operation's answer type.
struct RawResponse {
  // Method and Url are copied from the request, so the answer can be described after the request
  // is gone. Url includes the query.
  std::string Method;
  std::string Url;
  HttpAnswer Answer;
  // False when the client was given without an HttpClientHandler; Answer then has no cookies.
  bool HasHandler = false;
};

// The optional retry policies of one client. A policy is given the sending of one request, which
// it may call as often as it decides, and answers what it ends with; an error it ends with passes
// on to the caller. Set them before the client's first request: the slots are read without a
// lock. Empty (the default): every request is sent exactly once.
using RetryPolicy = std::function<RawResponse(const std::function<RawResponse()>& attempt)>;
// The template parameter gives each client type its own two slots, so a policy set for one does
// not affect another.
template <class C>
struct RetryConfiguration {
  // The type is written with its namespace because the member has the same name.
  static inline api::RetryPolicy RetryPolicy;       // the blocking verbs
  static inline api::RetryPolicy AsyncRetryPolicy;  // the asynchronous verbs
};

// Builds "{base}{path}?{query}" with escaped path and query values.
class WebRequestPathBuilder {
 public:
  // Add the parameters first and call GetFullUri last; it changes nothing, so it may be called
  // again.
  WebRequestPathBuilder(std::string baseUrl, std::string path) : baseUrl_(std::move(baseUrl)), path_(std::move(path)) {}
  void AddPathParameters(const OrderedMap<std::string>& parameters);
  void AddQueryParameters(const TextMultimap& parameters);
  std::string GetFullUri() const;

 private:
  // The query must never become empty, because GetFullUri always drops its last character.
  // Starting with "?" ensures that.
  std::string baseUrl_, path_, query_ = "?";
};

// Holds the parts that do not depend on the client type, so they are compiled once and not for
// each ApiClient<C>. Apart from Dispose, no method changes the members after construction.
class BasicApiClient {
 public:
  explicit BasicApiClient(const std::string& basePath);
  BasicApiClient(std::shared_ptr<HttpClient> client, const std::string& basePath,
                 std::shared_ptr<HttpClientHandler> handler = nullptr);
  virtual ~BasicApiClient() = default;

  void Dispose();
  const std::string& BaseUrl() const { return baseUrl_; }

  // NewRequest: argument errors are thrown here, on the caller's thread.
  HttpRequest NewRequest(const std::string& method, const std::string& path, const RequestOptions& options,
                         const BasicConfiguration& configuration) const;
  // Uses the members as they are at this moment, so it suits the blocking path, where the client
  // object outlives the call.
  RawResponse Exec(const HttpRequest& request, const BasicConfiguration& configuration,
                   const CancellationToken& token) const {
    return Exec(client_, handler_, request, configuration, token);
  }
  // The same over given parts, so that a request in flight keeps what it uses alive.
  static RawResponse Exec(const std::shared_ptr<HttpClient>& client, const std::shared_ptr<HttpClientHandler>& handler,
                          const HttpRequest& request, const BasicConfiguration& configuration,
                          const CancellationToken& token);
  // Both getters return references to the members. Copy the pointer, as SendAsync does, to keep
  // the object alive past Dispose.
  const std::shared_ptr<HttpClient>& GetHttpClient() const { return client_; }
  const std::shared_ptr<HttpClientHandler>& GetHandler() const { return handler_; }
  // Needs no client object: the result depends on the options and a new boundary.
  static std::string PrepareMultipartFormDataContent(const RequestOptions& options, std::string& contentType);

 private:
  // Put directly in front of each path with nothing between, so the slash must come from one of
  // the two: "/v1" and "/pets" give "/v1/pets".
  std::string baseUrl_;
  // May be null for a client that was handed in. Members are destroyed in reverse order, so the
  // client's reference is dropped before this one.
  std::shared_ptr<HttpClientHandler> handler_;
  std::shared_ptr<HttpClient> client_;
  // Stays false for a client that was handed in, and Dispose then leaves both pointers alone.
  bool disposeClient_ = false;
};

// The blocking and asynchronous verbs of one client. Implementations send the request; the
// typed verbs (Get<T>, PostAsync<T>, ...) read the answer.
template <class C>
class ISynchronousClient {
 public:
  virtual ~ISynchronousClient() = default;
  // Returns the answer without judging its status; that is left to the caller, such as ApiBase
  // with its exception factory.
  virtual RawResponse Send(const std::string& method, const std::string& path, const RequestOptions& options,
                           const std::shared_ptr<Configuration<C>>& configuration) = 0;
};

template <class C>
class IAsynchronousClient {
 public:
  virtual ~IAsynchronousClient() = default;
  // An implementation must not keep the options reference after returning, since the caller's
  // options may be gone while the request is still running. ApiClient meets this by building the
  // request first.
  virtual std::future<RawResponse> SendAsync(const std::string& method, const std::string& path,
                                             const RequestOptions& options,
                                             const std::shared_ptr<Configuration<C>>& configuration,
                                             CancellationToken token) = 0;
};

// Neither T nor C can be deduced from the arguments, so callers name both, as in Decode<T, C>. The
// raw answer is taken by value and can be consumed.
template <class T, class C>
ApiResponse<T> Decode(RawResponse raw, const BasicConfiguration& configuration, bool lenientAnswer = false);

// One object serves as both the synchronous and the asynchronous client, which lets ApiBase point
// both of its interface pointers at it.
template <class C>
class ApiClient : public ISynchronousClient<C>, public IAsynchronousClient<C>, public BasicApiClient {
 public:
  // The global base path is read once, here; changing it later does not move this client.
  ApiClient() : BasicApiClient(GlobalConfiguration<C>::Instance()->BasePath) {}
  explicit ApiClient(const std::string& basePath) : BasicApiClient(basePath) {}
  // The second argument decides between this constructor and the next: a handler means the global
  // base path, a string means that path.
  ApiClient(std::shared_ptr<HttpClient> client, std::shared_ptr<HttpClientHandler> handler = nullptr)
      : BasicApiClient(std::move(client), GlobalConfiguration<C>::Instance()->BasePath, std::move(handler)) {}
  ApiClient(std::shared_ptr<HttpClient> client, const std::string& basePath,
            std::shared_ptr<HttpClientHandler> handler = nullptr)
      : BasicApiClient(std::move(client), basePath, std::move(handler)) {}

  // Builds the request, then sends it on the calling thread, through the retry policy if one is
  // set.
  RawResponse Send(const std::string& method, const std::string& path, const RequestOptions& options,
                   const std::shared_ptr<Configuration<C>>& configuration) override {
    // A null configuration means the global one.
    auto config = configuration ? configuration : GlobalConfiguration<C>::Instance();
    // Built once, outside the policy: every attempt sends the same bytes, and an argument error is
    // thrown without being retried.
    const HttpRequest request = NewRequest(method, path, options, *config);
    // Captures local variables by reference, so a policy may call it only until the policy
    // returns. The blocking path passes a default token, as its caller has none to give.
    auto attempt = [&] { return Exec(request, *config, CancellationToken()); };
    const auto& policy = RetryConfiguration<C>::RetryPolicy;
    return policy ? policy(attempt) : attempt();
  }

  // Does the building at the call and leaves the sending and any retries to the task.
  std::future<RawResponse> SendAsync(const std::string& method, const std::string& path, const RequestOptions& options,
                                     const std::shared_ptr<Configuration<C>>& configuration,
                                     CancellationToken token) override {
    auto config = configuration ? configuration : GlobalConfiguration<C>::Instance();
    HttpRequest request = NewRequest(method, path, options, *config);
    // Client and handler are held as shared pointers, so Dispose or the end of this object does
    // not pull them from under a running request. The policy is copied too, so the task keeps the
    // one that was set at the call.
    return RunAsync([client = GetHttpClient(), handler = GetHandler(), request = std::move(request), config, token,
                     policy = RetryConfiguration<C>::AsyncRetryPolicy] {
      // Refers to the lambda's own captures, which live as long as the task runs. Every attempt
      // gets the same token, so a cancellation applies to retries as well.
      auto attempt = [&] { return BasicApiClient::Exec(client, handler, request, *config, token); };
      return policy ? policy(attempt) : attempt();
    });
  }

  // Typed verbs; their bodies need CustomJsonCodec.h.
  template <class T>
  ApiResponse<T> Get(const std::string& path, const RequestOptions& options,
                     const std::shared_ptr<Configuration<C>>& configuration = nullptr) {
    // Like the other typed verbs, this differs only in the method name; the work is in Call. No
    // exception factory runs on this path, so the caller checks the status itself.
    return Call<T>("GET", path, options, configuration);
  }
  template <class T>
  ApiResponse<T> Post(const std::string& path, const RequestOptions& options,
                      const std::shared_ptr<Configuration<C>>& configuration = nullptr) {
    return Call<T>("POST", path, options, configuration);
  }
  template <class T>
  ApiResponse<T> Put(const std::string& path, const RequestOptions& options,
                     const std::shared_ptr<Configuration<C>>& configuration = nullptr) {
    return Call<T>("PUT", path, options, configuration);
  }
  template <class T>
  ApiResponse<T> Delete(const std::string& path, const RequestOptions& options,
                        const std::shared_ptr<Configuration<C>>& configuration = nullptr) {
    return Call<T>("DELETE", path, options, configuration);
  }
  template <class T>
  ApiResponse<T> Head(const std::string& path, const RequestOptions& options,
                      const std::shared_ptr<Configuration<C>>& configuration = nullptr) {
    return Call<T>("HEAD", path, options, configuration);
  }
  template <class T>
  ApiResponse<T> Options(const std::string& path, const RequestOptions& options,
                         const std::shared_ptr<Configuration<C>>& configuration = nullptr) {
    return Call<T>("OPTIONS", path, options, configuration);
  }
  template <class T>
  ApiResponse<T> Patch(const std::string& path, const RequestOptions& options,
                       const std::shared_ptr<Configuration<C>>& configuration = nullptr) {
    return Call<T>("PATCH", path, options, configuration);
  }
  // Also serves directly for a method name that has no verb of its own here.
  template <class T>
  ApiResponse<T> Call(const std::string& method, const std::string& path, const RequestOptions& options,
                      const std::shared_ptr<Configuration<C>>& configuration) {
    // Resolved once so that sending and decoding use the same object, even if the global instance
    // is replaced in between.
    auto config = configuration ? configuration : GlobalConfiguration<C>::Instance();
    return Decode<T, C>(Send(method, path, options, config), *config);
  }

  // The asynchronous twins: a request that cannot be built fails at the call, before any task.
  template <class T>
  std::future<ApiResponse<T>> GetAsync(const std::string& path, const RequestOptions& options,
                                       const std::shared_ptr<Configuration<C>>& configuration = nullptr,
                                       CancellationToken token = {}) {
    // The asynchronous verbs likewise only name the method and pass on to CallAsync.
    return CallAsync<T>("GET", path, options, configuration, std::move(token));
  }
  template <class T>
  std::future<ApiResponse<T>> PostAsync(const std::string& path, const RequestOptions& options,
                                        const std::shared_ptr<Configuration<C>>& configuration = nullptr,
                                        CancellationToken token = {}) {
    return CallAsync<T>("POST", path, options, configuration, std::move(token));
  }
  template <class T>
  std::future<ApiResponse<T>> PutAsync(const std::string& path, const RequestOptions& options,
                                       const std::shared_ptr<Configuration<C>>& configuration = nullptr,
                                       CancellationToken token = {}) {
    return CallAsync<T>("PUT", path, options, configuration, std::move(token));
  }
  template <class T>
  std::future<ApiResponse<T>> DeleteAsync(const std::string& path, const RequestOptions& options,
                                          const std::shared_ptr<Configuration<C>>& configuration = nullptr,
                                          CancellationToken token = {}) {
    return CallAsync<T>("DELETE", path, options, configuration, std::move(token));
  }
  template <class T>
  std::future<ApiResponse<T>> HeadAsync(const std::string& path, const RequestOptions& options,
                                        const std::shared_ptr<Configuration<C>>& configuration = nullptr,
                                        CancellationToken token = {}) {
    return CallAsync<T>("HEAD", path, options, configuration, std::move(token));
  }
  template <class T>
  std::future<ApiResponse<T>> OptionsAsync(const std::string& path, const RequestOptions& options,
                                           const std::shared_ptr<Configuration<C>>& configuration = nullptr,
                                           CancellationToken token = {}) {
    return CallAsync<T>("OPTIONS", path, options, configuration, std::move(token));
  }
  template <class T>
  std::future<ApiResponse<T>> PatchAsync(const std::string& path, const RequestOptions& options,
                                         const std::shared_ptr<Configuration<C>>& configuration = nullptr,
                                         CancellationToken token = {}) {
    return CallAsync<T>("PATCH", path, options, configuration, std::move(token));
  }
  // Chains two tasks: the first sends the request, the second waits for it and decodes.
  template <class T>
  std::future<ApiResponse<T>> CallAsync(const std::string& method, const std::string& path, const RequestOptions& options,
                                        const std::shared_ptr<Configuration<C>>& configuration, CancellationToken token) {
    auto config = configuration ? configuration : GlobalConfiguration<C>::Instance();
    // Runs before the second task exists, so an error in building the request leaves this call
    // directly.
    auto pending = SendAsync(method, path, options, config, std::move(token));
    // A future can only be moved, hence the move into the capture, and get() changes it, hence
    // mutable. An error of the send or of the decoding comes out of the returned future. The
    // captured configuration stays alive until decoding is done.
    return RunAsync([pending = std::move(pending), config]() mutable { return Decode<T, C>(pending.get(), *config); });
  }
};

}  // namespace api
