#pragma once
// A lamp's beam over two pictures of black, red and blue parts: a red gem in the lamp leaves
// only the blue parts to see, a blue gem only the red ones, and in the dark a purple text
// shows. Three buttons step through shapes; the second, third and fourth shape win.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Borrick_6 : public LevelBase, public IHelpableLevel {
public:
    // What sits in the lamp.
    enum class GemState { Empty = 0, Red = 1, Blue = 2 };

    engine::Ref<engine::Transform> dragParent;
    engine::Ref<engine::GameObject> leftBlack, leftRed, leftBlue, rightBlack, rightRed, rightBlue;
    // Seen only in the dark.
    engine::Ref<engine::GameObject> purpleText;
    engine::Ref<engine::GameObject> redLamp, blueLamp, yellowLamp;
    engine::Ref<engine::GameObject> switchOff, switchOn;
    engine::Ref<engine::GameObject> Bg, BgDark;
    engine::Ref<TriggerEmitter> lampHole;
    engine::Ref<ButtonExtended> lampSwitch;
    // A tap on the gem in the lamp takes it out.
    engine::Ref<ButtonExtended> blueGemButton, redGemButton;
    // Each one's first child shows its shape.
    std::vector<engine::Ref<ButtonExtended>> buttns;
    engine::Ref<DraggableItem> redGem, blueGem;
    engine::Color redBeamColor, blueBeamColor, yellowBeamColor;
    engine::Ref<engine::Image> lightBeam;
    // In the order a button steps through them.
    std::vector<engine::Sprite> shapes;
    engine::AudioClip buttonSound, lampSound;

    GemState gemState = GemState::Empty;
    bool redLight = false, blueLight = false;
    bool lightsOff = false;

    void Start() override;
    engine::Task<bool> GetHelp() override;
    static void Describe(engine::TypeBuilder<Borrick_6>& t);

    // Sets the beam, the background, the parts, the text and the lamp from the switch and the gem.
    void ChangeLight();
    // The index in `shapes` of what the button shows; -1 when it shows none of them.
    int ShapeOf(int button) const;

private:
    void OnHole(engine::Collider2D* other);
    void OnSwitch();
    void OnShape(int button);
    static engine::Task<> TakeOut(engine::Ref<Borrick_6> self, engine::Ref<DraggableItem> gem, engine::Ref<ButtonExtended> button);
    static engine::Task<bool> Help(engine::Ref<Borrick_6> self);
    engine::Image* ShapeImage(int button) const;
};

}  // namespace game
