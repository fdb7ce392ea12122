#include "api/ClientUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <istream>
#include <iterator>

namespace api {
namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool IsTokenChar(char c) { return c != ';' && c != '/' && c != ' ' && c != '\t'; }

}  // namespace

std::string ClientUtils::EscapeDataString(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string ClientUtils::UnescapeDataString(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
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

std::string ClientUtils::FormUrlEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '*' || c == '!' || c == '(' || c == ')') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string ClientUtils::Base64Encode(const std::string& text) {
  static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < text.size(); i += 3) {
    unsigned v = static_cast<unsigned char>(text[i]) << 16 | static_cast<unsigned char>(text[i + 1]) << 8 |
                 static_cast<unsigned char>(text[i + 2]);
    out += table[v >> 18];
    out += table[(v >> 12) & 63];
    out += table[(v >> 6) & 63];
    out += table[v & 63];
  }
  if (i + 1 == text.size()) {
    unsigned v = static_cast<unsigned char>(text[i]) << 16;
    out += table[v >> 18];
    out += table[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == text.size()) {
    unsigned v = static_cast<unsigned char>(text[i]) << 16 | static_cast<unsigned char>(text[i + 1]) << 8;
    out += table[v >> 18];
    out += table[(v >> 12) & 63];
    out += table[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::vector<std::uint8_t> ClientUtils::ReadAsBytes(std::istream& input) {
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
}

std::string ClientUtils::SanitizeFilename(const std::string& filename) {
  size_t cut = filename.find_last_of("/\\");
  return cut == std::string::npos ? filename : filename.substr(cut + 1);
}

std::optional<std::string> ClientUtils::SelectHeaderContentType(const std::vector<std::string>& contentTypes) {
  if (contentTypes.empty()) return std::nullopt;
  for (const auto& type : contentTypes)
    if (IsJsonMime(type)) return type;
  return contentTypes.front();
}

std::optional<std::string> ClientUtils::SelectHeaderAccept(Variant variant, const std::vector<std::string>& accepts) {
  if (accepts.empty()) return std::nullopt;
  std::vector<std::string> ordered;
  if (variant == Variant::Older) {
    for (const auto& a : accepts)
      if (EqualsIgnoreCase(a, "application/json")) return std::string("application/json");
    ordered = accepts;
  } else {
    for (const auto& a : accepts)
      if (IsJsonMime(a)) ordered.push_back(a);
    for (const auto& a : accepts)
      if (!IsJsonMime(a)) ordered.push_back(a);
  }
  std::string joined;
  for (const auto& a : ordered) joined += (joined.empty() ? "" : ",") + a;
  return joined;
}

// (?i)^(application/json|[^;/ \t]+/[^;/ \t]+[+]json)[ \t]*(;.*)?$
bool ClientUtils::IsJsonMime(const std::optional<std::string>& mime) {
  if (!mime || mime->find_first_not_of(" \t\r\n\f\v") == std::string::npos) return false;
  std::string head = mime->substr(0, mime->find(';'));
  size_t end = head.find_last_not_of(" \t");
  if (end == std::string::npos) return false;
  head.resize(end + 1);
  if (EqualsIgnoreCase(head, "application/json")) return true;
  size_t slash = head.find('/');
  if (slash == std::string::npos || slash == 0) return false;
  std::string type = head.substr(0, slash), sub = head.substr(slash + 1);
  for (char c : type)
    if (!IsTokenChar(c)) return false;
  for (char c : sub)
    if (!IsTokenChar(c)) return false;
  return sub.size() > 5 && EqualsIgnoreCase(sub.substr(sub.size() - 5), "+json");
}

std::string ClientUtils::FormatDouble(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", value);
  // Shortest text that reads back the same value.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  return buf;
}

std::string ClientUtils::MaskSecretQuery(const std::string& url) {
  static const char* const kSecret[] = {"password", "refresh_token", "refreshToken", "token", "key"};
  const size_t query = url.find('?');
  if (query == std::string::npos) return url;
  std::string out = url.substr(0, query + 1);
  size_t at = query + 1;
  while (at <= url.size()) {
    size_t end = url.find('&', at);
    if (end == std::string::npos) end = url.size();
    const std::string pair = url.substr(at, end - at);
    const size_t eq = pair.find('=');
    const std::string name = pair.substr(0, eq);
    const bool secret = eq != std::string::npos &&
                        std::any_of(std::begin(kSecret), std::end(kSecret), [&](const char* s) { return name == s; });
    out += secret ? name + "=***" : pair;
    if (end < url.size()) out += '&';
    at = end + 1;
  }
  return out;
}

}  // namespace api
