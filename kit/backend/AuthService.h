#pragma once
// The facade's start-up authentication: the device's account from the attribution device id,
// with up to 5 attempts 1 s, 2 s, 4 s and 8 s apart, run off the main thread. When all fail the
// run goes on without an account, and Retry (on resume, on a regained connection) authenticates
// again until it works. Authenticated is raised once, on the main thread, after the account is in
// place, outside the attempts, so a failing handler cannot make a second one.
#include <functional>
#include <optional>

#include "engine/tasks/Task.h"
#include "kit/attribution/IAttributionFetcher.h"
#include "kit/core/KitEvent.h"

namespace kit {

class AuthService {
public:
    bool IsAuthenticated() const { return isAuthenticated_; }
    bool IsAuthenticating() const { return running_; }

    // A handler added once authenticated runs at once and is not kept (no id).
    std::optional<KitEvent<>::Id> AddAuthenticated(std::function<void()> handler);
    void RemoveAuthenticated(KitEvent<>::Id id) { authenticated_.Remove(id); }

    engine::Task<> AuthenticateAsync(IAttributionFetcher& fetcher);
    // Authenticates again when no account is held and no attempt is running.
    void Retry(IAttributionFetcher& fetcher);

    int MaxRetries = 5;
    int InitialDelayMs = 1000;

private:
    void OnAuthenticated();

    bool isAuthenticated_ = false;
    bool running_ = false;
    KitEvent<> authenticated_;
};

}  // namespace kit
