#pragma once
// The settings' save-progress button: opens the sign-in panel, and is shown only while sign-in
// is available and (unless told otherwise) no account is linked yet.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class SaveProgressButton : public engine::Behaviour {
public:
    bool hideWhenLinked = true;

    void Refresh();

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeBuilder<SaveProgressButton>& t);

private:
    engine::Event<>::Id subscription_ = 0;
};

}  // namespace game
