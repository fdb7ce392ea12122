/*
 * Owns one JSON tree per Json value and passes reading and writing to the jsontree functions.
 * Copies clone the whole tree, while move construction hands over the pointer and leaves the
 * source without a tree; Dump and the Is tests read that state as null.
 */
#include "api/Json.h"

#include "api/Errors.h"
#include "api/JsonTree.h"

namespace api {

Json::Json() : tree_(std::make_unique<JsonTree>()) {}
Json::Json(const Json& other) : tree_(std::make_unique<JsonTree>(*other.tree_)) {}
Json::Json(Json&& other) noexcept : tree_(std::move(other.tree_)) {}
Json& Json::operator=(const Json& other) {
  if (this != &other) tree_ = std::make_unique<JsonTree>(*other.tree_);
  return *this;
}
Json& Json::operator=(Json&& other) noexcept {
  std::swap(tree_, other.tree_);
  return *this;
}
Json::~Json() = default;
Json::Json(JsonTree tree) : tree_(std::make_unique<JsonTree>(std::move(tree))) {}

Json Json::Parse(const std::string& text) { return Json(jsontree::Parse(text)); }
Json Json::String(const std::string& text) { return Json(JsonTree(text)); }
std::string Json::Dump() const { return tree_ ? jsontree::Dump(*tree_) : "null"; }
bool Json::IsNull() const { return !tree_ || tree_->is_null(); }
bool Json::IsString() const { return tree_ && tree_->is_string(); }
bool Json::IsObject() const { return tree_ && tree_->is_object(); }
std::string Json::AsString() const {
  if (!IsString()) throw JsonReadError("expected a string");
  return tree_->get<std::string>();
}
// Compares the compact texts, so member order and number spelling count: 1.0 and 1.00 differ.
bool operator==(const Json& a, const Json& b) { return a.Dump() == b.Dump(); }

}  // namespace api
