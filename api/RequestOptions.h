#pragma once
// The parameters of one request, filled by an API operation and read by the pipeline.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/Cookie.h"
#include "api/FileParameter.h"
#include "api/Json.h"
#include "api/Multimap.h"

namespace api {

// The request body before writing: a file sent as its raw stream, or a value that writes its JSON.
struct RequestData {
  std::optional<FileParameter> File;
  std::function<std::string()> WriteJson;
};

struct RequestOptions {
  OrderedMap<std::string> PathParameters;
  TextMultimap QueryParameters;
  TextMultimap HeaderParameters;
  OrderedMap<std::string> FormParameters;
  Multimap<std::string, FileParameter> FileParameters;
  std::vector<Cookie> Cookies;
  std::optional<RequestData> Data;
};

}  // namespace api
