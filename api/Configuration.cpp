#include "api/Configuration.h"

#include <sys/utsname.h>

#include <algorithm>
#include <filesystem>

#include "api/ApiException.h"
#include "api/ApiResponse.h"
#include "api/ClientUtils.h"
#include "api/Errors.h"

namespace api {
namespace {

std::string SystemTempFolder() {
  std::error_code ec;
  std::string path = std::filesystem::temp_directory_path(ec).string();
  if (path.empty()) path = "/tmp";
  if (path.back() != '/') path += '/';
  return path;
}

std::string DefaultUserAgent(Variant variant) {
  return variant == Variant::Newer ? kGeneratorUserAgent : ClientUtils::FormUrlEncode(kGeneratorUserAgent);
}

}  // namespace

BasicConfiguration::BasicConfiguration(const ClientDefaults& defaults)
    : BasePath(defaults.BasePath),
      Timeout(defaults.Timeout),
      UserAgent(DefaultUserAgent(defaults.variant)),
      defaults_(defaults),
      tempFolderPath_(SystemTempFolder()),
      defaultHeaders_(std::make_shared<ConcurrentTextMap>()),
      apiKey_(std::make_shared<ConcurrentTextMap>()),
      apiKeyPrefix_(std::make_shared<ConcurrentTextMap>()),
      servers_(defaults.Servers) {}

BasicConfiguration::BasicConfiguration(const ClientDefaults& defaults, const TextMapPtr& defaultHeaders,
                                       const TextMapPtr& apiKey, const TextMapPtr& apiKeyPrefix,
                                       const std::string& basePath)
    : BasicConfiguration(defaults) {
  if (basePath.find_first_not_of(" \t\r\n") == std::string::npos)
    throw ArgumentError("The provided basePath is invalid.", "basePath");
  if (!defaultHeaders) throw ArgumentNullError("defaultHeaders");
  if (!apiKey) throw ArgumentNullError("apiKey");
  if (!apiKeyPrefix) throw ArgumentNullError("apiKeyPrefix");
  BasePath = basePath;
  for (const auto& [k, v] : defaultHeaders->Snapshot()) defaultHeaders_->Set(k, v);
  for (const auto& [k, v] : apiKey->Snapshot()) apiKey_->Set(k, v);
  for (const auto& [k, v] : apiKeyPrefix->Snapshot()) apiKeyPrefix_->Set(k, v);
}

void BasicConfiguration::SetTempFolderPath(const std::optional<std::string>& path) {
  if (!path || path->empty()) {
    tempFolderPath_ = SystemTempFolder();
    return;
  }
  std::filesystem::create_directories(*path);  // throws; the old value then stays
  tempFolderPath_ = path->back() == '/' ? *path : *path + "/";
}

void BasicConfiguration::SetDateTimeFormat(const std::optional<std::string>& format) {
  dateTimeFormat_ = format && !format->empty() ? *format : "o";
}

void BasicConfiguration::SetDefaultHeaders(TextMapPtr headers) {
  defaultHeaders_ = headers ? std::move(headers) : std::make_shared<ConcurrentTextMap>();
}

void BasicConfiguration::SetApiKey(TextMapPtr apiKey) {
  if (!apiKey) throw InvalidOperationError("ApiKey collection may not be null.");
  apiKey_ = std::move(apiKey);
}

void BasicConfiguration::SetApiKeyPrefix(TextMapPtr prefix) {
  if (!prefix) throw InvalidOperationError("ApiKeyPrefix collection may not be null.");
  apiKeyPrefix_ = std::move(prefix);
}

void BasicConfiguration::SetServers(const std::vector<ServerDescription>* servers) {
  if (!servers) throw InvalidOperationError("Servers may not be null.");
  servers_ = *servers;
}

void BasicConfiguration::SetOperationServers(const std::map<std::string, std::vector<ServerDescription>>* servers) {
  if (!servers) throw InvalidOperationError("Operation servers may not be null.");
  operationServers_ = *servers;
}

std::optional<std::string> BasicConfiguration::GetApiKeyWithPrefix(const std::string& apiKeyIdentifier) const {
  std::optional<std::string> key = apiKey_->Get(apiKeyIdentifier);
  if (auto prefix = apiKeyPrefix_->Get(apiKeyIdentifier)) return *prefix + " " + key.value_or("");
  return key;
}

namespace {

std::string ResolveServerUrl(const std::vector<ServerDescription>& servers, int index,
                             const std::map<std::string, std::string>* inputVariables) {
  if (index < 0 || index >= static_cast<int>(servers.size()))
    throw InvalidOperationError("Invalid index " + std::to_string(index) +
                                " when selecting the server. Must be less than " + std::to_string(servers.size()) + ".");
  const ServerDescription& server = servers[static_cast<size_t>(index)];
  std::string url = server.Url;
  auto replaceAll = [&](const std::string& name, const std::string& value) {
    const std::string token = "{" + name + "}";
    for (size_t pos = url.find(token); pos != std::string::npos; pos = url.find(token, pos + value.size()))
      url.replace(pos, token.size(), value);
  };
  if (!server.HasVariables) return url;
  for (const auto& variable : server.Variables) {
    auto given = inputVariables ? inputVariables->find(variable.Name) : std::map<std::string, std::string>::const_iterator{};
    if (inputVariables && given != inputVariables->end()) {
      if (variable.HasEnumValues &&
          std::find(variable.EnumValues.begin(), variable.EnumValues.end(), given->second) == variable.EnumValues.end()) {
        std::string allowed;
        for (const auto& v : variable.EnumValues) allowed += (allowed.empty() ? "" : ", ") + v;
        throw InvalidOperationError("The variable `" + variable.Name + "` in the server URL has invalid value #" +
                                    given->second + ". Must be " + allowed);
      }
      replaceAll(variable.Name, given->second);
    } else {
      replaceAll(variable.Name, variable.DefaultValue);
    }
  }
  return url;
}

}  // namespace

std::string BasicConfiguration::GetServerUrl(int index, const std::map<std::string, std::string>* inputVariables) const {
  return ResolveServerUrl(servers_, index, inputVariables);
}

std::optional<std::string> BasicConfiguration::GetOperationServerUrl(
    const std::optional<std::string>& operation, int index, const std::map<std::string, std::string>* inputVariables) const {
  if (!operation) return std::nullopt;
  auto it = operationServers_.find(*operation);
  if (it == operationServers_.end()) return std::nullopt;
  return ResolveServerUrl(it->second, index, inputVariables);
}

std::string BasicConfiguration::DebugReport(const ClientDefaults& defaults) {
  utsname u{};
  uname(&u);
  std::string report = "C++ SDK (" + defaults.Package + ") Debug Report:\n";
  report += std::string("    OS: ") + u.sysname + " " + u.release + "\n";
  report += "    C++ runtime: " + std::to_string(__cplusplus) + "\n";
  report += "    Version of the API: " + defaults.ApiVersion + "\n";
  report += "    SDK Package Version: 1.0.0\n";
  return report;
}

void BasicConfiguration::MergeInto(BasicConfiguration& target, const BasicConfiguration& first,
                                   const BasicConfiguration& second) {
  auto mergeMaps = [](const ConcurrentTextMap& a, const ConcurrentTextMap& b) {
    auto merged = std::make_shared<ConcurrentTextMap>(a);
    for (const auto& [k, v] : b.Snapshot()) merged->Set(k, v);
    return merged;
  };
  target.apiKey_ = mergeMaps(*first.apiKey_, *second.apiKey_);
  target.apiKeyPrefix_ = mergeMaps(*first.apiKeyPrefix_, *second.apiKeyPrefix_);
  target.defaultHeaders_ = mergeMaps(*first.defaultHeaders_, *second.defaultHeaders_);
  target.BasePath = !second.BasePath.empty() ? second.BasePath : first.BasePath;
  target.Timeout = second.Timeout;
  target.Proxy = second.Proxy ? second.Proxy : first.Proxy;
  target.UserAgent = second.UserAgent ? second.UserAgent : first.UserAgent;
  target.Username = second.Username ? second.Username : first.Username;
  target.Password = second.Password ? second.Password : first.Password;
  target.AccessToken = second.AccessToken ? second.AccessToken : first.AccessToken;
  target.SetTempFolderPath(!second.tempFolderPath_.empty() ? second.tempFolderPath_ : first.tempFolderPath_);
  target.SetDateTimeFormat(!second.dateTimeFormat_.empty() ? second.dateTimeFormat_ : first.dateTimeFormat_);
  target.ClientCertificates = second.ClientCertificates ? second.ClientCertificates : first.ClientCertificates;
  target.UseDefaultCredentials = second.UseDefaultCredentials;
  target.RemoteCertificateValidationCallback = second.RemoteCertificateValidationCallback
                                                   ? second.RemoteCertificateValidationCallback
                                                   : first.RemoteCertificateValidationCallback;
}

}  // namespace api
