#pragma once
// The back-end clients' error: the HTTP status of an answer of 400 or above, 400 for a missing
// required argument, 500 for an answer that cannot be read. Each client throws its own type,
// ApiException<Client>; ApiExceptionBase is what they share.
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "api/Multimap.h"

namespace api {

class ApiExceptionBase : public std::runtime_error {
 public:
  ApiExceptionBase() : std::runtime_error("Exception of type 'ApiException' was thrown.") {}
  ApiExceptionBase(int errorCode, const std::string& message) : std::runtime_error(message), ErrorCode(errorCode) {}
  ApiExceptionBase(int errorCode, const std::string& message, std::optional<std::string> errorContent,
                   std::optional<TextMultimap> headers, std::exception_ptr inner = nullptr)
      : std::runtime_error(message),
        ErrorCode(errorCode),
        errorContent_(std::move(errorContent)),
        headers_(std::move(headers)),
        inner_(std::move(inner)) {}

  int ErrorCode = 0;
  const std::optional<std::string>& ErrorContent() const { return errorContent_; }
  const std::optional<TextMultimap>& Headers() const { return headers_; }
  std::exception_ptr InnerException() const { return inner_; }

 private:
  std::optional<std::string> errorContent_;
  std::optional<TextMultimap> headers_;
  std::exception_ptr inner_;
};

template <class Client>
class ApiException : public ApiExceptionBase {
 public:
  using ApiExceptionBase::ApiExceptionBase;
};

}  // namespace api
