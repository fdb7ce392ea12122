#pragma once
// The engine's log: info, warning, error and exception lines, a global switch for the
// engine's own output, a callback that may be called from any thread, and capture for tests.
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& error, std::string_view context = {});
    static void Exception(std::exception_ptr error, std::string_view context = {});

    template <class... A> static void InfoF(fmt::format_string<A...> f, A&&... a) { Info(fmt::format(f, std::forward<A>(a)...)); }
    template <class... A> static void WarningF(fmt::format_string<A...> f, A&&... a) { Warning(fmt::format(f, std::forward<A>(a)...)); }
    template <class... A> static void ErrorF(fmt::format_string<A...> f, A&&... a) { Error(fmt::format(f, std::forward<A>(a)...)); }

    // The engine's own output of info lines on stderr; the game's loader switches it off.
    // Warnings, errors and exceptions reach stderr whatever this says. Listeners and captures
    // receive every line.
    static void SetOutputEnabled(bool enabled);
    static bool OutputEnabled();
    // The output of warnings, errors and exceptions: off only in tests and benchmarks that
    // raise them on purpose.
    static void SetProblemOutputEnabled(bool enabled);

    // Called for every line, from whichever thread wrote it. Returns an id for removal.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    static void Write(LogType type, std::string_view message);
};

// Collects every line written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view text, LogType type) const;
    bool Contains(std::string_view text) const;
    int Count(LogType type) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    int id_;
};

}  // namespace engine
