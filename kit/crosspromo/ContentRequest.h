#pragma once
// One plain GET to the content server (no headers, no authentication), on a worker thread. The
// answer is whole or a failure: a status outside 200-299, a transport error, or a body shorter or
// longer than its Content-Length.
#include <chrono>
#include <future>
#include <optional>
#include <string>

namespace kit {

struct ContentAnswer {
    bool ok = false;
    std::string error;  // when not ok, e.g. "HTTP/1.1 404 Not Found"
    std::string body;
};

class ContentRequest {
public:
    static constexpr std::chrono::seconds Timeout{60};

    static std::future<ContentAnswer> Get(std::string url);
    // The whole exchange on the calling thread.
    static ContentAnswer GetNow(const std::string& url);
};

}  // namespace kit
