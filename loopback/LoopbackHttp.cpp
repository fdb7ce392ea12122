#include "loopback/LoopbackHttp.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "api/ClientUtils.h"

namespace loopback {

std::string Lower(std::string s) {
  // ASCII only, as HTTP's names are: no locale lookup per character (the event loop lowers every head).
  for (auto& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string ErrorBody(int status, const std::string& error, const std::string& message, const std::string& path) {
  return ordered_json{{"timestamp", "2026-01-01T00:00:00.000+00:00"}, {"status", status}, {"error", error},
                      {"errorCode", "E" + std::to_string(status)}, {"message", message}, {"path", path}}
      .dump();
}

void Json(httplib::Response& res, int status, const std::string& text) {
  res.status = status;
  res.set_content(text, "application/json");
}

void Text(httplib::Response& res, const std::string& text) {
  res.status = 200;
  res.set_content(text, "text/plain");
}

void Refuse(httplib::Response& res, int status, const std::string& message, const std::string& path) {
  const char* error = status == 400   ? "Bad Request"
                      : status == 401 ? "Unauthorized"
                      : status == 403 ? "Forbidden"
                      : status == 404 ? "Not Found"
                      : status == 405 ? "Method Not Allowed"
                      : status == 408 ? "Request Timeout"
                      : status == 409 ? "Conflict"
                      : status == 413 ? "Payload Too Large"
                      : status == 415 ? "Unsupported Media Type"
                      : status == 429 ? "Too Many Requests"
                      : status == 503 ? "Service Unavailable"
                      : status == 507 ? "Insufficient Storage"
                      : status == 500 ? "Internal Server Error"
                                      : "Error";
  Json(res, status, ErrorBody(status, error, message, path));
}

std::optional<std::string> Bearer(const httplib::Request& req) {
  std::string auth = req.get_header_value("Authorization");
  if (auth.rfind("Bearer ", 0) != 0 || auth.size() <= 7) return std::nullopt;
  return auth.substr(7);
}

size_t NestingDepth(const std::string& text) {
  size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

std::optional<ordered_json> ParseBody(const std::string& body) {
  if (NestingDepth(body) > kMaxNesting) return std::nullopt;
  try {
    return ordered_json::parse(body);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> GuidText(const std::string& text) {
  if (text.size() != 36) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  }
  return Lower(text);
}

std::optional<std::vector<std::string>> Segments(const std::string& path, const std::string& prefix) {
  if (path.rfind(prefix, 0) != 0) return std::nullopt;
  std::vector<std::string> parts;
  std::string rest = path.substr(prefix.size());
  size_t start = 0;
  while (start <= rest.size()) {
    const size_t end = rest.find('/', start);
    parts.push_back(api::ClientUtils::UnescapeDataString(rest.substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

std::optional<long long> Integer(const std::string& text) {
  try {
    size_t used = 0;
    long long value = std::stoll(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::optional<long long> IntegerParam(const httplib::Request& req, const char* name) {
  return Integer(req.get_param_value(name));
}

std::optional<std::string> FormField(const std::string& body, const std::string& name) {
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(start, end - start);
    const size_t eq = pair.find('=');
    if (pair.substr(0, eq) == name) {
      std::string value = eq == std::string::npos ? "" : pair.substr(eq + 1);
      std::replace(value.begin(), value.end(), '+', ' ');
      return api::ClientUtils::UnescapeDataString(value);
    }
    start = end + 1;
  }
  return std::nullopt;
}

bool HasText(const ordered_json& object, const char* key) { return object.contains(key) && object[key].is_string(); }

const std::vector<std::string>& Regions() {
  static const std::vector<std::string> regions = {
      "AE", "AR", "AT", "AU", "BE", "BD", "BR", "CA", "CH", "CN", "DE", "DK", "EG", "ES", "FI", "FR", "GB",
      "HK", "ID", "IN", "IS", "IT", "JP", "KR", "KZ", "LATAM", "LU", "MX", "MY", "NA", "NG", "NL", "NO", "PL",
      "PK", "QA", "RU", "SA", "SE", "SG", "TH", "TR", "UK", "US", "VN", "WORLD_WIDE", "EMEA", "APAC", "OTHER"};
  return regions;
}

bool KnownRegion(const std::string& region) {
  return std::find(Regions().begin(), Regions().end(), region) != Regions().end();
}

const std::vector<std::string>& Weekdays() {
  static const std::vector<std::string> days = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};
  return days;
}

std::string Now() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace loopback
