/*
 * Keeps a list of named calls on behaviours and runs them once game time reaches their due moment.
 * Add refuses a name the installed catalog doesn't know for the target, otherwise appends an
 * entry. Cancel only marks entries and Tick erases them after its loop, so a cancel made by a
 * running operation doesn't shift the indices Tick is using.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void InvokeScheduler::Add(Behaviour* target, std::string_view method, float delay, float repeat) {
    const ComponentCatalog* catalog = ComponentCatalog::Installed();
    if (!catalog || !catalog->HasOperation(*target, method)) {
        Log::ErrorF("Trying to Invoke method: {}.{} couldn't be called.", target->typeName(), method);
        return;
    }
    double now = Engine::Get().time().time;
    calls_.push_back(Call{Ref<Behaviour>(target), std::string(method), now + std::max(0.0f, delay), repeat});
}

void InvokeScheduler::Cancel(const Behaviour* target, std::string_view method) {
    for (auto& c : calls_)
        if (c.target.tryGet() == target && (method.empty() || c.method == method)) c.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Behaviour* target, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.target.tryGet() == target && (method.empty() || c.method == method);
    });
}

void InvokeScheduler::Tick(double now) {
    // Entries appended by the operations called below lie past this count and wait for the next
    // Tick.
    size_t n = calls_.size();
    for (size_t i = 0; i < n; ++i) {
        if (calls_[i].cancelled || now + 1e-5 < calls_[i].due) continue;
        Behaviour* b = calls_[i].target.tryGet();
        if (!b) {
            calls_[i].cancelled = true;
            continue;
        }
        std::string method = calls_[i].method;
        // Settled before the call, so a Cancel from inside the operation holds. The next time
        // counts from the old due: 2.0 with repeat 0.5, run at 2.1, gives 2.5.
        if (calls_[i].repeat > 0) calls_[i].due += calls_[i].repeat;
        else calls_[i].cancelled = true;
        if (const ComponentCatalog* catalog = ComponentCatalog::Installed()) catalog->Call(*b, method, "invoked operation");
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
