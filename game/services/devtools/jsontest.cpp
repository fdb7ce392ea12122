/*
 * Runs three separate jobs over flat tables of string keys and texts, all loaded through
 * ReadTable. The maps are shared scratch space that each job refills before use, so their names do
 * not always tell the language held. Results go to the log, to the keys field or to a file.
 */
#include "game/services/devtools/jsontest.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Log.h"
#include "game/core/localization/Strings.h"

namespace game {

void jsontest::Describe(engine::TypeBuilder<jsontest>& t) {
    t.Field("keys", &jsontest::keys)
        .Field("missingOutputPath", &jsontest::missingOutputPath)
        .Method("ExJs", &jsontest::ExJs)
        .Method("matchvalues", &jsontest::matchvalues)
        .Method("findMssng", &jsontest::findMssng);
}
ENGINE_REGISTER_COMPONENT(jsontest);

std::optional<std::string> jsontest::LoadResourceTextFile(std::string_view path) { return Strings::LoadResourceTextFile(path); }

// A missing or broken table reads as empty, with the reason in the log.
jsontest::Map jsontest::ReadTable(std::string_view path) {
    Map table;
    const std::optional<std::string> text = LoadResourceTextFile(path);
    if (!text) {
        engine::Log::Warning("jsontest: no resource " + std::string(path));
        return table;
    }
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so takes the same path as a wrong top-level type.
    const nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        engine::Log::Warning("jsontest: " + std::string(path) + " is not a JSON object");
        return table;
    }
    for (const auto& [key, value] : parsed.items())
        if (value.is_string()) table[key] = value.get<std::string>();
    return table;
}

void jsontest::ExJs() {
    json = ReadTable("Localization/strings_ro.json");
    keys.clear();
    for (const auto& [key, value] : json) keys += "\n" + value;
    engine::Log::Info(keys);
}

void jsontest::matchvalues() {
    en = ReadTable("Localization/strings_en.json");
    en_ro = ReadTable("Localization/en-ro.json");
    ro.clear();
    // The English text itself is the lookup key and must match exactly; a text absent from the
    // word list leaves its key out of the result.
    for (const auto& [key, english] : en)
        if (auto it = en_ro.find(english); it != en_ro.end()) ro[key] = it->second;
    keys = nlohmann::json(ro).dump(2);
}

void jsontest::findMssng() {
    en = ReadTable("Localization/strings_tr.json");
    ro = ReadTable("Localization/strings_ro.json");
    // Existing texts are kept, since try_emplace adds only absent keys. If the Romanian table
    // cannot be read, every Turkish key gets the placeholder.
    for (const auto& [key, turkish] : en) ro.try_emplace(key, "____");
    std::ofstream out(missingOutputPath);
    out << nlohmann::json(ro).dump(2);
    if (!out) engine::Log::Warning("jsontest: could not write " + missingOutputPath);
}

}  // namespace game
