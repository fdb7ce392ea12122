/*
 * Checks how booleans and dates are kept as plain preference values, and when a read falls back to
 * the caller's default instead of using or refusing what is stored.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/io/PlayerPrefs.h"
#include "game/core/save/PreferenceHelpers.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace game::testing {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using PreferenceHelpersTest = SaveStoreFixture;

// The default serves absent keys only. Each stored value is read with the opposite default, so a
// read that fell back would fail. A stored 2 reads as false, since only 1 counts as true.
TEST_F(PreferenceHelpersTest, BoolsAreOneOrZero) {
    EXPECT_TRUE(PreferenceHelpers::GetBool("absent", true));
    EXPECT_FALSE(PreferenceHelpers::GetBool("absent", false));
    PreferenceHelpers::SetBool("on", true);
    PreferenceHelpers::SetBool("off", false);
    PlayerPrefs::SetInt("two", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("on"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("off", 7), 0);
    EXPECT_TRUE(PreferenceHelpers::GetBool("on", false));
    EXPECT_FALSE(PreferenceHelpers::GetBool("off", true));
    EXPECT_FALSE(PreferenceHelpers::GetBool("two", true));
}

// The binary value carries the kind along with the time, so Utc has to survive the round trip; it
// is checked on its own.
TEST_F(PreferenceHelpersTest, DatesAreTheirBinaryValueAsDecimalText) {
    const DateTime when = DateTime::FromParts(2024, 2, 29, 13, 45, 10, engine::DateTimeKind::Utc);
    PreferenceHelpers::SetDateTime("sale", when);
    EXPECT_EQ(PlayerPrefs::GetString("sale"), std::to_string(when.ToBinary()));
    const DateTime back = PreferenceHelpers::GetDateTime("sale", DateTime::MinValue());
    EXPECT_EQ(back, when);
    EXPECT_EQ(back.kind, engine::DateTimeKind::Utc);
    EXPECT_EQ(PreferenceHelpers::GetDateTime("absent", DateTime::MaxValue()), DateTime::MaxValue());
}

// A key that exists but cannot be parsed throws instead of giving the default, even for empty
// text. Leading digits are not enough ("12ab"), and twenty nines are past the 64-bit range.
TEST_F(PreferenceHelpersTest, ADateThatIsNotDecimalTextIsAFormatError) {
    for (const char* text : {"", "soon", "12ab", "99999999999999999999"}) {
        PlayerPrefs::SetString("sale", text);
        EXPECT_THROW(PreferenceHelpers::GetDateTime("sale", DateTime::MinValue()), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace game::testing
