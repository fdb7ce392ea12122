/*
 * Turns endpoint calls into futures of typed values. The form and JSON variants only encode their
 * data and hand it to the plain POST or PUT, which builds an HttpRequest and passes it to Typed.
 * Typed sends it inside RunAsync and puts the answer through HandleResponse, so a refused status
 * or an unreadable body is thrown there, not at the point of the call. The request methods are
 * const and work from the address, headers, client and time-out held by the object.
 */
#pragma once
// A small REST helper for services without a generated client: one HTTP client with a base
// address and fixed default headers; successful answers become typed values, others a
// RequestException built from the service's error record.
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "api/CustomJsonCodec.h"
#include "api/HttpClient.h"

namespace api {

// The error record the maker's services answer with.
struct ApiErrorResponse {
  std::optional<std::string> Timestamp;
  // Stays 0 unless set, whereas the optional members can tell a missing value from an empty one.
  int Status = 0;
  std::optional<std::string> Error;
  std::optional<std::string> ErrorCode;
  std::optional<std::string> Message;
  std::optional<std::string> Path;
};

class RequestException : public std::runtime_error {
 public:
  RequestException(std::string responseContent, int statusCode);
  RequestException(std::string responseContent, int statusCode, std::optional<ApiErrorResponse> error);

  const std::string& ResponseContent() const { return responseContent_; }
  int StatusCode() const { return statusCode_; }
  const std::optional<ApiErrorResponse>& Error() const { return error_; }
  // Empty in two cases: there is no error record, or the record carries no code. Error() tells
  // them apart.
  std::optional<std::string> ErrorCode() const { return error_ ? error_->ErrorCode : std::nullopt; }

  static std::optional<ApiErrorResponse> ParseError(const std::string& responseContent);
  static std::string BuildMessage(const std::string& responseContent, int statusCode,
                                  const std::optional<ApiErrorResponse>& error);

 private:
  std::string responseContent_;
  int statusCode_;
  std::optional<ApiErrorResponse> error_;
};

class RestClient {
 public:
  // The time-out bounds every request, so that a stalled service cannot hold a caller forever.
  static constexpr std::chrono::milliseconds kDefaultTimeout{100'000};

  RestClient(const std::string& baseUrl, const std::string& token, const std::string& gameId, bool followRedirects,
             std::chrono::milliseconds timeout = kDefaultTimeout);

  // A call without a template argument lands here, since T cannot be deduced from the endpoint;
  // GetAsync<T> picks the typed overload.
  std::future<HttpAnswer> GetAsync(const std::string& endpoint) const;
  template <class T>
  std::future<T> GetAsync(const std::string& endpoint) const {
    return Typed<T>(Request("GET", endpoint, std::nullopt, std::nullopt));
  }
  template <class T>
  std::future<T> PostAsync(const std::string& endpoint, std::string body, std::string contentType) const {
    return Typed<T>(Request("POST", endpoint, std::move(body), std::move(contentType)));
  }
  template <class T>
  std::future<T> PostFormDataAsync(const std::string& endpoint,
                                   const std::vector<std::pair<std::string, std::string>>& parameters) const {
    return PostAsync<T>(endpoint, FormBody(parameters), "application/x-www-form-urlencoded");
  }
  template <class T, class D>
  std::future<T> PostJsonDataAsync(const std::string& endpoint, const D& data) const {
    // The data is serialized before the future is returned, so the caller's object need not
    // outlive the call, and an exception from Serialize reaches the caller directly.
    return PostAsync<T>(endpoint, CustomJsonCodec::Serialize(data), "application/json; charset=utf-8");
  }
  template <class T>
  std::future<T> PutAsync(const std::string& endpoint, std::string body, std::string contentType) const {
    return Typed<T>(Request("PUT", endpoint, std::move(body), std::move(contentType)));
  }
  template <class T>
  std::future<T> PutFormDataAsync(const std::string& endpoint,
                                  const std::vector<std::pair<std::string, std::string>>& parameters) const {
    return PutAsync<T>(endpoint, FormBody(parameters), "application/x-www-form-urlencoded");
  }
  template <class T, class D>
  std::future<T> PutJsonDataAsync(const std::string& endpoint, const D& data) const {
    return PutAsync<T>(endpoint, CustomJsonCodec::Serialize(data), "application/json; charset=utf-8");
  }

  // The answer of a status from 200 to 299 read as T; a RequestException for any other.
  template <class T>
  static T HandleResponse(const HttpAnswer& answer) {
    // Both ends count as success: 200 and 299 pass, while 199, 300 or an unfollowed 302 throw with
    // the body kept for the caller.
    if (answer.Status < 200 || answer.Status > 299) throw RequestException(answer.Body, answer.Status);
    // Must come before the parse, as an empty text is no JSON document. A 204 without a body thus
    // yields a default T, so T needs a default constructor.
    if (answer.Body.empty()) return T{};
    JsonTree tree = jsontree::Parse(answer.Body);
    // A body of the literal null is refused, unlike an empty one: it never becomes a default T.
    if (tree.is_null()) throw InvalidOperationError("Failed to deserialize response of type " + ShortName(typeid(T)));
    return JsonValue<T>::Read(tree);
  }

  std::string Resolve(const std::string& endpoint) const;
  static std::string ShortName(const std::type_info& type);

 private:
  HttpRequest Request(const std::string& method, const std::string& endpoint, std::optional<std::string> body,
                      std::optional<std::string> contentType) const;
  template <class T>
  std::future<T> Typed(HttpRequest request) const {
    // The lambda holds its own share of the client and copies of the rest, not `this`, so a
    // RestClient may be destroyed while its requests are still running.
    return RunAsync([client = client_, timeout = timeout_, request = std::move(request)] {
      return HandleResponse<T>(client->Send(request, timeout, CancellationToken()));
    });
  }
  static std::string FormBody(const std::vector<std::pair<std::string, std::string>>& parameters);

  std::string baseUrl_;
  HeaderList defaultHeaders_;
  std::shared_ptr<HttpClient> client_;
  std::chrono::milliseconds timeout_;
};

}  // namespace api
