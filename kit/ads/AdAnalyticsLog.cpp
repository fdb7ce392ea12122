/*
 * Forwards the analytics' log lines to the engine log and turns caught exceptions into one line of
 * text, so that guards elsewhere can report a failure without throwing again.
 */
#include "kit/ads/AdAnalyticsLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"

namespace kit {
namespace {

// The demangler returns a malloc'ed buffer, hence std::free as the deleter. If demangling fails,
// the raw type name is used.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void AdAnalyticsLog::Info(std::string_view message) { engine::Log::Info(message); }

void AdAnalyticsLog::Warning(std::string_view message) { engine::Log::Warning(message); }

// Rethrows the exception to learn its type, so the pointer must not be null. The catch by
// reference keeps the dynamic type: a std::runtime_error("timeout") gives "std::runtime_error:
// timeout".
std::string AdAnalyticsLog::Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return TypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "unknown: unknown error";
    }
}

// Runs inside catch blocks, and building the text can itself throw. The empty catch is needed
// because an exception leaving a noexcept function ends the program.
void AdAnalyticsLog::SafeFail(std::string_view method, std::exception_ptr error) noexcept {
    try {
        Warning("[AdAnalytics] " + std::string(method) + " failed: " + Describe(error));
    } catch (...) {
    }
}

}  // namespace kit
