#pragma once
// The offline gate: once the player has gone past the configured level, a lost connection
// covers the game with a blocking popup until a check finds it back.
#include <functional>
#include <optional>

#include "kit/internetcheck/InternetCheckConfig.h"

namespace kit::internetcheck {

class IInternetCheckPresenter {
public:
    virtual ~IInternetCheckPresenter() = default;
    virtual bool IsShowing() const = 0;
    virtual void ShowBlocking(std::function<void()> onRefreshRequested) = 0;
    virtual void SetBusy(bool isBusy) = 0;
    virtual void Hide() = 0;
};

// What the gate asks of its host; Config, ReachedLevelNo and Presenter are required.
struct InternetGateBindings {
    std::function<std::optional<InternetCheckConfig>()> Config;
    std::function<int()> ReachedLevelNo;
    std::function<bool()> ShouldRunCheck;  // may the popup be shown now (optional)
    std::function<bool()> IsExempt;        // optional
    IInternetCheckPresenter* Presenter = nullptr;
};

class InternetGate {
public:
    static void Init(InternetGateBindings bindings);
    static void Reevaluate();
    // The popup's retry: the busy look, then a check at once.
    static void RequestImmediateCheck();
    static void Reset();
    static bool IsInitialized();
    static bool IsArmed();

private:
    static void Apply(ConnectionStatus status);
    static void HidePopup();
};

}  // namespace kit::internetcheck
