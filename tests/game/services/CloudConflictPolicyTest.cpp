// The decision between the device's progress and the cloud copy, row by row.
#include <gtest/gtest.h>

#include "game/services/CloudConflictPolicy.h"

namespace {

using game::CloudConflictPolicy;
using game::ProgressSnapshot;
using D = CloudConflictPolicy::Decision;

ProgressSnapshot Fresh() { return ProgressSnapshot::CreateFresh(); }
// The default save time equals the marker used in the table, so a cloud copy built without its own
// time would count as the one last synced. Rows that need a cloud copy changed elsewhere pass
// another text, such as "other".
ProgressSnapshot Played(int reached, const char* savedAt = "2026-01-01T00:00:00.0000000Z") {
    ProgressSnapshot s = ProgressSnapshot::CreateFresh();
    s.reachedLevel = reached;
    s.savedAtUtc = savedAt;
    return s;
}

TEST(CloudConflictPolicyTest, DecidesByTheTableOfItsRows) {
    const std::string marker = "2026-01-01T00:00:00.0000000Z";
    // One row of input and its expected decision. An empty cloud means no copy exists, which
    // differs from a fresh copy without progress. syncedAt is the save time of the copy last
    // synced, and no value means this device has never synced.
    struct Case {
        const char* what;
        std::optional<ProgressSnapshot> local, cloud;
        bool sameUser;
        std::optional<std::string> syncedAt;
        bool localChanged;
        D want;
    };
    // Neighbouring rows often differ in one input to show what tips the decision. With the device
    // at 5 and a cloud copy at 4 saved at another time, localChanged true asks the player and
    // false restores the cloud. With equal progress and no marker, the same user needs nothing,
    // while another user gets the cloud copy.
    const Case cases[] = {
        {"synced: cloud fresh", Played(5), Fresh(), true, marker, true, D::Nothing},
        {"synced: cloud is the copy last synced, local changes wait for the upload", Played(5), Played(3, marker.c_str()), true, marker, true, D::Nothing},
        {"synced: cloud changed elsewhere, same progress", Played(4), Played(4, "other"), true, marker, true, D::Nothing},
        {"synced: both changed", Played(5), Played(4, "other"), true, marker, true, D::AskPlayer},
        {"synced: only the cloud changed", Played(5), Played(4, "other"), true, marker, false, D::RestoreCloud},
        {"first sync: cloud fresh", Played(5), Fresh(), true, std::nullopt, false, D::UploadLocal},
        {"first sync: no cloud copy", Played(5), std::nullopt, true, std::nullopt, false, D::UploadLocal},
        {"other user: both fresh", Fresh(), Fresh(), false, std::nullopt, false, D::RestoreCloud},
        {"other user: fresh cloud, device with progress", Played(5), Fresh(), false, std::nullopt, false, D::AskPlayer},
        {"first sync: fresh device", Fresh(), Played(6), true, std::nullopt, true, D::RestoreCloud},
        {"first sync: equal progress", Played(6, "a"), Played(6, "b"), true, std::nullopt, false, D::Nothing},
        {"other user: equal progress", Played(6, "a"), Played(6, "b"), false, std::nullopt, false, D::RestoreCloud},
        {"first sync: both have progress", Played(5), Played(6), true, std::nullopt, false, D::AskPlayer},
        {"empty marker counts as none", Played(5), Played(6), true, std::string(), true, D::AskPlayer},
    };
    // EXPECT_EQ lets the remaining rows run after a failure, and the row's text names the one that
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(CloudConflictPolicy::Decide(c.local, c.cloud, c.sameUser, c.syncedAt, c.localChanged), c.want) << c.what;
}

}  // namespace
