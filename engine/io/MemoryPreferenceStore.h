#pragma once
// Preferences held in memory only: the default store and the one tests use.
#include <map>

#include "engine/io/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore : public PreferenceStore {
public:
    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}

    const std::map<std::string, PrefValue, std::less<>>& Entries() const { return entries_; }

private:
    std::map<std::string, PrefValue, std::less<>> entries_;
};

}  // namespace engine
