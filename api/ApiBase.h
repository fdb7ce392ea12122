/*
 * Wires up what an API class works with, then carries each operation from send to checked answer.
 * Every constructor leaves a configuration, a synchronous and an asynchronous client and an
 * exception factory in place. Invoke and InvokeAsync hand the request to one of the clients and
 * pass the raw answer to Finish, which decodes it and lets the factory turn it into an error. The
 * credential helpers fill the request options, so they must run before the send.
 */
#pragma once
// What every generated API class shares: its seven constructors, its members, and the last
// steps of each operation (send, apply the exception factory). Operations are generated.
#include <future>
#include <memory>
#include <string>

#include "api/ApiClient.h"
#include "api/ApiException.h"
#include "api/Async.h"
#include "api/ClientUtils.h"
#include "api/Configuration.h"

namespace api {

template <class C>
class IApiAccessor {
 public:
  virtual ~IApiAccessor() = default;
  virtual std::shared_ptr<Configuration<C>> GetConfiguration() const = 0;
  virtual void SetConfiguration(std::shared_ptr<Configuration<C>> configuration) = 0;
  virtual std::string GetBasePath() const = 0;
  virtual ExceptionFactory GetExceptionFactory() const = 0;
  virtual void SetExceptionFactory(ExceptionFactory factory) = 0;
};

// The accessor is inherited virtually, so a class that also derives from other interfaces built on
// IApiAccessor holds a single accessor part, implemented here.
template <class C>
class ApiBase : public virtual IApiAccessor<C> {
 public:
  using Config = api::Configuration<C>;

  std::shared_ptr<ApiClient<C>> ApiClientObject;  // the client this object made, or none
  // Requests go through these two pointers, not through ApiClientObject. After Init both point to
  // that one client; they can differ when the caller hands in its own.
  std::shared_ptr<ISynchronousClient<C>> SynchronousClient;
  std::shared_ptr<IAsynchronousClient<C>> AsynchronousClient;

  std::shared_ptr<Config> GetConfiguration() const override { return configuration_; }
  // The pointer must not be null: GetBasePath, the credential helpers and both Invoke methods
  // dereference it. A client made by Init took its base URL when it was built, so a new
  // configuration changes credentials, default headers and timeout but not that URL.
  void SetConfiguration(std::shared_ptr<Config> configuration) override { configuration_ = std::move(configuration); }
  std::string GetBasePath() const override { return configuration_->BasePath; }
  api::ExceptionFactory GetExceptionFactory() const override { return exceptionFactory_; }
  // An empty factory is allowed; Finish then returns the decoded answer whatever its status.
  void SetExceptionFactory(api::ExceptionFactory factory) override { exceptionFactory_ = std::move(factory); }

  // Does nothing when the caller supplied both clients, since ApiClientObject is null then.
  void Dispose() {
    if (ApiClientObject) ApiClientObject->Dispose();
  }

 protected:
  ApiBase() : ApiBase(std::string()) {}
  explicit ApiBase(const std::string& basePath) {
    auto own = std::make_shared<Config>();
    own->BasePath = basePath;  // empty: keep the process-wide base path
    Init(Config::MergeConfigurations(GlobalConfiguration<C>::Instance(), own));
  }
  explicit ApiBase(const std::shared_ptr<Config>& configuration) {
    if (!configuration) throw ArgumentNullError("configuration");
    Init(Config::MergeConfigurations(GlobalConfiguration<C>::Instance(), configuration));
  }
  // The empty base path has the same meaning as in the constructor that takes only a path. The
  // null check on the client is left to the constructor called here.
  ApiBase(std::shared_ptr<HttpClient> client, std::shared_ptr<HttpClientHandler> handler)
      : ApiBase(std::move(client), std::string(), std::move(handler)) {}
  ApiBase(std::shared_ptr<HttpClient> client, const std::string& basePath, std::shared_ptr<HttpClientHandler> handler) {
    if (!client) throw ArgumentNullError("client");
    auto own = std::make_shared<Config>();
    own->BasePath = basePath;
    Init(Config::MergeConfigurations(GlobalConfiguration<C>::Instance(), own), std::move(client), std::move(handler));
  }
  ApiBase(std::shared_ptr<HttpClient> client, const std::shared_ptr<Config>& configuration,
          std::shared_ptr<HttpClientHandler> handler) {
    if (!configuration) throw ArgumentNullError("configuration");
    if (!client) throw ArgumentNullError("client");
    Init(Config::MergeConfigurations(GlobalConfiguration<C>::Instance(), configuration), std::move(client),
         std::move(handler));
  }
  // Takes the clients and the configuration as they are: nothing is merged with the global
  // configuration and Init does not run, so ApiClientObject stays null.
  ApiBase(std::shared_ptr<ISynchronousClient<C>> client, std::shared_ptr<IAsynchronousClient<C>> asyncClient,
          std::shared_ptr<Config> configuration) {
    if (!client) throw ArgumentNullError("client");
    if (!asyncClient) throw ArgumentNullError("asyncClient");
    if (!configuration) throw ArgumentNullError("configuration");
    SynchronousClient = std::move(client);
    AsynchronousClient = std::move(asyncClient);
    configuration_ = std::move(configuration);
    exceptionFactory_ = &Config::DefaultExceptionFactory;
  }

  // Reports a missing argument as status 400. With name "id", api "PetApi" and op "GetPet" the
  // text is "Missing required parameter 'id' when calling PetApi->GetPet".
  [[noreturn]] static void MissingParameter(const std::string& name, const std::string& api, const std::string& op) {
    throw ApiException<C>(400, "Missing required parameter '" + name + "' when calling " + api + "->" + op);
  }

  // Security: API keys by name, then the bearer token, then basic authorization.
  void AddApiKey(RequestOptions& options, const std::string& name) const {
    // A missing or empty key adds no header at all, so the request goes out without it.
    auto key = configuration_->GetApiKeyWithPrefix(name);
    if (key && !key->empty()) options.HeaderParameters.Add(name, *key);
  }
  void AddBearer(RequestOptions& options) const {
    // An Authorization header already in the options wins, so the order in which headers and
    // credentials are added matters.
    const auto& token = configuration_->AccessToken;
    if (token && !token->empty() && !options.HeaderParameters.ContainsKey("Authorization"))
      options.HeaderParameters.Add("Authorization", "Bearer " + *token);
  }
  // A missing half is encoded as empty text: user "ann" without a password gives the encoding of
  // "ann:".
  void AddBasic(RequestOptions& options) const {
    const auto& user = configuration_->Username;
    const auto& password = configuration_->Password;
    if ((user && !user->empty()) || (password && !password->empty() && !options.HeaderParameters.ContainsKey("Authorization")))
      options.HeaderParameters.Add("Authorization",
                                   "Basic " + ClientUtils::Base64Encode(user.value_or("") + ":" + password.value_or("")));
  }

  // Sends, reads the answer as T (needs CustomJsonCodec.h), and throws what the factory gives.
  template <class T>
  ApiResponse<T> Invoke(const std::string& operation, const std::string& method, const std::string& path,
                        const RequestOptions& options, bool lenientAnswer = false) const {
    // The same configuration serves the send and the decoding. Errors of the send, the decoding
    // and the factory all leave this call as exceptions.
    return Finish<T>(exceptionFactory_, *configuration_, operation,
                     SynchronousClient->Send(method, path, options, configuration_), lenientAnswer);
  }

  template <class T, class Project>
  auto InvokeAsync(const std::string& operation, const std::string& method, const std::string& path,
                   RequestOptions options, CancellationToken token, Project project, bool lenientAnswer = false) const
      -> std::future<std::invoke_result_t<Project&, ApiResponse<T>&>> {
    // Runs before the task is made, on the caller's thread. With ApiClient, an argument error is
    // therefore thrown from this call and does not travel through the future.
    auto pending = AsynchronousClient->SendAsync(method, path, options, configuration_, token);
    // Holds what it needs by value: the API object may be gone before the answer comes.
    return RunAsync([factory = exceptionFactory_, config = configuration_, operation, pending = std::move(pending),
                     project, lenientAnswer]() mutable {
      // get() waits for the answer and rethrows the error the send ended with; neither the factory
      // nor project runs in that case.
      auto response = Finish<T>(factory, *config, operation, pending.get(), lenientAnswer);
      return project(response);
    });
  }

  // The answer of an operation whose answer is a plain value: when it was not read (a status
  // outside 200 to 299 that the exception factory let through), its default must not pass for
  // a value the back end gave.
  template <class T>
  static T RequireAnswer(const std::string& operation, ApiResponse<T>& response) {
    // Status 204 passes, 404 throws with code 404, and 0, which is no HTTP status, is reported as
    // 500.
    const int status = response.StatusCode();
    if (status < 200 || status > 299)
      throw ApiException<C>(status == 0 ? 500 : status,
                            "Error calling " + operation + ": " + response.RawContent().value_or(""),
                            response.RawContent(), response.Headers());
    // The data is moved out, so the response must not be used for it afterwards.
    return std::move(response.Data());
  }

  template <class R>
  static std::future<R> Faulted(std::exception_ptr error) {
    // The future is ready at once and its get() rethrows the error, so a failure found before
    // sending can be delivered like a later one. The error must not be null.
    std::promise<R> promise;
    promise.set_exception(std::move(error));
    return promise.get_future();
  }

 private:
  std::shared_ptr<Config> configuration_;
  api::ExceptionFactory exceptionFactory_;

  void Init(std::shared_ptr<Config> merged, std::shared_ptr<HttpClient> client = nullptr,
            std::shared_ptr<HttpClientHandler> handler = nullptr) {
    // Assigned first because the next statement reads BasePath from it. That path must not be
    // empty, or the client's constructor throws.
    configuration_ = std::move(merged);
    ApiClientObject = client ? std::make_shared<ApiClient<C>>(std::move(client), configuration_->BasePath, std::move(handler))
                             : std::make_shared<ApiClient<C>>(configuration_->BasePath);
    // One object implements both interfaces, and each pointer shares ownership of it.
    SynchronousClient = ApiClientObject;
    AsynchronousClient = ApiClientObject;
    exceptionFactory_ = &Config::DefaultExceptionFactory;
  }

  template <class T>
  static ApiResponse<T> Finish(const api::ExceptionFactory& factory, const Config& config, const std::string& operation,
                               RawResponse raw, bool lenientAnswer) {
    // Decoding comes first because the factory inspects the typed response. An error thrown while
    // decoding reaches the caller without the factory seeing it.
    ApiResponse<T> response = Decode<T, C>(std::move(raw), config, lenientAnswer);
    // A null result from the factory means the answer is accepted.
    if (factory)
      if (auto error = factory(operation, response)) std::rethrow_exception(error);
    return response;
  }
};

}  // namespace api
