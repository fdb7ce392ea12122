#pragma once
// A request that got no answer at all (no connection, a reset, an answer cut short): the device is
// offline or the back end away. Its failure is logged at the level its service logs failures at,
// and noted here first, so that a run can tell a back end it could not reach apart from a fault.
// Thread-safe.
#include <exception>
#include <string>
#include <string_view>

#include "api/Errors.h"

namespace kit {

inline bool Unanswered(const std::exception& e) { return dynamic_cast<const api::TransportError*>(&e) != nullptr; }

class UnansweredRequests {
public:
    // The message of an error line about to be logged for such a request.
    static void Note(std::string message);
    // True, once, when `logged` is (or holds) a noted message: that line is taken off the notes.
    static bool Take(std::string_view logged);
    static void Reset();
};

}  // namespace kit
