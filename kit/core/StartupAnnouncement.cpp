#include "kit/core/StartupAnnouncement.h"

#include <memory>

#include "kit/core/KitErrors.h"

namespace kit {

engine::Task<bool> StartupAnnouncement::Await(KitEvent<>& succeeded, KitEvent<const std::string&>& failed) {
    struct Wait {
        engine::TaskCompletionSource<bool> source;
        KitEvent<>::Id ok = 0;
        KitEvent<const std::string&>::Id bad = 0;
    };
    auto wait = std::make_shared<Wait>();
    auto unsubscribe = [wait, &succeeded, &failed] {
        succeeded.Remove(wait->ok);
        failed.Remove(wait->bad);
    };
    wait->ok = succeeded.Add([wait, unsubscribe] {
        unsubscribe();
        wait->source.TrySetResult(true);
    });
    wait->bad = failed.Add([wait, unsubscribe](const std::string& text) {
        unsubscribe();
        wait->source.TrySetException(std::make_exception_ptr(InvalidOperationError(text)));
    });
    return wait->source.task();
}

}  // namespace kit
