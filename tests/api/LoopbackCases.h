#pragma once
// Table-driven checks of client operations over the loopback back end: the request each sends,
// and the ApiException each raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "api/ApiException.h"
#include "loopback/LoopbackBackend.h"

namespace apitest {

inline const std::vector<std::string> kGameCredentials = {"Authorization", "X-GAME-ID"};

struct RequestCase {
  const char* name;
  std::function<void()> call;  // calls the operation and checks its answer
  const char* method;
  std::function<std::string()> target;  // path and query as sent; computed after the call
  std::string body;                     // "*": not compared
  std::vector<std::string> credentials = kGameCredentials;  // which of these two headers go out
};

inline std::function<std::string()> At(std::string target) {
  return [target] { return target; };
}

inline void ExpectRequests(const loopback::LoopbackBackend& server, const std::vector<RequestCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.call();
    const auto sent = server.LastRequest();
    EXPECT_EQ(sent.Method, c.method);
    EXPECT_EQ(sent.Target, c.target());
    if (c.body != "*") {
      EXPECT_EQ(sent.Body, c.body);
      EXPECT_EQ(sent.Header("Content-Type").has_value(), !c.body.empty());
    }
    EXPECT_EQ(sent.Header("Accept"), "application/json");
    std::vector<std::string> credentials;
    for (const char* name : {"Authorization", "X-GAME-ID"})
      if (sent.Header(name)) credentials.push_back(name);
    auto expected = c.credentials;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(credentials, expected);
  }
}

struct ErrorCase {
  const char* name;
  std::function<void()> call;
  int code;
  std::string message;  // the whole message, or its start for answers of the back end
  bool sent;            // whether the request went out
};

inline void ExpectErrors(const loopback::LoopbackBackend& server, const std::vector<ErrorCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = server.RequestCount();
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const api::ApiExceptionBase& e) {
      EXPECT_EQ(e.ErrorCode, c.code);
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
    EXPECT_EQ(server.RequestCount(), before + (c.sent ? 1 : 0));
  }
}

}  // namespace apitest
