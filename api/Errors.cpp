#include "api/Errors.h"

namespace api {

ArgumentNullError::ArgumentNullError(std::string paramName)
    : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
      paramName_(std::move(paramName)) {}

ArgumentError::ArgumentError(const std::string& message, std::string paramName)
    : std::invalid_argument(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
      paramName_(std::move(paramName)) {}

}  // namespace api
