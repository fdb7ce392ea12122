#pragma once
// Two client traits over the shared runtime, one per generator variant, for runtime tests.
#include <string>
#include <utility>

#include "api/ClientTraits.h"

namespace apitest {

// A server of the client's list, described by its address alone.
inline api::ServerDescription Server(std::string url) {
  api::ServerDescription s;
  s.Url = std::move(url);
  return s;
}

struct NewerClient {
  static const api::ClientDefaults& Defaults() {
    static const api::ClientDefaults d{"Test.NewerApi", "2.0.0", api::Variant::Newer, "https://newer.backend.invalid",
                                       {Server("https://newer.backend.invalid")}};
    return d;
  }
};

struct OlderClient {
  static const api::ClientDefaults& Defaults() {
    static const api::ClientDefaults d{"Test.OlderApi", "3.0.0", api::Variant::Older, "https://older.backend.invalid",
                                       {Server("https://older.backend.invalid"),
                                        Server("https://older.backend.invalid")}};
    return d;
  }
};

}  // namespace apitest
