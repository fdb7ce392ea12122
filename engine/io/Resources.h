#pragma once
// Text assets below <assets root>/Resources, looked up by path without ending:
// "<path>.json", then "<path>.txt", then "<path>" itself. Tests can override a path's text.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path);

    // Served in place of the files for exactly this path until cleared.
    static void Override(std::string path, std::string text);
    static void ClearOverrides();
};

}  // namespace engine
