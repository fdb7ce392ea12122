/*
 * Takes the save store's pass phrase from the environment or, when the variable is not set, from a
 * JSON asset. Either value goes through ValidatePassPhrase before it is returned, along with a
 * source text for the error message. Nothing is cached, so a call reads its source afresh.
 */
#include "game/core/save/SaveStoreSettings.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/io/Assets.h"
#include "game/core/save/SaveStoreError.h"

namespace game {

namespace {

std::string FromSettingsFile() {
    const std::string path(SaveStoreSettings::SettingsPath);
    std::optional<std::string> text = engine::Assets::ReadText(path);
    if (!text) throw SaveStoreError("save store settings: asset \"" + path + "\" not found");
    // Exceptions are switched off, so malformed text comes back as a discarded value and is
    // reported as SaveStoreError below.
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (settings.is_discarded() || !settings.is_object())
        throw SaveStoreError("save store settings: asset \"" + path + "\" is not a JSON object");
    auto member = settings.find(std::string(SaveStoreSettings::PassPhraseMember));
    if (member == settings.end() || !member->is_string())
        throw SaveStoreError("save store settings: asset \"" + path + "\" has no text member \"" +
                             std::string(SaveStoreSettings::PassPhraseMember) + "\"");
    std::string passPhrase = member->get<std::string>();
    SaveStoreSettings::ValidatePassPhrase(passPhrase, "asset \"" + path + "\"");
    return passPhrase;
}

}  // namespace

std::string SaveStoreSettings::PassPhrase() {
    // A variable set to empty text is not null: it fails validation with "got 0 bytes" and the
    // file is not tried.
    if (const char* fromEnv = std::getenv(std::string(PassPhraseVariable).c_str())) {
        ValidatePassPhrase(fromEnv, "environment variable " + std::string(PassPhraseVariable));
        return fromEnv;
    }
    return FromSettingsFile();
}

void SaveStoreSettings::ValidatePassPhrase(std::string_view passPhrase, std::string_view source) {
    std::string where(source);
    // The length is in bytes: 18 ASCII letters followed by a UTF-8 "é" make 20, pass here and are
    // refused by the loop at 19.
    if (passPhrase.size() != PassPhraseLength)
        throw SaveStoreError("save store pass phrase from " + where + " must be " +
                             std::to_string(PassPhraseLength) + " printable ASCII characters, got " +
                             std::to_string(passPhrase.size()) + " bytes");
    for (size_t i = 0; i < passPhrase.size(); ++i) {
        auto c = static_cast<unsigned char>(passPhrase[i]);
        if (c < 0x20 || c > 0x7E)
            throw SaveStoreError("save store pass phrase from " + where +
                                 " must be printable ASCII; character " + std::to_string(i + 1) + " is not");
    }
}

}  // namespace game
