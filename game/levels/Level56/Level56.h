#pragma once
// Level 56: a cut-scene (the wizard changes form, the gems fly into a time portal and Liora
// follows them), which a skip button ends early; then a jump run: the course scrolls left under
// the running Liora, and a jump button takes her over the gaps between the floor pieces. A fall
// into a gap loses; the end of the course wins. An arcade level: its help opens the win screen
// at once.
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level56 : public LevelBase, public IHelpableLevel {
public:
    // The course's anchored x at its end.
    static constexpr float kCourseEndX = -5167;

    engine::AudioClip fall, bounce, disappear2, zamanTuneli, appear;
    bool gameStarted = false;
    engine::Ref<engine::Button> SkipButton;
    engine::Ref<AnimatingText> text1, text2, text3, text4, text5, text6;
    engine::Ref<engine::RectTransform> gems, gemsTarget;
    engine::Ref<engine::Transform> portal;
    engine::Ref<engine::RectTransform> liora;
    engine::Ref<engine::GameObject> wiz1;
    engine::Ref<engine::RectTransform> wiz2;
    // The fade cover.
    engine::Ref<engine::Image> fg;
    engine::Ref<engine::GameObject> cutscene, Mask;
    // The runner; carries a TriggerEmitter.
    engine::Ref<engine::RectTransform> liora2;
    // The scrolling course with the floor pieces.
    engine::Ref<engine::RectTransform> content;
    float speed = 100;
    float jumpHeight = 200;
    bool isJumping = false;
    // Hidden while the cut-scene plays.
    engine::Ref<engine::GameObject> helpButton, hintButton;
    bool goneToGame = false;
    engine::Ref<ButtonExtended> btn;
    // Inside at least one floor piece.
    bool isOnTheFloor = true;

    engine::Task<bool> GetHelp() override;

    void Awake() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Level56>& t);

    int FloorContacts() const { return floorContacts_; }

private:
    static engine::Task<> Cutscene(engine::Ref<Level56> self);
    static engine::Task<> Say(engine::Ref<Level56> self, engine::Ref<AnimatingText> text);
    static engine::Task<> GoToGame(engine::Ref<Level56> self);
    void Jump();
    void Landed();
    void FloorEntered(engine::Collider2D* other);
    void FloorLeft(engine::Collider2D* other);
    void Fall();

    // Floor pieces may touch: leaving one while standing on another is not a fall.
    int floorContacts_ = 0;
};

}  // namespace game
