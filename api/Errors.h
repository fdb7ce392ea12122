#pragma once
// Error kinds of the back-end runtime. They mirror the argument, operation, cancellation and
// transport failures that callers tell apart; ApiException (ApiException.h) is the HTTP one.
#include <exception>
#include <stdexcept>
#include <string>

namespace api {

// A required argument was none. ParamName() is the argument's name, or a record's whole sentence.
class ArgumentNullError : public std::invalid_argument {
 public:
  explicit ArgumentNullError(std::string paramName);
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

class ArgumentError : public std::invalid_argument {
 public:
  ArgumentError(const std::string& message, std::string paramName = {});
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class NotImplementedError : public std::logic_error {
 public:
  NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

class KeyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// The caller's own cancellation.
class OperationCanceledError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
};

// The request's deadline expired: "[METHOD] address was timeout.", with a TimeoutError as Cause().
class TaskCanceledError : public OperationCanceledError {
 public:
  TaskCanceledError(const std::string& message, std::exception_ptr cause)
      : OperationCanceledError(message), cause_(std::move(cause)) {}
  std::exception_ptr Cause() const { return cause_; }

 private:
  std::exception_ptr cause_;
};

class TimeoutError : public std::runtime_error {
 public:
  TimeoutError(const std::string& message, std::exception_ptr cause)
      : std::runtime_error(message), cause_(std::move(cause)) {}
  std::exception_ptr Cause() const { return cause_; }

 private:
  std::exception_ptr cause_;
};

// A failure of the HTTP transport (no connection, refused TLS, reset, truncated answer).
class TransportError : public std::runtime_error {
 public:
  TransportError(const std::string& message, int code) : std::runtime_error(message), code_(code) {}
  int Code() const { return code_; }  // the transport library's error number

 private:
  int code_;
};

// A JSON text that cannot be read as the wanted type.
class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace api
