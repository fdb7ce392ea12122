#pragma once
// A tappable item that flies straight up or down at a random speed until it is tapped, when
// it plays its sound, tells its listeners and removes its own object. Its owner makes it from
// a template, calls Init once before its first frame and removes the ones that fly away.
// Needs a ButtonExtended on the same object.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class Level7_Apple : public engine::Behaviour {
public:
    // Editor-set.
    engine::AudioClip deleteSound;

    // Raised once, at the tap, before the object goes.
    engine::Event<> Clicked;
    // Taken by Init.
    engine::Ref<engine::RectTransform> rt;
    // Canvas units a second; negative is downward.
    float speed = 0;

    // A whole-number speed from 1000 to 1099, downward when `falling`; subscribes to the
    // button's presses (once, however often it is called). An item never initialised stays put.
    Level7_Apple* Init(bool falling);
    Level7_Apple* OnClicked(std::function<void()> action);

    void LateUpdate() override;
    static void Describe(engine::TypeBuilder<Level7_Apple>& t);

private:
    void OnPressed();

    bool subscribed_ = false;
    bool clicked_ = false;
};

}  // namespace game
