/*
 * Replaces the running process with a new run of its own executable, or in record-only mode just
 * counts the request. The flag, the scripted failure and the counter share one static state, and
 * the failure text has effect only while recording.
 */
#include "platform/AppProcess.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

struct AppProcessState {
    bool recordOnly = false;
    std::string failure;
    int requests = 0;
};

AppProcessState& appProcessState() {
    static AppProcessState s;
    return s;
}

// The arguments of this process as it was started, NUL-separated in /proc/self/cmdline.
std::vector<std::string> OwnArguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    if (!in) throw std::runtime_error("cannot read /proc/self/cmdline");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    for (size_t at = 0; at < all.size();) {
        // "app\0-x\0" splits into "app" and "-x". Two NULs in a row keep an empty argument, and a
        // last argument without a NUL runs to the end of the data.
        size_t end = all.find('\0', at);
        if (end == std::string::npos) end = all.size();
        args.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    if (args.empty()) throw std::runtime_error("no arguments in /proc/self/cmdline");
    return args;
}

}  // namespace

void AppProcess::Restart() {
    if (appProcessState().recordOnly) {
        // Counted before the failure check, so a request that throws is counted too.
        ++appProcessState().requests;
        if (!appProcessState().failure.empty()) throw std::runtime_error(appProcessState().failure);
        return;
    }
    std::vector<std::string> args = OwnArguments();
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which must stay alive and unchanged until execv;
    // the null pushed after them ends the list execv reads.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
    // execv comes back only when it failed, so reaching this line already means an error.
    throw std::runtime_error(std::string("exec of /proc/self/exe failed: ") + std::strerror(errno));
}

void AppProcess::SetRecordOnly(bool record) { appProcessState().recordOnly = record; }
void AppProcess::SetRestartFailure(std::string message) { appProcessState().failure = std::move(message); }
int AppProcess::RestartRequests() { return appProcessState().requests; }

void AppProcess::ResetForTests() {
    // The fresh state would have recording off, so it is switched on afterwards; otherwise the
    // next Restart would really replace the process.
    appProcessState() = AppProcessState{};
    appProcessState().recordOnly = true;
}

}  // namespace platform
