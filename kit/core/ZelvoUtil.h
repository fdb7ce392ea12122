#pragma once
// Platform facts of the build, a short form of the game's name, and bridges from callback-style
// SDK calls to awaitable tasks.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/tasks/Task.h"
#include "kit/core/ThreadDispatcher.h"

namespace kit {

class ZelvoUtil {
public:
    // This build is the Android one.
    static constexpr bool IsEditor() { return false; }
    static constexpr bool IsAndroid() { return true; }
    static constexpr bool IsIOS() { return false; }

    // The product name without spaces, cut to 10 characters.
    static std::string GetShortenedAndCleanedGameName();
    static std::string ShortenedAndCleaned(std::string_view productName);
    // The application's product name (a setting of the build).
    static std::string ProductName();
    static void SetProductName(std::string name);

    // Calls `registerCallback` at once with a callback that completes the task; the first value
    // wins. The task completes on the thread that calls back, so only a main-thread SDK may
    // call it; SDKs on other threads go through ConvertToTaskOnMainThread.
    template <class T>
    static engine::Task<T> ConvertToTask(const std::function<void(std::function<void(T)>)>& registerCallback) {
        auto source = std::make_shared<engine::TaskCompletionSource<T>>();
        registerCallback([source](T value) { source->TrySetResult(std::move(value)); });
        return source->task();
    }

    // The same, but the completion is posted to the dispatcher and happens on the main thread
    // at its next drain, whichever thread calls back (and however often).
    template <class T>
    static engine::Task<T> ConvertToTaskOnMainThread(
        const std::function<void(std::function<void(T)>)>& registerCallback) {
        return Bridge<T>(registerCallback, false);
    }

    // For SDK calls made on the main thread whose answer may come on any thread: an answer on
    // the calling thread completes the task at once, one from another thread is posted to the
    // dispatcher. The first answer wins.
    template <class T>
    static engine::Task<T> ConvertToTaskOnCallingThread(
        const std::function<void(std::function<void(T)>)>& registerCallback) {
        return Bridge<T>(registerCallback, true);
    }

private:
    // The completion leaves the callback with the first answer, so the SDK's thread never
    // touches the task's state, not even when it drops the callback.
    template <class T>
    struct Slot {
        std::mutex mutex;
        std::optional<engine::TaskCompletionSource<T>> source;
        std::optional<engine::TaskCompletionSource<T>> Take() {
            std::lock_guard lock(mutex);
            std::optional<engine::TaskCompletionSource<T>> taken = std::move(source);
            source.reset();
            return taken;
        }
    };

    template <class T>
    static engine::Task<T> Bridge(const std::function<void(std::function<void(T)>)>& registerCallback, bool inlineOnCaller) {
        auto slot = std::make_shared<Slot<T>>();
        slot->source.emplace();
        engine::Task<T> task = slot->source->task();
        const std::thread::id caller = std::this_thread::get_id();
        registerCallback([slot, caller, inlineOnCaller](T value) {
            std::optional<engine::TaskCompletionSource<T>> source = slot->Take();
            if (!source) return;
            if (inlineOnCaller && std::this_thread::get_id() == caller) {
                source->TrySetResult(std::move(value));
                return;
            }
            ThreadDispatcher::AddAction([s = std::move(*source), v = std::move(value)]() mutable { s.TrySetResult(std::move(v)); });
        });
        return task;
    }
};

}  // namespace kit
