#pragma once
// What a stand-in SDK was asked, in order, one line a call ("<Call> <arguments>"), for tests to
// read back. Calls come from any thread.
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class CallLog {
public:
    void Record(std::string call);
    std::vector<std::string> Calls() const;
    // How many recorded calls start with `prefix`.
    int Count(const std::string& prefix) const;
    void Clear();

private:
    mutable std::mutex lock_;
    std::vector<std::string> calls_;
};

}  // namespace platform
