/*
 * Builds and sends requests against one base address, and describes failed answers as exceptions
 * with a readable message. The constructor fixes the base address, default headers, timeout and
 * HTTP client; Request combines the address and headers with a method and endpoint, and GetAsync
 * sends the result through RunAsync. RequestException tries to read the answer's body as a
 * structured error and builds its message from that or, failing that, from the raw body.
 */
#include "api/RestClient.h"

#include <cxxabi.h>

#include <cstdlib>

#include "api/ClientUtils.h"

namespace api {
namespace {

std::string LowerCase(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

std::string StatusName(int status) {
  static const std::vector<std::pair<int, const char*>> names = {
      {200, "OK"}, {201, "Created"}, {202, "Accepted"}, {204, "NoContent"}, {301, "MovedPermanently"},
      {302, "Found"}, {304, "NotModified"}, {400, "BadRequest"}, {401, "Unauthorized"}, {402, "PaymentRequired"},
      {403, "Forbidden"}, {404, "NotFound"}, {405, "MethodNotAllowed"}, {406, "NotAcceptable"},
      {408, "RequestTimeout"}, {409, "Conflict"}, {410, "Gone"}, {411, "LengthRequired"},
      {412, "PreconditionFailed"}, {413, "RequestEntityTooLarge"}, {415, "UnsupportedMediaType"},
      {422, "UnprocessableEntity"}, {429, "TooManyRequests"}, {500, "InternalServerError"},
      {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"}, {504, "GatewayTimeout"}};
  for (const auto& [code, name] : names)
    if (code == status) return name;
  // An unlisted code stands for its own name, so a message for 418 begins 418 418.
  return std::to_string(status);
}

}  // namespace

// The body is passed on by copy, not moved, because ParseError reads it in the same argument list,
// where the order of evaluation is not fixed.
RequestException::RequestException(std::string responseContent, int statusCode)
    : RequestException(responseContent, statusCode, ParseError(responseContent)) {}

// The base class is initialized before the members, so BuildMessage reads the body and the error
// before they are moved from.
RequestException::RequestException(std::string responseContent, int statusCode, std::optional<ApiErrorResponse> error)
    : std::runtime_error(BuildMessage(responseContent, statusCode, error)),
      responseContent_(std::move(responseContent)),
      statusCode_(statusCode),
      error_(std::move(error)) {}

std::optional<ApiErrorResponse> RequestException::ParseError(const std::string& responseContent) {
  if (IsBlank(responseContent)) return std::nullopt;
  JsonTree tree;
  try {
    tree = jsontree::Parse(responseContent);
  } catch (const JsonReadError&) {
    // A body that is not JSON, such as an HTML page, is an ordinary case: the message then quotes
    // it as it is.
    return std::nullopt;
  }
  if (!tree.is_object()) return std::nullopt;
  ApiErrorResponse error;
  for (const auto& [key, value] : tree.items()) {  // names match without regard to case
    const std::string name = LowerCase(key);
    auto text = [&]() -> std::optional<std::string> {
      return value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
    };
    if (name == "timestamp") error.Timestamp = text();
    // A status written with a fraction is held as tagged binary and fails this test, so get never
    // sees it.
    if (name == "status" && value.is_number_integer()) error.Status = value.get<int>();
    if (name == "error") error.Error = text();
    if (name == "errorcode") error.ErrorCode = text();
    if (name == "message") error.Message = text();
    if (name == "path") error.Path = text();
  }
  // Only an error code or a message makes the object count: {"status":404} alone gives none, and
  // BuildMessage falls back to the raw body.
  if (error.ErrorCode && !error.ErrorCode->empty()) return error;
  if (error.Message && !error.Message->empty()) return error;
  return std::nullopt;
}

std::string RequestException::BuildMessage(const std::string& responseContent, int statusCode,
                                           const std::optional<ApiErrorResponse>& error) {
  const std::string head = std::to_string(statusCode) + " " + StatusName(statusCode);
  // Code NO_GAME with message Not here at status 404 gives 404 NotFound [NO_GAME]: Not here.
  if (error && error->ErrorCode && !error->ErrorCode->empty())
    return head + " [" + *error->ErrorCode + "]: " + error->Message.value_or("");
  if (error) return head + ": " + error->Message.value_or("");
  return IsBlank(responseContent) ? head : head + ": " + responseContent;
}

RestClient::RestClient(const std::string& baseUrl, const std::string& token, const std::string& gameId,
                       bool followRedirects, std::chrono::milliseconds timeout)
    : baseUrl_(baseUrl), timeout_(timeout) {
  const size_t scheme = baseUrl.find("://");
  // Refuses an address with no scheme separator, nothing before it or nothing after it; Resolve
  // relies on the separator being there.
  if (scheme == std::string::npos || scheme == 0 || scheme + 3 >= baseUrl.size())
    throw ArgumentError("The base address must be an absolute address: " + baseUrl, "baseUrl");
  auto handler = std::make_shared<HttpClientHandler>();
  handler->AllowAutoRedirect = followRedirects;
  client_ = std::make_shared<HttpClient>(handler);
  if (!token.empty()) defaultHeaders_.emplace_back("Authorization", "Bearer " + token);
  if (!gameId.empty()) defaultHeaders_.emplace_back("X-GAME-ID", gameId);
}

std::string RestClient::Resolve(const std::string& endpoint) const {
  if (endpoint.find("://") != std::string::npos) return endpoint;
  const size_t authority = baseUrl_.find("://") + 3;
  const size_t pathStart = baseUrl_.find('/', authority);
  // With a base path of /api/v1, the endpoint /users replaces the whole path, while users replaces
  // only the last segment and gives /api/users.
  if (!endpoint.empty() && endpoint[0] == '/')
    return (pathStart == std::string::npos ? baseUrl_ : baseUrl_.substr(0, pathStart)) + endpoint;
  // Handled apart, since the rfind below would otherwise stop at a slash of the scheme separator.
  if (pathStart == std::string::npos) return baseUrl_ + "/" + endpoint;
  return baseUrl_.substr(0, baseUrl_.rfind('/') + 1) + endpoint;
}

HttpRequest RestClient::Request(const std::string& method, const std::string& endpoint,
                                std::optional<std::string> body, std::optional<std::string> contentType) const {
  HttpRequest request;
  request.Method = method;
  request.Url = Resolve(endpoint);
  request.Headers = defaultHeaders_;
  request.Body = std::move(body);
  request.ContentType = std::move(contentType);
  return request;
}

std::future<HttpAnswer> RestClient::GetAsync(const std::string& endpoint) const {
  // The lambda captures copies and not this, so the request does not depend on the RestClient
  // living until it runs.
  return RunAsync([client = client_, timeout = timeout_, request = Request("GET", endpoint, std::nullopt, std::nullopt)] {
    return client->Send(request, timeout, CancellationToken());
  });
}

std::string RestClient::FormBody(const std::vector<std::pair<std::string, std::string>>& parameters) {
  std::string body;
  for (const auto& [name, value] : parameters) {
    // Piece by piece: `"&" + std::string` draws g++ 12's false -Wrestrict.
    if (!body.empty()) body += '&';
    body += ClientUtils::FormUrlEncode(name);
    body += '=';
    body += ClientUtils::FormUrlEncode(value);
  }
  return body;
}

std::string RestClient::ShortName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // __cxa_demangle allocates with malloc, so free releases the text; name already holds its own
  // copy, and free accepts the null left by a failure.
  std::free(demangled);
  // std::shared_ptr<ns::Record> reads as Record; lists read as List.
  if (name.rfind("std::shared_ptr<", 0) == 0) name = name.substr(16, name.size() - 17);
  if (name.rfind("std::vector<", 0) == 0) return "List`1";
  // Template arguments are cut off first, so that a :: inside them is not taken for the type's own
  // namespace.
  name = name.substr(0, name.find('<'));
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace api
