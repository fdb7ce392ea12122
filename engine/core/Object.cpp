#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> nextId{1};
}

Object::Object() : id_(nextId++), liveness_(std::make_shared<detail::Liveness>(detail::Liveness{this})) {}

Object::~Object() { liveness_->object = nullptr; }

}  // namespace engine
