/*
 * Stores each logged message as one line, prefixed with its level, behind a mutex, so that code on
 * other threads can log while a test looks at the lines.
 */
#pragma once
// A client logger that keeps its lines, for tests.
#include <mutex>
#include <string>
#include <vector>

#include "kit/backend/ILogger.h"

namespace test {

class RecordingLogger : public kit::ILogger {
public:
    void Log(const std::string& m) override { Add("info: " + m); }
    void LogWarning(const std::string& m) override { Add("warning: " + m); }
    void LogError(const std::string& m) override { Add("error: " + m); }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Searches the copy that Lines returns, so the mutex is free during the search; the part must
    // lie within one line and may include the level prefix.
    bool Has(const std::string& part) const {
        for (const auto& l : Lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::string All() const {
        std::string s;
        for (const auto& l : Lines()) s += l + "\n";
        return s;
    }

private:
    void Add(std::string line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace test
