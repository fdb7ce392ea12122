/*
 * Keeps preferences in an ordered map whose transparent comparison finds a string_view key without
 * building a string.
 */
#include "engine/io/MemoryPreferenceStore.h"

namespace engine {

std::optional<PrefValue> MemoryPreferenceStore::Get(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferenceStore::Set(std::string_view key, PrefValue value) {
    // Replaces the kind along with the value: a key that held an integer can hold text afterwards.
    entries_.insert_or_assign(std::string(key), std::move(value));
}

bool MemoryPreferenceStore::Has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void MemoryPreferenceStore::Delete(std::string_view key) {
    if (auto it = entries_.find(key); it != entries_.end()) entries_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() { entries_.clear(); }

}  // namespace engine
