/*
 * Sends each log line first to stderr and then to the registered listeners. All the public writers
 * end in Write, where the switches and the environment decide only about stderr, while listeners
 * get the line regardless. The status line shares its mutex with the stderr output, and the
 * listener table has a mutex of its own. LogCapture is a listener that stores what it receives.
 */
#include "engine/core/Log.h"
#include "engine/core/LogStatusLine.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace engine {
namespace {

std::atomic<bool> outputEnabled{true};
std::atomic<bool> problemOutputEnabled{true};
std::atomic<bool> quietByEnv{false};

// The terminal's bottom line that a log line must not glue onto; guarded with stderr's writes.
struct StatusLine {
    std::mutex mutex;
    std::string text;
};

StatusLine& statusLine() {
    static StatusLine s;
    return s;
}

struct Listeners {
    std::mutex mutex;
    std::map<int, Log::Listener> byId;
    int next = 1;
};

Listeners& listeners() {
    static Listeners l;
    return l;
}

const char* prefix(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    return "";
}

// The variable is read once, so later changes to it have no effect. Unset, empty and "0" mean not
// quiet; other values silence problems as well as info lines.
bool envQuiet() {
    static const bool quiet = [] {
        const char* v = std::getenv("PUZZLE_QUIET");
        return v && *v && std::string_view(v) != "0";
    }();
    return quiet;
}

}  // namespace

void Log::Info(std::string_view m) { Write(LogType::Log, m); }
void Log::Warning(std::string_view m) { Write(LogType::Warning, m); }
void Log::Error(std::string_view m) { Write(LogType::Error, m); }

void Log::Exception(const std::exception& e, std::string_view context) {
    std::string text = context.empty() ? std::string(e.what()) : fmt::format("{}: {}", context, e.what());
    Write(LogType::Exception, text);
}

// Rethrowing is the way to learn what the pointer holds: a std::exception goes to the overload
// above, anything else gets a fixed text. `error` must not be null, as std::rethrow_exception
// requires.
void Log::Exception(std::exception_ptr error, std::string_view context) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        Write(LogType::Exception, context.empty() ? std::string("unknown exception")
                                                  : fmt::format("{}: unknown exception", context));
    }
}

void Log::SetOutputEnabled(bool enabled) { outputEnabled = enabled; }
bool Log::OutputEnabled() { return outputEnabled; }
void Log::SetProblemOutputEnabled(bool enabled) { problemOutputEnabled = enabled; }

void SetLogStatusLine(std::string_view text) {
    auto& status = statusLine();
    std::lock_guard lock(status.mutex);
    status.text = text;
    if (text.empty()) return;  // the last drawing stays; its owner ends the line
    // Returns to the first column and erases the line, so a shorter text leaves no tail of the
    // longer one. No newline follows, which lets the next drawing replace this one.
    std::fputs("\r\033[K", stderr);
    std::fputs(status.text.c_str(), stderr);
    std::fflush(stderr);
}

int Log::AddListener(Listener listener) {
    auto& l = listeners();
    std::lock_guard lock(l.mutex);
    // Ids only grow, so a removed id isn't handed out again, and the map's key order makes Write
    // call listeners in the order they were added.
    int id = l.next++;
    l.byId.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& l = listeners();
    std::lock_guard lock(l.mutex);
    l.byId.erase(id);
}

void Log::Write(LogType type, std::string_view message) {
    bool shown = type == LogType::Log ? outputEnabled.load() : problemOutputEnabled.load();
    if (shown && !envQuiet()) {
        auto& status = statusLine();
        // Held over the whole clear, print and redraw, so lines from two threads can't mix and the
        // status text can't change halfway.
        std::lock_guard lock(status.mutex);
        if (!status.text.empty()) std::fputs("\r\033[K", stderr);
        // A string_view needn't end in a null character, hence the explicit length.
        std::fprintf(stderr, "%s%.*s\n", prefix(type), static_cast<int>(message.size()), message.data());
        if (!status.text.empty()) std::fputs(status.text.c_str(), stderr);
        std::fflush(stderr);
    }
    LogEntry entry{type, std::string(message)};
    // Listeners are called from a copy, after the lock is released. One that adds or removes a
    // listener, or logs a line itself, would otherwise lock the same mutex again on its own
    // thread.
    std::vector<Listener> copy;
    {
        auto& l = listeners();
        std::lock_guard lock(l.mutex);
        copy.reserve(l.byId.size());
        for (auto& [id, fn] : l.byId) copy.push_back(fn);
    }
    for (auto& fn : copy) fn(entry);
}

LogCapture::LogCapture() {
    id_ = Log::AddListener([this](const LogEntry& e) {
        // Runs on whichever thread wrote the line, so every access to entries_ takes this lock.
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

LogCapture::~LogCapture() { Log::RemoveListener(id_); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(std::string_view text, LogType type) const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& e : entries_) n += e.type == type;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
