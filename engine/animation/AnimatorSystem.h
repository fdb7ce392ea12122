#pragma once
// Updates every enabled animator and legacy clip player once a frame, after routines and task
// continuations (before LateUpdate), and keeps the shared controllers read in this run.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;
class Animation;
class AnimatorController;

class AnimatorSystem : public EngineSystem {
public:
    AnimatorSystem() : EngineSystem(100) {}

    void AfterTasks() override;

    // From OnEnable; an entry leaves by itself once its component is disabled or gone.
    void Add(Animator* animator);
    void Add(Animation* animation);

    // The system of the running engine; null without one.
    static AnimatorSystem* Current();

    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    std::map<std::string, std::string, std::less<>> controllerTexts;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
