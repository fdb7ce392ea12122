#pragma once
// Whether the device has a network to reach the SDKs' servers through: the stand-ins of the SDKs
// that load from the network (the ad networks) fail their loads without one, as the real ones do.
#include "engine/io/Application.h"

namespace platform {

inline bool Connected() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace platform
