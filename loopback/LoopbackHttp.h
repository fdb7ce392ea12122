#pragma once
// What the loopback back end's services share: answering JSON and text, the service's error body,
// reading a bearer token, a body or a GUID, and the check of a signed-in game caller.
#include <httplib.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "loopback/LoopbackAccounts.h"

namespace loopback {

using ordered_json = nlohmann::ordered_json;

std::string Lower(std::string s);
std::string ErrorBody(int status, const std::string& error, const std::string& message, const std::string& path);

void Json(httplib::Response& res, int status, const std::string& text);
void Text(httplib::Response& res, const std::string& text);
// Writes the service's error answer for these statuses: 400, 401, 403, 404, 405, 408, 409, 413, 415, 429,
// 500, 503, 507.
void Refuse(httplib::Response& res, int status, const std::string& message, const std::string& path);

std::optional<std::string> Bearer(const httplib::Request& req);
// Nesting deeper than this is refused before any parse: the JSON values copy and free recursively.
inline constexpr size_t kMaxNesting = 64;
// The deepest nesting of arrays and objects in a JSON text (brackets in strings do not count).
size_t NestingDepth(const std::string& text);
// The JSON of a body; none for a text that does not parse or nests past kMaxNesting.
std::optional<ordered_json> ParseBody(const std::string& body);
// A GUID in its 36-character text (any letter case), lower-cased; none for anything else.
std::optional<std::string> GuidText(const std::string& text);
// The path's rest after `prefix`, split at "/"; none when the path does not start so.
std::optional<std::vector<std::string>> Segments(const std::string& path, const std::string& prefix);
std::string Now();  // the back end's clock, ISO 8601 in UTC
// A whole decimal number; none for anything else (a query value that is absent reads as "").
std::optional<long long> Integer(const std::string& text);
std::optional<long long> IntegerParam(const httplib::Request& req, const char* name);
// A field of an application/x-www-form-urlencoded body, decoded; none when absent.
std::optional<std::string> FormField(const std::string& body, const std::string& name);
bool HasText(const ordered_json& object, const char* key);  // a member holding a string
// The region strings the services know, in their order, and the weekdays from Monday.
const std::vector<std::string>& Regions();
bool KnownRegion(const std::string& region);
const std::vector<std::string>& Weekdays();

// The signed-in caller of a game service (a live token and the game id), or none with the
// refusal (401, 400) already written.
using CallerCheck =
    std::function<std::optional<LoopbackAccount>(const httplib::Request&, httplib::Response&, const std::string& path)>;

}  // namespace loopback
