#pragma once
// The kinds of failure the kit reports in its results.
#include <exception>
#include <stdexcept>
#include <string>

namespace kit {

// An operation not valid in the current state.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A wait that ran out of time.
class TimeoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message of a stored exception ("" for none, "unknown error" for a non-standard one).
inline std::string ExceptionMessage(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace kit
