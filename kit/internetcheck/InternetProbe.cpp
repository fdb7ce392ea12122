/*
 * Runs one blocking HTTP request on a worker thread and publishes the outcome in two atomics,
 * which the owner polls. The cancel token is handed to the worker at construction, so Abort only
 * signals and the destructor does the waiting.
 */
#include "kit/internetcheck/InternetProbe.h"

#include <chrono>

#include "api/HttpClient.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/WorkEnds.h"

namespace kit::internetcheck {

WebRequestProbe::WebRequestProbe(const std::string& url, int timeoutSeconds) {
    api::CancellationToken token = cancel_.Token();
    engine::MainThreadDispatcher::WorkStarted();
    worker_ = std::thread([this, url, timeoutSeconds, token] {
        engine::WorkEnds ended;
        try {
            api::HttpRequest request;
            request.Method = "HEAD";
            request.Url = url;
            api::HttpAnswer answer = api::HttpClient().Send(request, std::chrono::seconds(timeoutSeconds), token);
            success_ = answer.Status >= 200 && answer.Status < 400;
        } catch (const std::exception&) {
            success_ = false;
        }
        // Stored after success_, so a poller that sees done_ set also reads the final result.
        done_ = true;
    });
}

WebRequestProbe::~WebRequestProbe() {
    Abort();
    // Destroying a joinable std::thread terminates the program, and the worker still writes to
    // this object's members.
    if (worker_.joinable()) worker_.join();
}

bool WebRequestProbe::IsDone() const { return done_; }
bool WebRequestProbe::IsSuccess() const { return done_ && success_; }
void WebRequestProbe::Abort() { cancel_.Cancel(); }

}  // namespace kit::internetcheck
