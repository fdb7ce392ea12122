#pragma once
// The settings of one client's requests, and the rules by which an API object merges its own
// settings over the client's process-wide ones. Each client has its own types: Configuration<C>,
// GlobalConfiguration<C>; C is the client's traits (ClientTraits.h), which give its defaults.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "api/ApiException.h"
#include "api/ApiResponse.h"
#include "api/ClientTraits.h"
#include "api/ConcurrentTextMap.h"

namespace api {

using ExceptionFactory = std::function<std::exception_ptr(const std::string& methodName, const IApiResponse& response)>;

struct WebProxy {
  std::string Address;  // e.g. "http://127.0.0.1:3128"
};

struct ClientCertificate {
  std::string CertificatePath;  // PEM
  std::string KeyPath;
};

using TextMapPtr = std::shared_ptr<ConcurrentTextMap>;

class BasicConfiguration {
 public:
  static constexpr const char* Version = "1.0.0";
  static constexpr const char* ISO8601_DATETIME_FORMAT = "o";

  explicit BasicConfiguration(const ClientDefaults& defaults);
  BasicConfiguration(const ClientDefaults& defaults, const TextMapPtr& defaultHeaders, const TextMapPtr& apiKey,
                     const TextMapPtr& apiKeyPrefix, const std::string& basePath);
  virtual ~BasicConfiguration() = default;

  // Plain settings.
  std::string BasePath;
  std::chrono::milliseconds Timeout{100'000};
  std::optional<WebProxy> Proxy;
  std::optional<std::string> UserAgent;
  std::optional<std::string> AccessToken;
  std::optional<std::string> Username;
  std::optional<std::string> Password;
  bool UseDefaultCredentials = false;
  std::optional<std::vector<ClientCertificate>> ClientCertificates;
  std::function<bool(const std::string& host)> RemoteCertificateValidationCallback;  // not read by the pipeline

  // Settings whose writers have rules.
  const std::string& TempFolderPath() const { return tempFolderPath_; }
  void SetTempFolderPath(const std::optional<std::string>& path);  // creates the folder, appends "/"
  const std::string& DateTimeFormat() const { return dateTimeFormat_; }
  void SetDateTimeFormat(const std::optional<std::string>& format);  // none or empty stores "o"
  ConcurrentTextMap& DefaultHeaders() const { return *defaultHeaders_; }
  ConcurrentTextMap& DefaultHeader() const { return *defaultHeaders_; }
  void SetDefaultHeaders(TextMapPtr headers);
  ConcurrentTextMap& ApiKey() const { return *apiKey_; }
  void SetApiKey(TextMapPtr apiKey);  // none: "ApiKey collection may not be null."
  ConcurrentTextMap& ApiKeyPrefix() const { return *apiKeyPrefix_; }
  void SetApiKeyPrefix(TextMapPtr prefix);
  const std::vector<ServerDescription>& Servers() const { return servers_; }
  void SetServers(const std::vector<ServerDescription>* servers);  // none: "Servers may not be null."
  const std::map<std::string, std::vector<ServerDescription>>& OperationServers() const { return operationServers_; }
  void SetOperationServers(const std::map<std::string, std::vector<ServerDescription>>* servers);

  void AddApiKey(const std::string& key, const std::string& value) { apiKey_->Set(key, value); }
  void AddApiKeyPrefix(const std::string& key, const std::string& value) { apiKeyPrefix_->Set(key, value); }
  std::optional<std::string> GetApiKeyWithPrefix(const std::string& apiKeyIdentifier) const;
  std::string GetServerUrl(int index, const std::map<std::string, std::string>* inputVariables = nullptr) const;
  std::optional<std::string> GetOperationServerUrl(const std::optional<std::string>& operation, int index,
                                                   const std::map<std::string, std::string>* inputVariables = nullptr) const;

  const ClientDefaults& Defaults() const { return defaults_; }

  static std::string DebugReport(const ClientDefaults& defaults);
  // Copies first's and second's settings into target by the merge rules (target is new).
  static void MergeInto(BasicConfiguration& target, const BasicConfiguration& first, const BasicConfiguration& second);

 private:
  const ClientDefaults& defaults_;
  std::string tempFolderPath_;
  std::string dateTimeFormat_ = "o";
  TextMapPtr defaultHeaders_;
  TextMapPtr apiKey_;
  TextMapPtr apiKeyPrefix_;
  std::vector<ServerDescription> servers_;
  std::map<std::string, std::vector<ServerDescription>> operationServers_;
};

template <class C>
class Configuration : public BasicConfiguration {
 public:
  Configuration() : BasicConfiguration(C::Defaults()) {}
  Configuration(const TextMapPtr& defaultHeaders, const TextMapPtr& apiKey, const TextMapPtr& apiKeyPrefix,
                const std::string& basePath)
      : BasicConfiguration(C::Defaults(), defaultHeaders, apiKey, apiKeyPrefix, basePath) {}

  static std::string ToDebugReport() { return DebugReport(C::Defaults()); }

  // "Error calling {0}: {1}" for a status of 400 or above, as the client's own ApiException.
  static std::exception_ptr DefaultExceptionFactory(const std::string& methodName, const IApiResponse& response) {
    if (response.StatusCode() < 400) return nullptr;
    std::string raw = response.RawContent().value_or("");
    return std::make_exception_ptr(
        ApiException<C>(response.StatusCode(), "Error calling " + methodName + ": " + raw, raw, response.Headers()));
  }

  static std::shared_ptr<Configuration> MergeConfigurations(const std::shared_ptr<Configuration>& first,
                                                            const std::shared_ptr<Configuration>& second);
};

// The client's process-wide settings.
template <class C>
class GlobalConfiguration : public Configuration<C> {
 public:
  using Configuration<C>::Configuration;

  static std::shared_ptr<Configuration<C>> Instance() {
    std::lock_guard lock(Mutex());
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<GlobalConfiguration>();
    return slot;
  }
  static void SetInstance(std::shared_ptr<Configuration<C>> instance) {
    std::lock_guard lock(Mutex());
    Slot() = std::move(instance);
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex m;
    return m;
  }
  static std::shared_ptr<Configuration<C>>& Slot() {
    static std::shared_ptr<Configuration<C>> instance;
    return instance;
  }
};

template <class C>
std::shared_ptr<Configuration<C>> Configuration<C>::MergeConfigurations(const std::shared_ptr<Configuration>& first,
                                                                        const std::shared_ptr<Configuration>& second) {
  if (!second) return first ? first : GlobalConfiguration<C>::Instance();
  auto merged = std::make_shared<Configuration>();
  MergeInto(*merged, first ? *first : *GlobalConfiguration<C>::Instance(), *second);
  return merged;
}

}  // namespace api
