/*
 * Fetches a URL and reports the outcome as a value: a status outside 200 to 299, a body of the
 * wrong length or a standard exception becomes error text with ok not set. Get runs the blocking
 * GetNow through api::RunAsync.
 */
#include "kit/crosspromo/ContentRequest.h"

#include <cctype>
#include <charconv>

#include "api/Async.h"
#include "api/HttpClient.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/WorkEnds.h"

namespace kit {
namespace {

// Ignores case, as HTTP header names do. Both strings must end together, so "Content" does not
// match "Content-Length".
bool SameName(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return i == a.size() && !b[i];
}

std::optional<unsigned long long> ContentLength(const api::HttpAnswer& answer) {
    for (const auto* headers : {&answer.ContentHeaders, &answer.Headers})
        for (const auto& [name, value] : *headers) {
            if (!SameName(name, "Content-Length")) continue;
            unsigned long long length = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            // The whole value must be a number in range: "120" is taken, "120, 120" is passed over
            // and the search goes on.
            if (error == std::errc() && end == value.data() + value.size()) return length;
        }
    return std::nullopt;
}

}  // namespace

std::future<ContentAnswer> ContentRequest::Get(std::string url) {
    // Announced before the task is handed over, so the work is counted even if it has not begun to
    // run.
    engine::MainThreadDispatcher::WorkStarted();
    return api::RunAsync([url = std::move(url)] {
        engine::WorkEnds ended;
        return GetNow(url);
    });
}

ContentAnswer ContentRequest::GetNow(const std::string& url) {
    ContentAnswer result;
    try {
        api::HttpRequest request;
        request.Url = url;
        api::HttpAnswer answer = api::HttpClient().Send(request, Timeout, api::CancellationToken());
        if (answer.Status < 200 || answer.Status > 299) {
            result.error = "HTTP/1.1 " + std::to_string(answer.Status) + " " + answer.ReasonPhrase;
            return result;
        }
        const auto length = ContentLength(answer);
        // Catches a transfer cut short, such as 900 of 1000 bytes, that still carries a success
        // status. Without a usable length header the body is accepted as received.
        if (length && *length != answer.Body.size()) {
            result.error = "received " + std::to_string(answer.Body.size()) + " of " + std::to_string(*length) + " bytes";
            return result;
        }
        result.ok = true;
        result.body = std::move(answer.Body);
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

}  // namespace kit
