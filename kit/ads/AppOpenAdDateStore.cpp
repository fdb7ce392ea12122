/*
 * Keeps one instant in a single preference entry. A read tries the binary form first and falls
 * back to the older local-time text, which it converts to UTC and saves through the same setter
 * that callers use.
 */
#include "kit/ads/AppOpenAdDateStore.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/io/PlayerPrefs.h"
#include "kit/ads/AppOpenAdAdapter.h"

namespace kit {

std::optional<engine::DateTime> AppOpenAdDateStore::LastShownUtc() {
    const std::string key = AppOpenAdAdapter::LAST_SHOWN_DATE_KEY;
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    const std::string text = engine::PlayerPrefs::GetString(key);
    if (auto stored = engine::DateTime::TryParseBinary(text)) return stored->ToUniversalTime();
    auto legacy = ParseLegacyLocalText(text);
    // After this write the next read succeeds on the binary path.
    if (legacy) SetLastShownUtc(*legacy);
    return legacy;
}

void AppOpenAdDateStore::SetLastShownUtc(engine::DateTime utc) {
    utc = utc.ToUniversalTime();
    utc.kind = engine::DateTimeKind::Utc;
    engine::PlayerPrefs::SetString(AppOpenAdAdapter::LAST_SHOWN_DATE_KEY, utc.ToBinaryString());
}

std::optional<engine::DateTime> AppOpenAdDateStore::ParseLegacyLocalText(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n stores the characters consumed and is not counted among the 6 fields. "03/05/2024
    // 10:20:30" gives used = 19, its full length; any trailing text makes the two differ and is
    // refused.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second, &used) != 6 ||
        used != static_cast<int>(text.size()))
        return std::nullopt;
    try {
        return engine::DateTime::FromParts(year, month, day, hour, minute, second, engine::DateTimeKind::Local)
            .ToUniversalTime();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace kit
