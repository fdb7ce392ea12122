#pragma once
// Where the save store's pass phrase comes from. It is a setting, not code: records can only
// be read with the pass phrase that wrote them, so the value must stay as long as they exist.
#include <string>
#include <string_view>

namespace game {

class SaveStoreSettings {
public:
    // Read through engine::Assets (relative to the assets root), member "passPhrase".
    static constexpr std::string_view SettingsPath = "config/save_store.json";
    static constexpr std::string_view PassPhraseMember = "passPhrase";
    // When set, replaces the file's value (for builds that inject it).
    static constexpr std::string_view PassPhraseVariable = "PUZZLE_SAVE_PASSPHRASE";
    static constexpr size_t PassPhraseLength = 20;

    // The configured pass phrase, validated. Throws SaveStoreError naming the source when it
    // is missing or malformed; the message never contains the pass phrase itself.
    static std::string PassPhrase();
    // 20 printable ASCII characters (0x20..0x7E); throws SaveStoreError otherwise.
    static void ValidatePassPhrase(std::string_view passPhrase, std::string_view source);
};

}  // namespace game
