#pragma once
// What differs between the back-end clients that share the runtime: the generator variant and
// each client's defaults. A client is a traits type with `static const ClientDefaults& Defaults()`.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace api {

enum class Variant {
  Newer,  // user agent unescaped, Accept lists JSON types first
  Older,  // user agent form-URL-encoded, Accept is "application/json" alone when offered
};

struct ServerVariable {
  std::string Name;
  std::string DefaultValue;
  std::vector<std::string> EnumValues;
  bool HasEnumValues = false;
};

struct ServerDescription {
  std::string Url;
  std::string Description = "No description provided";
  std::vector<ServerVariable> Variables;
  bool HasVariables = false;
};

struct ClientDefaults {
  std::string Package;     // e.g. "Zelvo.BGameApi"
  std::string ApiVersion;  // printed by the debug report
  Variant variant = Variant::Newer;
  std::string BasePath;
  std::vector<ServerDescription> Servers;
  std::chrono::milliseconds Timeout{100'000};
};

inline constexpr const char* kGeneratorUserAgent = "OpenAPI-Generator/1.0.0/csharp";

}  // namespace api
