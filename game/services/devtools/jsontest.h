#pragma once
// A developer's tool for the text tables: lists the Romanian texts, builds a Romanian table from
// an English-to-Romanian word list, and fills a table's missing keys from the Turkish one.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class jsontest : public engine::Behaviour {
public:
    using Map = std::map<std::string, std::string>;

    Map json, en, en_ro, ro;
    std::string keys;
    // Where "find missing" writes the filled table.
    std::string missingOutputPath = "strings_ro_filled.json";

    void ExJs();         // "extract json"
    void matchvalues();  // "match values"
    void findMssng();    // "find missing"

    static std::optional<std::string> LoadResourceTextFile(std::string_view path);
    static void Describe(engine::TypeBuilder<jsontest>& t);

private:
    static Map ReadTable(std::string_view path);
};

}  // namespace game
