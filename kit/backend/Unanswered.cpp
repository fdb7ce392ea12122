#include "kit/backend/Unanswered.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace kit {
namespace {

// A few at most: the notes of lines that nobody took are dropped first.
constexpr size_t kKept = 64;

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& Notes() {
    static std::vector<std::string> notes;
    return notes;
}

}  // namespace

void UnansweredRequests::Note(std::string message) {
    std::lock_guard lock(Lock());
    auto& notes = Notes();
    if (notes.size() >= kKept) notes.erase(notes.begin());
    notes.push_back(std::move(message));
}

bool UnansweredRequests::Take(std::string_view logged) {
    std::lock_guard lock(Lock());
    auto& notes = Notes();
    auto it = std::find_if(notes.begin(), notes.end(), [&](const std::string& n) { return logged.find(n) != std::string_view::npos; });
    if (it == notes.end()) return false;
    notes.erase(it);
    return true;
}

void UnansweredRequests::Reset() {
    std::lock_guard lock(Lock());
    Notes().clear();
}

}  // namespace kit
