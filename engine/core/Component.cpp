/*
 * Reads a component's name and tag from its GameObject, and gives empty text while it has none.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Handed out by reference, so it has to outlive the calls.
const std::string kEmpty;
}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : kEmpty; }
const std::string& Component::tag() const { return gameObject_ ? gameObject_->tag() : kEmpty; }
bool Component::CompareTag(std::string_view t) const { return tag() == t; }
const std::string& Component::typeName() const { return typeName_ ? *typeName_ : kEmpty; }

}  // namespace engine
