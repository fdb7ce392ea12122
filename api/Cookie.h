#pragma once
#include <string>

namespace api {

struct Cookie {
  std::string Name;
  std::string Value;
  std::string Domain;  // host the cookie belongs to
  std::string Path = "/";
};

}  // namespace api
