#pragma once
// The game's silent debug log: reports of small problems go here and nowhere else.
#include <string_view>

namespace engine {
class Object;
}

namespace game {

class MFDDebug {
public:
    static void Log(std::string_view) {}
    static void Log(std::string_view, const engine::Object*) {}
    static void LogWarning(std::string_view) {}
    static void LogWarning(std::string_view, const engine::Object*) {}
    static void LogError(std::string_view) {}
    static void LogError(std::string_view, const engine::Object*) {}
    template <class... A>
    static void LogFormat(std::string_view, const A&...) {}
    template <class... A>
    static void LogWarningFormat(std::string_view, const A&...) {}
    template <class... A>
    static void LogWarningFormat(const engine::Object*, std::string_view, const A&...) {}
};

}  // namespace game
