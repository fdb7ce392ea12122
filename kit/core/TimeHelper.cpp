/*
 * Wraps three engine::Time readings in function objects built on first call and kept for the
 * process; each reads the engine's value only when it is invoked.
 */
#include "kit/core/TimeHelper.h"

#include "engine/time/Time.h"

namespace kit {

const DeltaTimeFunction& TimeHelper::DeltaTimeFunc() {
    static const DeltaTimeFunction f = [] { return engine::Time::deltaTime(); };
    return f;
}

const DeltaTimeFunction& TimeHelper::UnscaledDeltaTimeFunc() {
    static const DeltaTimeFunction f = [] { return engine::Time::unscaledDeltaTime(); };
    return f;
}

const DeltaTimeFunction& TimeHelper::FixedDeltaTimeFunc() {
    static const DeltaTimeFunction f = [] { return engine::Time::fixedDeltaTime(); };
    return f;
}

}  // namespace kit
