#include "kit/debug/DebugOptionRegistry.h"

#include <algorithm>

#include "kit/core/ZelvoConfig.h"

namespace kit {
namespace {

std::vector<DebugCategory>& All() {
    static std::vector<DebugCategory> categories;
    return categories;
}

DebugCategory& CategoryNamed(const std::string& name) {
    auto& all = All();
    auto it = std::find_if(all.begin(), all.end(), [&](const DebugCategory& c) { return c.name == name; });
    if (it != all.end()) return *it;
    all.push_back(DebugCategory{name, {}, {}});
    return all.back();
}

DebugCategory* Existing(const std::string& name) {
    auto& all = All();
    auto it = std::find_if(all.begin(), all.end(), [&](const DebugCategory& c) { return c.name == name; });
    return it == all.end() ? nullptr : &*it;
}

template <class T>
T* Named(std::vector<T>& items, const std::string& displayName) {
    auto it = std::find_if(items.begin(), items.end(), [&](const T& t) { return t.displayName == displayName; });
    return it == items.end() ? nullptr : &*it;
}

template <class T>
void Put(std::vector<T>& items, T item) {
    if (T* same = Named(items, item.displayName)) *same = std::move(item);
    else items.push_back(std::move(item));
}

}  // namespace

bool DebugOptionRegistry::CompiledIn() {
#ifdef PUZZLE_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

bool DebugOptionRegistry::Available() { return CompiledIn() && ZelvoConfig::IsDevelopmentBuild(); }

bool DebugOptionRegistry::AddField(const std::string& category, DebugField field) {
    if (!Available() || !field.read) return false;
    Put(CategoryNamed(category).fields, std::move(field));
    return true;
}

bool DebugOptionRegistry::AddButton(const std::string& category, DebugButton button) {
    if (!Available() || !button.press) return false;
    Put(CategoryNamed(category).buttons, std::move(button));
    return true;
}

const std::vector<DebugCategory>& DebugOptionRegistry::Categories() { return All(); }
const DebugCategory* DebugOptionRegistry::Find(const std::string& category) { return Existing(category); }

bool DebugOptionRegistry::HasButton(const std::string& category, const std::string& displayName) {
    DebugCategory* c = Existing(category);
    return c && Named(c->buttons, displayName);
}

bool DebugOptionRegistry::Press(const std::string& category, const std::string& displayName) {
    if (!Available()) return false;
    DebugCategory* c = Existing(category);
    DebugButton* button = c ? Named(c->buttons, displayName) : nullptr;
    if (!button) return false;
    auto press = button->press;  // the press may register anew
    press();
    return true;
}

std::optional<std::string> DebugOptionRegistry::Read(const std::string& category, const std::string& displayName) {
    DebugCategory* c = Existing(category);
    DebugField* field = c ? Named(c->fields, displayName) : nullptr;
    if (!field) return std::nullopt;
    return field->read();
}

bool DebugOptionRegistry::Write(const std::string& category, const std::string& displayName, const std::string& value) {
    if (!Available()) return false;
    DebugCategory* c = Existing(category);
    DebugField* field = c ? Named(c->fields, displayName) : nullptr;
    if (!field || !field->write) return false;
    field->write(value);
    return true;
}

void DebugOptionRegistry::ResetForTests() { All().clear(); }

}  // namespace kit
