/*
 * Keeps one process-wide book of start requests and a count of facade starts, both guarded by one
 * mutex. Sent raises a name's pending count, and Answered or Failed lowers it through End.
 * AnyPending and Summary read the result.
 */
#include "kit/backend/StartRequests.h"

#include <algorithm>
#include <mutex>

namespace kit {
namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
int& FacadeStarts() {
    static int running = 0;
    return running;
}
std::vector<StartRequests::Entry>& Book() {
    static std::vector<StartRequests::Entry> entries;
    return entries;
}

// The caller must hold the lock. The reference lasts only until the next new name, since push_back
// may move the entries.
StartRequests::Entry& Find(const std::string& name) {
    auto& book = Book();
    auto it = std::find_if(book.begin(), book.end(), [&](const StartRequests::Entry& e) { return e.name == name; });
    if (it != book.end()) return *it;
    book.push_back(StartRequests::Entry{name, 0, false, ""});
    return book.back();
}

void End(const std::string& name, bool answered, const std::string& reason) {
    std::lock_guard lock(Lock());
    StartRequests::Entry& entry = Find(name);
    // Clamped because a request may end after Reset: its entry is made anew with 0 pending and
    // must not drop to -1.
    entry.pending = std::max(0, entry.pending - 1);
    entry.answered = answered;
    entry.failure = answered ? "" : reason;
}

}  // namespace

void StartRequests::Sent(const std::string& name) {
    std::lock_guard lock(Lock());
    ++Find(name).pending;
}

void StartRequests::Answered(const std::string& name) { End(name, true, ""); }
void StartRequests::Failed(const std::string& name, const std::string& reason) { End(name, false, reason); }

void StartRequests::FacadeStartBegun() {
    std::lock_guard lock(Lock());
    ++FacadeStarts();
}

void StartRequests::FacadeStartEnded() {
    std::lock_guard lock(Lock());
    FacadeStarts() = std::max(0, FacadeStarts() - 1);
}

bool StartRequests::AnyPending() {
    std::lock_guard lock(Lock());
    return FacadeStarts() > 0 || std::any_of(Book().begin(), Book().end(), [](const Entry& e) { return e.pending > 0; });
}

std::vector<StartRequests::Entry> StartRequests::Entries() {
    // Returns a copy, so callers can walk it after the lock is released.
    std::lock_guard lock(Lock());
    return Book();
}

std::string StartRequests::Summary() {
    std::string out;
    // Entries takes the lock; holding it here as well would deadlock, as the mutex is not
    // recursive.
    for (const Entry& e : Entries()) {
        if (!out.empty()) out += ", ";
        out += e.name;
        // Pending outranks an earlier result: sent twice and answered once still reads "not
        // answered".
        if (e.pending > 0) out += " not answered";
        else if (e.answered) out += " answered";
        else out += " failed (" + e.failure + ")";
    }
    return out.empty() ? "none sent" : out;
}

void StartRequests::Reset() {
    std::lock_guard lock(Lock());
    Book().clear();
    FacadeStarts() = 0;
}

}  // namespace kit
