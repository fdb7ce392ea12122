#pragma once
// A request that got no answer at all (no connection, a reset, an answer cut short): the device is
// offline or the back end away, which the game plays on through, so it is logged as a warning
// rather than as an error.
#include <exception>

#include "api/Errors.h"

namespace kit {

inline bool Unanswered(const std::exception& e) { return dynamic_cast<const api::TransportError*>(&e) != nullptr; }

}  // namespace kit
