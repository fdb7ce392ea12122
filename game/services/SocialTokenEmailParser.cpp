/*
 * Reads the e-mail out of a provider's token by decoding the middle part of the JWT as base64url
 * and parsing it as JSON. FromBase64Url throws on bad input, and ParseEmail turns that into a
 * logged "no e-mail", so a token it cannot read does not fail the sign-in.
 */
#include "game/services/SocialTokenEmailParser.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/services/SocialLoginLog.h"

namespace game {
namespace {

// Gives -1 for anything outside the standard alphabet, '-' and '_' included, so those must be
// mapped first.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

std::string SocialTokenEmailParser::FromBase64Url(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = c == '-' ? '+' : c == '_' ? '/' : c;
    // Restores the padding that JWTs leave out: 6 characters get "==", 7 get "=". A remainder of
    // 1, as with 5, cannot occur in base64 and is refused below.
    if (s.size() % 4 == 2) s += "==";
    else if (s.size() % 4 == 3) s += "=";
    if (s.size() % 4 != 0) throw std::invalid_argument("The input is not a valid Base-64 string: its length is wrong.");
    std::string out;
    // Starting at -8 makes bits reach 0 or more exactly when a whole byte is ready: it runs -2, 4,
    // 2, 0 over four characters, so "TWFu" gives the three bytes "Man".
    int val = 0, bits = -8;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '=') {
            // '=' may stand only in the last place or the last two.
            if (i + 2 < s.size() || (i + 1 < s.size() && s[i + 1] != '='))
                throw std::invalid_argument("The input is not a valid Base-64 string: padding inside it.");
            break;
        }
        const int v = Sextet(s[i]);
        if (v < 0) throw std::invalid_argument("The input is not a valid Base-64 string: a character outside it.");
        val = (val << 6) + v;
        bits += 6;
        if (bits >= 0) {
            out += static_cast<char>((val >> bits) & 0xFF);
            bits -= 8;
        }
    }
    return out;
}

std::optional<std::string> SocialTokenEmailParser::ParseEmail(std::string_view token) {
    if (Blank(token)) return std::nullopt;
    const size_t first = token.find('.');
    // A token without a dot is no JWT and gives no e-mail, without a warning.
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = token.find('.', first + 1);
    const std::string_view part = token.substr(first + 1, second == std::string_view::npos ? second : second - first - 1);
    try {
        const nlohmann::json payload = nlohmann::json::parse(FromBase64Url(part));
        if (!payload.is_object()) throw std::invalid_argument("The payload is not a JSON object.");
        JwtPayload read;
        // A null e-mail counts as absent, while one of another type throws and is logged below.
        if (auto it = payload.find("email"); it != payload.end() && !it->is_null()) read.email = it->get<std::string>();
        if (read.email.empty()) return std::nullopt;
        return read.email;
    } catch (const std::exception& e) {
        SocialLoginLog::Warning(std::string("[SocialLogin] Could not parse email from token: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace game
