/*
 * Builds HTTP requests from options and configuration, sends them and turns an expired deadline
 * into a cancellation error. NewRequest assembles the URL, then the headers, then a body whose
 * form depends on the Content-Type option and the data given. Exec puts proxy, certificates and
 * cookies on the handler and passes the finished request to the client. Because the two steps are
 * separate, one built request can be sent more than once.
 */
#include "api/ApiClient.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <string_view>

#include "api/ClientUtils.h"
#include "api/Errors.h"
#include "api/Guid.h"

namespace api {
namespace {

// Accepts visible ASCII without HTTP separators: "X-Trace" passes, while "X Trace" fails at the
// space and an empty name fails at once.
bool IsToken(const std::string& s) {
  if (s.empty()) return false;
  // The unsigned type makes bytes above 127 compare as large values, so they are refused too.
  for (unsigned char c : s)
    if (c <= 32 || c >= 127 || std::string("()<>@,;:\\\"/[]?={}").find(static_cast<char>(c)) != std::string::npos)
      return false;
  return true;
}

// Whether the first `lower.size()` characters of `name` are `lower`, without regard to case.
bool StartsNoCase(const std::string& name, std::string_view lower) {
  // Without this length check the loop could read past the end of a shorter name.
  if (name.size() < lower.size()) return false;
  for (size_t i = 0; i < lower.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != lower[i]) return false;
  return true;
}

// Any name that starts with "content-" counts, but the other three must match in full: "Expires"
// is one, "Expires-At" is not.
bool IsContentHeaderName(const std::string& name) {
  const auto is = [&](std::string_view lower) { return name.size() == lower.size() && StartsNoCase(name, lower); };
  return StartsNoCase(name, "content-") || is("expires") || is("last-modified") || is("allow");
}

// Reads from the stream's current position to its end and so uses it up. The bytes land in the
// request body, which lets a repeated attempt send them again without the stream.
std::string ReadAll(const Stream& stream) {
  if (!stream) return {};
  return std::string(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
}

// Escapes quotes and backslashes and drops line breaks, so a name cannot end its header line
// early: a"b becomes "a\"b".
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c != '\r' && c != '\n') out += c;
  }
  return out + "\"";
}

}  // namespace

// Replaces every occurrence of a token: "/pets/{id}/toys/{id}" with id 7 becomes "/pets/7/toys/7".
// A parameter that the path does not mention changes nothing.
void WebRequestPathBuilder::AddPathParameters(const OrderedMap<std::string>& parameters) {
  for (const auto& [name, value] : parameters) {
    const std::string token = "{" + name + "}";
    const std::string escaped = ClientUtils::EscapeDataString(value);
    // The search resumes after the inserted text, so a value that contains its own token cannot
    // make the loop run forever.
    for (size_t pos = path_.find(token); pos != std::string::npos; pos = path_.find(token, pos + escaped.size()))
      path_.replace(pos, token.size(), escaped);
  }
}

// Each value becomes its own pair: key "tag" with values a and b appends "tag=a&tag=b&". The
// trailing "&" is what GetFullUri counts on.
void WebRequestPathBuilder::AddQueryParameters(const TextMultimap& parameters) {
  for (const auto& [key, values] : parameters)
    for (const auto& value : values) query_ += key + "=" + ClientUtils::EscapeDataString(value) + "&";
}

// The query text starts as "?" and only grows, so taking one from its size cannot underflow.
// "?a=1&" ends as "?a=1", and a lone "?" vanishes.
std::string WebRequestPathBuilder::GetFullUri() const {
  std::string uri;
  uri.reserve(baseUrl_.size() + path_.size() + query_.size());
  uri += baseUrl_;
  uri += path_;
  uri.append(query_, 0, query_.size() - 1);  // without the last "&", or the "?" of no query
  return uri;
}

BasicApiClient::BasicApiClient(const std::string& basePath) {
  if (basePath.empty()) throw ArgumentError("basePath cannot be empty");
  handler_ = std::make_shared<HttpClientHandler>();
  client_ = std::make_shared<HttpClient>(handler_);
  // Marks the pair as made here, which is the condition Dispose tests.
  disposeClient_ = true;
  baseUrl_ = basePath;
}

// The handler may be null. Requests still work then, but Exec refuses a configured proxy, client
// certificates or request cookies.
BasicApiClient::BasicApiClient(std::shared_ptr<HttpClient> client, const std::string& basePath,
                               std::shared_ptr<HttpClientHandler> handler) {
  if (!client) throw ArgumentNullError("client cannot be null");
  if (basePath.empty()) throw ArgumentError("basePath cannot be empty");
  client_ = std::move(client);
  handler_ = std::move(handler);
  baseUrl_ = basePath;
}

// After a client made here is released, Exec finds a null pointer and throws
// InvalidOperationError. Asynchronous requests already started hold their own references and can
// finish.
void BasicApiClient::Dispose() {
  // A client handed in stays with its owner; one made here is released with its handler.
  if (disposeClient_) {
    client_.reset();
    handler_.reset();
  }
}

// Returns the body and sets contentType together, because the boundary named in the header must be
// the one that separates the parts. Form fields come first, then files.
std::string BasicApiClient::PrepareMultipartFormDataContent(const RequestOptions& options, std::string& contentType) {
  // A new GUID for each body keeps the boundary from matching text inside the parts.
  std::string upper = Guid::NewGuid().ToString();
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string boundary = "---------" + upper;
  contentType = "multipart/form-data; boundary=\"" + boundary + "\"";
  std::string body;
  for (const auto& [name, value] : options.FormParameters) {
    body += "--" + boundary + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Disposition: form-data; name=" +
            Quote(name) + "\r\n\r\n" + value + "\r\n";
  }
  for (const auto& [name, files] : options.FileParameters)
    for (const auto& file : files) {
      body += "--" + boundary + "\r\nContent-Type: " + file.ContentType +
              "\r\nContent-Disposition: form-data; name=" + Quote(name) + "; filename=" + Quote(file.Name) +
              "\r\n\r\n" + ReadAll(file.Content) + "\r\n";
    }
  // The extra "--" after the boundary marks the end. With no fields and no files this line is the
  // whole body.
  body += "--" + boundary + "--\r\n";
  return body;
}

HttpRequest BasicApiClient::NewRequest(const std::string& method, const std::string& path,
                                       const RequestOptions& options, const BasicConfiguration& configuration) const {
  HttpRequest request;
  request.Method = method;
  if (options.PathParameters.empty() && options.QueryParameters.Count() == 0) {
    request.Url.reserve(baseUrl_.size() + path.size());  // nothing to fill in: the path as it is
    request.Url += baseUrl_;
    request.Url += path;
  } else {
    WebRequestPathBuilder builder(baseUrl_, path);
    builder.AddPathParameters(options.PathParameters);
    builder.AddQueryParameters(options.QueryParameters);
    request.Url = builder.GetFullUri();
  }

  request.Headers.reserve(4);
  if (configuration.UserAgent) request.Headers.emplace_back("User-Agent", *configuration.UserAgent);
  for (const auto& [name, value] : configuration.DefaultHeaders().Snapshot()) {
    // Checked before sending: a name such as "X Id", or a value with a line break that would start
    // another header line, stops the request here.
    if (!IsToken(name) || value.find_first_of("\r\n") != std::string::npos)
      throw ArgumentError("The header '" + name + "' has a name or value that is not valid.", "name");
    request.Headers.emplace_back(name, value);
  }
  for (const auto& [name, values] : options.HeaderParameters) {
    if (IsContentHeaderName(name)) continue;  // describes the body: the body carries its own type
    for (const auto& value : values) request.Headers.emplace_back(name, value);
  }

  std::optional<std::string> contentType;
  // Only the first Content-Type value is used. An absent one leaves the optional empty, which
  // equals neither form type below.
  if (const auto* types = options.HeaderParameters.TryGet("Content-Type"); types && !types->empty())
    contentType = types->front();

  // The comparison is exact: a value with parameters or in another letter case does not select
  // this branch.
  if (contentType == "multipart/form-data") {
    std::string type;
    request.Body = PrepareMultipartFormDataContent(options, type);
    // Replaces the caller's plain type with the one that carries the boundary.
    request.ContentType = type;
  } else if (contentType == "application/x-www-form-urlencoded") {
    std::string body;
    // The body holds at least "=" after the first field, so testing for empty puts "&" only
    // between fields: a=1&b=2.
    for (const auto& [name, value] : options.FormParameters)
      body += (body.empty() ? "" : "&") + ClientUtils::FormUrlEncode(name) + "=" + ClientUtils::FormUrlEncode(value);
    request.Body = body;
    request.ContentType = "application/x-www-form-urlencoded";
  } else if (options.Data) {
    // A file keeps the caller's content type, with a binary default. Any other data is sent as
    // JSON whatever type the caller named, and without a writer it is the JSON literal null.
    if (options.Data->File) {
      request.Body = ReadAll(options.Data->File->Content);
      request.ContentType = contentType.value_or("application/octet-stream");
    } else {
      request.Body = options.Data->WriteJson ? options.Data->WriteJson() : std::string("null");
      request.ContentType = "application/json; charset=utf-8";
    }
  }
  // Left unset when there are no cookies, since Exec demands a handler as soon as it is set.
  if (!options.Cookies.empty()) request.CookieContainer = options.Cookies;
  return request;
}

RawResponse BasicApiClient::Exec(const std::shared_ptr<HttpClient>& client_,
                                 const std::shared_ptr<HttpClientHandler>& handler_, const HttpRequest& request,
                                 const BasicConfiguration& configuration, const CancellationToken& token) {
  if (!client_) throw InvalidOperationError("The client has been disposed.");
  if (configuration.Proxy) {
    if (!handler_)
      throw InvalidOperationError(
          "Configuration `Proxy` not supported when the client is explicitly created without an HttpClientHandler, "
          "use the proper constructor.");
    // The handler belongs to the client, not to this request, so these settings are made on an
    // object other requests share.
    handler_->SetProxy(configuration.Proxy);
  }
  if (configuration.ClientCertificates) {
    if (!handler_)
      throw InvalidOperationError(
          "Configuration `ClientCertificates` not supported when the client is explicitly created without an "
          "HttpClientHandler, use the proper constructor.");
    handler_->AddClientCertificates(*configuration.ClientCertificates);
  }
  if (request.CookieContainer) {
    if (!handler_)
      throw InvalidOperationError(
          "Request property `CookieContainer` not supported when the client is explicitly created without an "
          "HttpClientHandler, use the proper constructor.");
    for (const auto& cookie : *request.CookieContainer) handler_->AddCookie(cookie);
  }
  RawResponse raw{request.Method, request.Url, {}, handler_ != nullptr};
  try {
    raw.Answer = client_->Send(request, configuration.Timeout, token);
  } catch (const DeadlineExpiredError& e) {
    // Built inside the catch block because current_exception() is null outside it. The timeout
    // keeps the original error as its cause and becomes the cause of the cancellation; other
    // errors pass through unchanged.
    auto cause = std::make_exception_ptr(TimeoutError(e.what(), std::current_exception()));
    throw TaskCanceledError("[" + request.Method + "] " + ClientUtils::MaskSecretQuery(request.Url) + " was timeout.", cause);
  }
  // Without a handler the answer reports no cookies.
  if (!handler_) raw.Answer.Cookies.clear();
  return raw;
}

}  // namespace api
