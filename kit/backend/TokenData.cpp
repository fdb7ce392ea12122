/*
 * Reads and writes the stored token pair as JSON and decides from a token's own payload whether it
 * has expired. FromJson and ToJson treat an absent token as empty text. IsExpired decodes the
 * middle part of the token through Base64UrlDecode.
 */
#include "kit/backend/TokenData.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace kit {
namespace {

std::optional<std::string> Base64UrlDecode(std::string in) {
    for (auto& c : in) c = c == '-' ? '+' : c == '_' ? '/' : c;
    std::string out;
    // bits starts at -8 so that a byte is ready once it reaches 0. For "TWFu" it goes to -2, then
    // 4, which gives "M" and leaves -4; the next two characters give "a" and "n".
    int val = 0, bits = -8;
    for (unsigned char c : in) {
        int d;
        if (c >= 'A' && c <= 'Z') d = c - 'A';
        else if (c >= 'a' && c <= 'z') d = c - 'a' + 26;
        else if (c >= '0' && c <= '9') d = c - '0' + 52;
        else if (c == '+') d = 62;
        else if (c == '/') d = 63;
        else if (c == '=') break;
        else return std::nullopt;
        val = (val << 6) + d;
        bits += 6;
        if (bits >= 0) {
            out += static_cast<char>((val >> bits) & 0xFF);
            bits -= 8;
        }
    }
    return out;
}

}  // namespace

TokenData TokenData::FromJson(const std::string& json) {
    auto tree = nlohmann::json::parse(json);
    TokenData data;
    // A JSON null gives empty tokens, whereas any other non-object throws.
    if (tree.is_null()) return data;
    if (!tree.is_object()) throw std::runtime_error("expected an object for TokenData");
    if (auto it = tree.find("access_token"); it != tree.end() && !it->is_null()) data.AccessToken = it->get<std::string>();
    if (auto it = tree.find("refresh_token"); it != tree.end() && !it->is_null()) data.RefreshToken = it->get<std::string>();
    return data;
}

std::string TokenData::ToJson() const {
    nlohmann::ordered_json tree = nlohmann::ordered_json::object();
    if (!AccessToken.empty()) tree["access_token"] = AccessToken;
    if (!RefreshToken.empty()) tree["refresh_token"] = RefreshToken;
    return tree.dump(2);
}

bool TokenData::IsExpired(std::chrono::system_clock::time_point now, const std::string& token) {
    try {
        const auto first = token.find('.');
        const auto second = first == std::string::npos ? first : token.find('.', first + 1);
        // A token needs exactly two dots; with fewer or more it counts as expired.
        if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) return true;
        auto payload = Base64UrlDecode(token.substr(first + 1, second - first - 1));
        if (!payload) return true;
        auto claims = nlohmann::json::parse(*payload);
        if (!claims.is_object() || !claims.contains("exp") || claims["exp"].is_null()) return true;
        const auto& exp = claims["exp"];
        // The claim may be a number or numeric text; text that stoll can't read throws and so ends
        // as expired.
        long long seconds = exp.is_number() ? exp.get<long long>() : std::stoll(exp.get<std::string>());
        const auto nowSeconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
        // The boundary counts as expired: with exp 1000, second 999 is still valid and second 1000
        // is not.
        return nowSeconds >= seconds;
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace kit
