/*
 * Keeps the single registered back end; registering another destroys the previous one, so pointers
 * from Current() must not be kept.
 */
#include "kit/qa/QaLogBackend.h"

namespace kit {
namespace {

std::unique_ptr<QaLogBackend>& RegisteredQaLogBackend() {
    static std::unique_ptr<QaLogBackend> backend;
    return backend;
}

}  // namespace

void QaLogBackend::Register(std::unique_ptr<QaLogBackend> backend) { RegisteredQaLogBackend() = std::move(backend); }

QaLogBackend* QaLogBackend::Current() { return RegisteredQaLogBackend().get(); }

}  // namespace kit
