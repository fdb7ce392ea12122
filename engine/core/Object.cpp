/*
 * Gives each object a unique id and a shared liveness record, and words the error for access after
 * destruction. The record can outlive the object, since references share its ownership.
 */
#include "engine/core/Object.h"

#include <atomic>
#include <cstdlib>

#include <cxxabi.h>

namespace engine {
namespace {
std::atomic<int> nextId{1};
}

Object::Object() : id_(nextId++), liveness_(std::make_shared<detail::Liveness>(detail::Liveness{this, {}, nullptr})) {}

// References see the null here and stop using their own raw pointer.
Object::~Object() { liveness_->object = nullptr; }

namespace detail {

std::string MissingMessage(const Liveness& life) {
    if (!life.type) return "The object of type referenced here has been destroyed but is still being accessed";
    int status = 0;
    char* full = abi::__cxa_demangle(life.type->name(), nullptr, nullptr, &status);
    std::string type = status == 0 && full ? full : life.type->name();
    std::free(full);
    // Drops the namespaces: "engine::GameObject" becomes "GameObject", which the comparison below
    // relies on.
    if (auto colon = type.rfind("::"); colon != std::string::npos) type.erase(0, colon + 2);
    std::string what = type == "GameObject" ? "The GameObject \"" + life.name + "\""
                                            : "The " + type + " of \"" + life.name + "\"";
    return what + " has been destroyed but is still being accessed";
}

}  // namespace detail

}  // namespace engine
