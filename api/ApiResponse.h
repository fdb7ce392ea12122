/*
 * Holds one decoded answer and offers it in two ways: typed through ApiResponse<T>, and untyped
 * through IApiResponse for code that does not know T. Status, headers and raw body are fixed at
 * construction, while the error text and cookies are added afterwards through setters. Optional
 * parts that were not supplied stay unset, which differs from being empty.
 */
#pragma once
// The answer of one exchange: status, headers, the answer read as T, the raw body.
#include <any>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "api/Cookie.h"
#include "api/Multimap.h"

namespace api {

// The untyped view that exception factories receive.
class IApiResponse {
 public:
  virtual ~IApiResponse() = default;
  virtual const std::type_info& ResponseType() const = 0;
  // Whoever holds only this view can compare ResponseType() first and then cast the content to
  // that type.
  virtual std::any Content() const = 0;
  virtual int StatusCode() const = 0;
  virtual const std::optional<TextMultimap>& Headers() const = 0;
  virtual const std::optional<std::string>& ErrorText() const = 0;
  virtual void SetErrorText(std::optional<std::string> text) = 0;
  virtual const std::optional<std::vector<Cookie>>& Cookies() const = 0;
  virtual void SetCookies(std::optional<std::vector<Cookie>> cookies) = 0;
  virtual const std::optional<std::string>& RawContent() const = 0;
};

// T must be copyable, because Content() puts a copy into std::any.
template <class T>
class ApiResponse : public IApiResponse {
 public:
  ApiResponse(int statusCode, TextMultimap headers, T data, std::string rawContent)
      : status_(statusCode), headers_(std::move(headers)), data_(std::move(data)), raw_(std::move(rawContent)) {}
  // Leaves RawContent() unset, whereas the constructor above sets it even for an empty body.
  ApiResponse(int statusCode, TextMultimap headers, T data)
      : status_(statusCode), headers_(std::move(headers)), data_(std::move(data)) {}
  // Leaves Headers() unset, so readers must test it before use.
  ApiResponse(int statusCode, T data, std::string rawContent)
      : status_(statusCode), data_(std::move(data)), raw_(std::move(rawContent)) {}
  ApiResponse(int statusCode, T data) : status_(statusCode), data_(std::move(data)) {}

  const std::type_info& ResponseType() const override { return typeid(T); }
  // Changing the returned copy does not change this response; use Data() for that.
  std::any Content() const override { return data_; }
  int StatusCode() const override { return status_; }
  const std::optional<TextMultimap>& Headers() const override { return headers_; }
  const std::optional<std::string>& ErrorText() const override { return errorText_; }
  void SetErrorText(std::optional<std::string> text) override { errorText_ = std::move(text); }
  const std::optional<std::vector<Cookie>>& Cookies() const override { return cookies_; }
  void SetCookies(std::optional<std::vector<Cookie>> cookies) override { cookies_ = std::move(cookies); }
  const std::optional<std::string>& RawContent() const override { return raw_; }

  const T& Data() const { return data_; }
  // The writable form lets a caller move the value out, as ApiBase::RequireAnswer does, and avoid
  // a copy.
  T& Data() { return data_; }

 private:
  int status_;
  std::optional<TextMultimap> headers_;
  T data_;
  std::optional<std::string> raw_;
  // Unset until SetErrorText is called, as the cookies are until SetCookies; no constructor fills
  // either.
  std::optional<std::string> errorText_;
  std::optional<std::vector<Cookie>> cookies_;
};

}  // namespace api
