#pragma once
// The US answer of a GPP string: whether the player opted out of the sale or sharing of data
// or of targeted advertising, read from the US national and state sections. Never throws;
// malformed input gives no answer.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kit {

class GppUsPrivacy {
public:
    static constexpr int HeaderType = 3;
    static constexpr int NotApplicable = 0;
    static constexpr int OptedOut = 1;

    // Bit offsets of the opt-out fields in a section's core segment; -1 for none.
    struct Layout {
        int SaleOptOut;
        int SharingOptOut;
        int TargetedAdvertisingOptOut;
        bool operator==(const Layout&) const = default;
    };
    static constexpr Layout UsNational{18, 20, 22};
    static constexpr Layout California{12, 14, -1};
    static constexpr Layout Utah{14, -1, 16};
    static constexpr Layout StateTemplate{12, -1, 14};

    // True when a US section says opted out, false when US sections answered and none did,
    // none otherwise. `gppSectionIds` ("7_8" or "7,8") stands in when the header lists none.
    static std::optional<bool> TryGetOptOut(std::string_view gppString, std::string_view gppSectionIds);

    // --- the decoding steps, open for tests ---
    static std::optional<Layout> LayoutFor(int sectionId);
    // Base64-URL characters to bits, most significant first; "=" ends; anything else: none.
    static std::optional<std::vector<bool>> DecodeBits(std::string_view text);
    // The header's section ids; none for a header that cannot be read.
    static std::optional<std::vector<int>> HeaderSectionIds(std::string_view header);
    static std::optional<std::vector<int>> ParseSectionIdText(std::string_view text);
};

}  // namespace kit
