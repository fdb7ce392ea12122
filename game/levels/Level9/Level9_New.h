#pragma once
// Level 9, switch form: four balls each turn their own line between two angles, and a fifth
// ball is dragged into place. With every line set and the fifth ball in, the button turns
// green and pressing it wins. Cannot be lost; the help solves it in one call.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level9_New : public LevelBase, public IHelpableLevel {
public:
    static constexpr int kLines = 4;
    // The z angle of each line when its ball's press sets it, and when the press clears it.
    static constexpr std::array<float, kLines> kSetAngles{0, 90, 90, 270};
    static constexpr std::array<float, kLines> kClearAngles{90, 0, 0, 0};

    engine::AudioClip greenAudio;
    // Degrees per second.
    float moveSpeed = 50;
    engine::Ref<ButtonExtended> ball1;
    engine::Ref<engine::Transform> line1;
    bool isBtn1 = false;
    engine::Ref<ButtonExtended> ball2;
    engine::Ref<engine::Transform> line2;
    bool isBtn2 = false;
    // The draggable fifth ball, and the fifth ball in place.
    engine::Ref<TriggerEmitter> ball5Fake;
    engine::Ref<engine::GameObject> ball5;
    engine::Ref<ButtonExtended> ball3;
    engine::Ref<engine::Transform> line3;
    engine::Ref<ButtonExtended> ball4;
    engine::Ref<engine::Transform> line4;
    bool isBtn3 = false;
    bool isBtn4 = false;
    // The win button (with an image) and its two pictures.
    engine::Ref<ButtonExtended> btn;
    engine::Sprite btnRed, btnGreen;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level9_New>& t);

    // Ball, line and flag of line n (0 to 3).
    engine::Ref<ButtonExtended> Ball(int n) const;
    engine::Ref<engine::Transform> Line(int n) const;
    bool IsSet(int n) const;
    bool isGreen() const { return isGreen_; }

    // Green and pressable with every line set and the fifth ball in place, else red.
    void CheckWin();

private:
    static engine::Task<bool> Help(engine::Ref<Level9_New> self);
    void PressBall(int n);
    void PressButton();
    void OnBall5Trigger(engine::Collider2D* other);
    void PlaceBall5();
    void ShowButton(bool green);
    bool& Flag(int n);

    bool isGreen_ = false;
};

}  // namespace game
