#pragma once
#include <string>
#include <vector>

namespace api {

// One bound that a record's member breaks.
struct ValidationResult {
  std::string ErrorMessage;
  std::vector<std::string> MemberNames;
};

}  // namespace api
