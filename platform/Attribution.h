#pragma once
// Stand-in for the attribution SDK: tracked events are recorded, nothing leaves the process.
// Like the real service it counts an event once per transaction id.
#include <string>
#include <vector>

namespace platform {

struct AttributionEvent {
    std::string token;
    std::string transactionId;  // empty: none
    bool operator==(const AttributionEvent&) const = default;
};

class Attribution {
public:
    // Throws std::runtime_error while a failure is set.
    static void TrackEvent(const AttributionEvent& event);

    // Every event the game tracked, in order.
    static const std::vector<AttributionEvent>& Tracked();
    // The events the service counts: a repeated transaction id is not counted again.
    static std::vector<AttributionEvent> Counted();

    // --- test controls ---
    static void SetFailure(std::string message);
    static void ResetForTests();
};

}  // namespace platform
