#pragma once
// When the last start ad opened, kept in the preference store as UTC ticks (the engine's binary
// date text). A value in the older local-time text form ("MM/dd/yyyy HH:mm:ss") is read once,
// converted and written back in the new form.
#include <optional>

#include "engine/time/DateTime.h"

namespace kit {

class AppOpenAdDateStore {
public:
    // The stored instant in UTC; none when nothing readable is stored.
    static std::optional<engine::DateTime> LastShownUtc();
    static void SetLastShownUtc(engine::DateTime utc);

private:
    static std::optional<engine::DateTime> ParseLegacyLocalText(const std::string& text);
};

}  // namespace kit
