// The save record transform against vectors made by python3 and the openssl command line
// (tests/fixtures/save/make_vectors.sh).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/save/Base64.h"
#include "game/core/save/Crypto.h"
#include "game/core/save/GZip.h"
#include "game/core/save/SaveStoreError.h"
#include "game/core/save/SecurePreferenceStore.h"
#include "game/core/save/SerializationExtensions.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace game::testing {
namespace {

// Writes the high half of each byte first, in lower case, to match the fixture's form: the byte
// 0xa3 becomes "a3".
std::string Hex(const Crypto::Key& key) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : key) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The stored text with its cipher text one byte shorter.
std::string CutCipherText(const std::string& stored) {
    // The cut is made on the decoded bytes and the result encoded again, so the text stays valid
    // Base64 and it is the cipher stage that must refuse it. The stored text must decode to at
    // least one byte, as pop_back needs one.
    std::string cipher = Base64::Decode(stored);
    cipher.pop_back();
    return Base64::Encode(cipher);
}

using SaveTransform = SaveStoreFixture;

// The last case reaches both special characters: the bits of fb ff 00 split into 62, 63, 60 and 0,
// which give "+/8A". Its length is passed because the zero byte would otherwise end the string.
TEST(SaveBase64, EncodesAndDecodesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\xfb\xff\x00", 3), "+/8A"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
}

// The cases cover a length that is no multiple of four, a foreign character, too much padding,
// padding before the end or inside a group, and white space, which is refused rather than skipped.
TEST(SaveBase64, RefusesMalformedText) {
    for (const char* text : {"Zg=", "Zm9v!A==", "Z===", "====", "Zg==Zg==", "Zm 9v", "Zm9v\n", "Z=g="})
        EXPECT_THROW(Base64::Decode(text), SaveStoreError) << text;
}

TEST_F(SaveTransform, KeyOfTheConfiguredPassPhraseMatchesOpenSsl) {
    EXPECT_EQ(Hex(Crypto::KeyArray()), ReadSaveFixture("key_md5.hex"));
}

// The key in the store is the serialized name itself, so compression and encryption must give the
// same text every time. If any stage changed its output, records already stored would no longer be
// found under their key.
TEST_F(SaveTransform, PreferenceKeyOfPlayerDataSafeIsFixed) {
    const std::string expected = ReadSaveFixture("playerDataSafe.key.txt");
    EXPECT_EQ(SerializationExtensions::Serialize("playerDataSafe"), expected);
    EXPECT_EQ(SecurePreferenceStore::PreferenceKey("playerDataSafe"), expected);
    Crypto::ResetKey();  // a new run reads the setting again
    EXPECT_EQ(SecurePreferenceStore::PreferenceKey("playerDataSafe"), expected);
    EXPECT_EQ(SerializationExtensions::Serialize("playerDataSafe"), expected);
}

// Comparing the compressed text as well as the round trip pins the compressor's exact output, on
// which the derived preference keys depend.
TEST_F(SaveTransform, GzipStageMatchesPython) {
    const std::string json = ReadSaveFixture("record.json");
    EXPECT_EQ(GZip::CompressData(json), ReadSaveFixture("record.gzip.b64"));
    EXPECT_EQ(GZip::DecompressData(ReadSaveFixture("record.gzip.b64")), json);
}

// A header that varied, for instance with a time stamp, would change the stored text of equal
// input. The length 10 is passed since the header contains zero bytes.
TEST_F(SaveTransform, GzipHeaderIsFixed) {
    const std::string header("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    for (const std::string& input : {std::string("x"), std::string("\"playerDataSafe\""), std::string(100000, 'a')}) {
        std::string gz = GZip::Compress(input);
        EXPECT_EQ(gz.substr(0, 10), header);
        EXPECT_EQ(GZip::Decompress(gz), input);
    }
    // The calls that work on Base64 text answer empty input with no value, whereas GZip::Compress
    // still makes a member of an empty string, as the next test shows.
    EXPECT_EQ(GZip::CompressData(""), std::nullopt);
    EXPECT_EQ(GZip::DecompressData(""), std::nullopt);
}

// The first output buffer is sized from the member's trailer: texts that compress very well
// or not at all, and the empty text, come back whole.
TEST_F(SaveTransform, GzipGivesBackTextsOfEveryRatio) {
    std::string mixed;
    // A fixed generator gives the same hard-to-compress bytes in every run. The unsigned product
    // wraps around by definition, and the top byte of each number is taken.
    for (uint32_t n = 1; mixed.size() < 100000; n = n * 1103515245u + 12345u) mixed += static_cast<char>(n >> 24);
    for (const std::string& text : {std::string(), std::string("{}"), std::string(3 << 20, 'a'), mixed})
        EXPECT_EQ(GZip::Decompress(GZip::Compress(text)), text) << text.size();
}

TEST_F(SaveTransform, GzipRefusesDamagedData) {
    const std::string gz = GZip::Compress("{\"coins\":50,\"gems\":0}");
    std::string badCrc = gz;
    // A gzip member ends with four bytes of CRC and four of length, so size - 6 lies within the
    // CRC. Flipping one bit there leaves the stream and the length right, and only the checksum
    // can tell.
    badCrc[gz.size() - 6] ^= 0x01;
    const std::vector<std::string> cases = {
        gz.substr(0, gz.size() - 1),   // truncated trailer
        gz.substr(0, 12),              // truncated stream
        gz + "x",                      // data after the member
        badCrc,                        // CRC mismatch
        std::string("\x78\x9c", 2) + gz.substr(10),  // zlib wrapper, not gzip
        "plain text",
    };
    for (const std::string& bytes : cases) EXPECT_THROW(GZip::Decompress(bytes), SaveStoreError);
}

// Encryption is expected to be repeatable: the same inner text gives the same stored text, so it
// can be compared with a fixture directly.
TEST_F(SaveTransform, CipherStageMatchesOpenSsl) {
    const std::string inner = ReadSaveFixture("record.gzip.b64");
    const std::string stored = ReadSaveFixture("record.stored.txt");
    EXPECT_EQ(Crypto::Encrypt(inner), stored);
    EXPECT_EQ(Crypto::Decrypt(stored), inner);
}

// Comparing the JSON as text fixes the order and form of the members too, not only their values.
// The false argument leaves out compression and encryption, so those two calls work on the plain
// JSON.
TEST_F(SaveTransform, WholeRecordMatchesTheFixtureBothWays) {
    const std::string json = ReadSaveFixture("record.json");
    const std::string stored = ReadSaveFixture("record.stored.txt");
    PlayerData record = SerializationExtensions::Deserialize<PlayerData>(stored);
    EXPECT_EQ(record.ToJson(), json);
    EXPECT_EQ(SerializationExtensions::Serialize(record), stored);
    EXPECT_EQ(SerializationHelper<PlayerData>::Serialize(record, false), json);
    EXPECT_EQ(SerializationHelper<PlayerData>::Deserialize(json, false), record);
}

// The cases fail at different stages, yet all must surface as SaveStoreError. For example, "not
// gzip base64" deciphers well and then fails as Base64 because of its spaces, while "[1,2]" passes
// every stage up to the record itself.
TEST_F(SaveTransform, DamagedOrForeignCipherTextIsAnError) {
    const std::string stored = ReadSaveFixture("record.stored.txt");
    const std::vector<std::string> cases = {
        CutCipherText(stored),             // cipher text one byte short
        stored.substr(0, stored.size() - 1),  // Base64 text one character short
        Crypto::Encrypt("not gzip base64"),   // deciphers, but is no compressed record
        Crypto::Encrypt(*GZip::CompressData("[1,2]")),  // a record that is not an object
    };
    const std::string inner = ReadSaveFixture("record.gzip.b64");
    // Trying Decrypt alone shows that the shortened cipher text is refused by the cipher already,
    // not by a later stage.
    EXPECT_THROW(Crypto::Decrypt(CutCipherText(stored)), SaveStoreError);
    for (const std::string& data : cases) {
        EXPECT_THROW(SerializationExtensions::Deserialize<PlayerData>(data), SaveStoreError);
        EXPECT_EQ(Crypto::Decrypt(stored), inner) << "a failed read leaves nothing for the next";
    }
    Crypto::UsePassPhrase("another pass phrase!");
    EXPECT_THROW(SerializationExtensions::Deserialize<PlayerData>(stored), SaveStoreError);
    // Back on the configured pass phrase, both directions must work as before, so neither the
    // failed reads nor the other key leave a trace.
    Crypto::ResetKey();
    EXPECT_EQ(Crypto::Decrypt(stored), inner);
    EXPECT_EQ(Crypto::Encrypt(inner), stored);
}

// A read has three outcomes here: the stored record, the caller's fallback for a key that was
// never written, and no value for a key that holds empty text.
TEST_F(SaveTransform, StoreKeepsRecordsUnderTheDerivedKey) {
    PlayerData record = PlayerData::FromJson(ReadSaveFixture("record.json"));
    SecurePreferenceStore::SetToPreferences(record, "playerDataSafe");
    EXPECT_EQ(engine::PlayerPrefs::GetString(ReadSaveFixture("playerDataSafe.key.txt")), ReadSaveFixture("record.stored.txt"));
    EXPECT_EQ(SecurePreferenceStore::GetFromPreferences<PlayerData>("playerDataSafe", PlayerData{}), record);

    PlayerData fallback;
    fallback.SetCoinsForCloudRestore(7);
    EXPECT_EQ(SecurePreferenceStore::GetFromPreferences<PlayerData>("neverWritten", fallback), fallback);
    engine::PlayerPrefs::SetString(SecurePreferenceStore::PreferenceKey("emptyText"), "");
    EXPECT_EQ(SecurePreferenceStore::GetFromPreferences<PlayerData>("emptyText"), std::nullopt);
}

// Saving a value again stores the same text, even into a store that lost it, and a save
// under another pass phrase or of a changed value is encoded afresh.
TEST_F(SaveTransform, SavingAgainStoresWhatAFreshEncodingWould) {
    PlayerData record;
    record.completedLevels.Add(3);
    const std::string key = SecurePreferenceStore::PreferenceKey("again");
    SecurePreferenceStore::SetToPreferences(record, "again");
    const std::string first = engine::PlayerPrefs::GetString(key);
    EXPECT_EQ(first, SerializationExtensions::Serialize(record));
    // With the entry gone, the second save of an equal record must write again; skipping it
    // because the value has not changed would leave the store without the record.
    engine::PlayerPrefs::DeleteKey(key);
    SecurePreferenceStore::SetToPreferences(record, "again");
    EXPECT_EQ(engine::PlayerPrefs::GetString(key), first);

    Crypto::UsePassPhrase("another pass phrase!");
    SecurePreferenceStore::SetToPreferences(record, "again");
    // The name is encrypted with the pass phrase in force, so the key has to be derived again; the
    // earlier one would point at the entry written under the configured pass phrase.
    const std::string otherKey = SecurePreferenceStore::PreferenceKey("again");
    EXPECT_EQ(engine::PlayerPrefs::GetString(otherKey), SerializationExtensions::Serialize(record));
    EXPECT_EQ(SecurePreferenceStore::GetFromPreferences<PlayerData>("again"), record);

    Crypto::ResetKey();
    record.completedLevels.Add(4);
    SecurePreferenceStore::SetToPreferences(record, "again");
    EXPECT_EQ(SecurePreferenceStore::GetFromPreferences<PlayerData>("again"), record);
    // After ResetKey the first key is valid again, and its entry must now hold the changed record;
    // text kept from the earlier save would still equal first.
    EXPECT_NE(engine::PlayerPrefs::GetString(key), first);
}

// FAIL returns from the test instead of throwing, so the catch below does not swallow it. In the
// other direction empty text is no error: compressing it gives no value.
TEST_F(SaveTransform, EmptyDataIsRefusedWithItsMessage) {
    try {
        SerializationExtensions::Deserialize<PlayerData>("");
        FAIL() << "no error";
    } catch (const SaveStoreError& e) {
        EXPECT_STREQ(e.what(), "dataToDeserialize cannot be null or empty!");
    }
    EXPECT_EQ(SerializationHelper<std::string>::CompressAndEncryptData(""), std::nullopt);
}

// The valid example begins with a space and contains a tilde, the two ends of printable ASCII.
// Length is counted in bytes: the tab, accented and delete cases are each 20 bytes long, so it is
// their characters that are refused, while the others have 0, 19 and 21.
TEST_F(SaveTransform, PassPhraseMustBeTwentyPrintableAsciiCharacters) {
    EXPECT_NO_THROW(SaveStoreSettings::ValidatePassPhrase(" ~ valid: 20 chars! ", "test"));
    for (const std::string bad : {"", "nineteen characters", "twenty-one characters",
                                  "tab\there is 20 chars", "caf\xc3\xa9 is twenty byte", "del\x7f here is 20 char"}) {
        EXPECT_THROW(SaveStoreSettings::ValidatePassPhrase(bad, "test"), SaveStoreError) << bad;
        // UsePassPhrase must apply the same check, so a bad phrase cannot become the key by that
        // way either.
        EXPECT_THROW(Crypto::UsePassPhrase(bad), SaveStoreError) << bad;
    }
}

// SetUp has dropped the key, so the first KeyArray call already sees the variable set here.
// Another pass phrase also moves the preference key, which means records saved under the
// configured one are not found.
TEST_F(SaveTransform, EnvironmentOverridesTheSettingAndIsValidated) {
    const std::string variable(SaveStoreSettings::PassPhraseVariable);
    setenv(variable.c_str(), "an injected passcode", 1);
    EXPECT_EQ(Crypto::KeyArray(), Crypto::KeyFor("an injected passcode"));
    EXPECT_NE(SecurePreferenceStore::PreferenceKey("playerDataSafe"), ReadSaveFixture("playerDataSafe.key.txt"));

    setenv(variable.c_str(), "secret-but-short", 1);
    // The key is dropped after the variable changes so that the next KeyArray call derives it from
    // the new value. At 16 characters that value is too short, and the message must name the
    // variable without quoting its content.
    Crypto::ResetKey();
    try {
        Crypto::KeyArray();
        FAIL() << "no error";
    } catch (const SaveStoreError& e) {
        EXPECT_NE(std::string(e.what()).find(variable), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("secret-but-short"), std::string::npos) << "leaks the pass phrase";
    }
}

// An empty folder as the asset root makes the settings file impossible to find. SetUp has removed
// the variable and the key, so KeyArray has to look for that file, and the message must give its
// path. TearDown sets the asset root back.
TEST_F(SaveTransform, MissingSettingsAreAClearError) {
    const auto empty = std::filesystem::temp_directory_path() / "save_store_no_settings";
    std::filesystem::create_directories(empty);
    engine::Assets::SetRoot(empty);
    try {
        Crypto::KeyArray();
        FAIL() << "no error";
    } catch (const SaveStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("config/save_store.json"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace game::testing
