#pragma once
// A small demonstration of the back-end facade for game developers, placed in a scene by hand
// (it takes no part in the start-up): while enabled it logs the authentication and every profile
// update; SampleMethods shows a progress record and the user tag round trip.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/tasks/Task.h"
#include "kit/core/KitEvent.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace kit {

class SampleZelvoApi : public engine::Behaviour {
public:
    static constexpr int SampleLevel = 11;
    static constexpr const char* SampleTag = "sample_tag";

    void OnEnable() override;
    void OnDisable() override;
    engine::Task<> SampleMethods();

    static void Describe(engine::TypeBuilder<SampleZelvoApi>& t);

private:
    std::optional<KitEvent<>::Id> authenticated_;
    std::optional<KitEvent<>::Id> profileUpdated_;
};

}  // namespace kit
