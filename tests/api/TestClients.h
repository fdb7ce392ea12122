#pragma once
// Two client traits over the shared runtime, one per generator variant, for runtime tests.
#include "api/ClientTraits.h"

namespace apitest {

struct NewerClient {
  static const api::ClientDefaults& Defaults() {
    static const api::ClientDefaults d{"Test.NewerApi", "2.0.0", api::Variant::Newer, "https://newer.backend.invalid",
                                       {api::ServerDescription{"https://newer.backend.invalid"}}};
    return d;
  }
};

struct OlderClient {
  static const api::ClientDefaults& Defaults() {
    static const api::ClientDefaults d{"Test.OlderApi", "3.0.0", api::Variant::Older, "https://older.backend.invalid",
                                       {api::ServerDescription{"https://older.backend.invalid"},
                                        api::ServerDescription{"https://older.backend.invalid"}}};
    return d;
  }
};

}  // namespace apitest
