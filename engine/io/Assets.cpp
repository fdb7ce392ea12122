/*
 * Finds and reads files below one root folder. Each lookup passes through Resolve, which checks
 * the text of the relative path before joining it to the root; Exists and ReadText build on that.
 * The root is worked out anew at each call, so SetRoot takes effect from the next lookup, and a
 * mutex guards the root that was set.
 */
#include "engine/io/Assets.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct AssetsState {
    std::mutex mutex;
    std::filesystem::path root;
};

AssetsState& assetsState() {
    static AssetsState s;
    return s;
}

const std::filesystem::path& BuiltInRoot() {
#ifdef PUZZLE_SOURCE_DIR
    static const std::filesystem::path built = std::filesystem::path(PUZZLE_SOURCE_DIR) / "assets";
#else
    static const std::filesystem::path built = std::filesystem::path(".") / "assets";
#endif
    return built;
}

const char* EnvironmentRoot() {
    const char* env = std::getenv("PUZZLE_ASSETS");
    return env && *env ? env : nullptr;
}

// Why a relative asset path is refused, or nullptr when it is fine. Backslashes count as
// separators too, so a path written on another system cannot slip a ".." through.
const char* Refusal(std::string_view path) {
    // Answers a reason for the log. "a/../b" and "a\..\b" are refused, while "a..b" passes,
    // because only a whole segment equal to ".." counts.
    if (path.empty()) return "empty path";
    if (path.find('\0') != std::string_view::npos) return "NUL character";
    if (std::filesystem::path(path).has_root_path() || path.front() == '/' || path.front() == '\\')
        return "absolute path";
    size_t start = 0;
    // The last segment ends at path.size(), which puts start one past it and ends the loop.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return "'..' segment";
        start = end + 1;
    }
    return nullptr;
}

// A refused path may hold control characters; keep them out of the log.
std::string Printable(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return out;
}

}  // namespace

std::string Assets::RootText() {
    {
        auto& s = assetsState();
        std::lock_guard lock(s.mutex);
        // Copied while the lock is held; an empty root means none was set and falls through to the
        // environment.
        if (!s.root.empty()) return s.root.native();
    }
    if (const char* env = EnvironmentRoot()) return env;
    return BuiltInRoot().native();
}

std::filesystem::path Assets::Root() { return RootText(); }

void Assets::SetRoot(std::filesystem::path root) {
    auto& s = assetsState();
    std::lock_guard lock(s.mutex);
    s.root = std::move(root);
}

std::optional<std::filesystem::path> Assets::Resolve(std::string_view relativePath) {
    if (const char* why = Refusal(relativePath)) {
        Log::ErrorF("Assets: refused path '{}' ({}): asset paths stay below the assets folder", Printable(relativePath),
                    why);
        return std::nullopt;
    }
    return Root() / std::filesystem::path(relativePath);
}

bool Assets::Exists(std::string_view relativePath) {
    auto path = Resolve(relativePath);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> Assets::ReadText(std::string_view relativePath) {
    auto path = Resolve(relativePath);
    std::error_code ec;
    // A missing file is an ordinary answer and is not logged here.
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    std::string text;
    char buffer[16384];
    // A short last read fails the stream yet still delivers bytes, hence gcount(): 20000 bytes
    // come as 16384 and then 3616.
    while (in && (in.read(buffer, sizeof buffer) || in.gcount() > 0))
        text.append(buffer, static_cast<size_t>(in.gcount()));
    // Reaching the end also sets the fail bit, so only bad() or a file that never opened counts as
    // an error.
    if (!in.is_open() || in.bad()) {
        Log::ErrorF("Assets: cannot read '{}'", path->string());
        return std::nullopt;
    }
    return text;
}

}  // namespace engine
