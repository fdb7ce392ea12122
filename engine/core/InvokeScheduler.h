#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;

// Delayed and repeated calls of named operations, on game time. A call whose behaviour is
// destroyed is dropped.
class InvokeScheduler {
public:
    void Add(Behaviour* target, std::string_view method, float delay, float repeat);
    void Cancel(const Behaviour* target, std::string_view method);  // empty: every method
    bool IsInvoking(const Behaviour* target, std::string_view method) const;
    void Tick(double gameTime);
    void Clear() { calls_.clear(); }

private:
    struct Call {
        Ref<Behaviour> target;
        std::string method;
        double due;
        float repeat;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
};

}  // namespace engine
