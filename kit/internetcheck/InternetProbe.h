#pragma once
// A connectivity request in flight, polled once a frame from the main thread.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "api/CancellationToken.h"

namespace kit::internetcheck {

class IInternetProbe {
public:
    virtual ~IInternetProbe() = default;
    virtual bool IsDone() const = 0;
    virtual bool IsSuccess() const = 0;
    virtual void Abort() = 0;
};

// A HEAD request sent at construction on a worker; success is an answer without a transport
// error or an HTTP error status (the body is not read, 204 is not required).
class WebRequestProbe : public IInternetProbe {
public:
    WebRequestProbe(const std::string& url, int timeoutSeconds);
    ~WebRequestProbe() override;
    bool IsDone() const override;
    bool IsSuccess() const override;
    void Abort() override;

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> success_{false};
    api::CancellationSource cancel_;
    std::thread worker_;  // joined on release, after an abort: no request outlives its probe
};

}  // namespace kit::internetcheck
