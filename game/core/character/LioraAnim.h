#pragma once
// Liora, the main character: one place for the rest of the game to drive her body and face
// animators. Levels call the static operations, which act on the one current character.
//
// There is one current character at a time. A rig created while another current one exists
// removes its own object (its start pose is still played on the current one); when the
// current one is gone, the next rig created becomes current. A current rig asks to keep its
// object across scene loads, which works when the object is a root of its scene.
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class LioraAnim : public engine::Behaviour {
public:
    // Body animations, each played as the body animator state of the same name.
    enum class Anim {
        idle, walk, run, hamle, fall2, jump, fall, sit, sneaking, hamle_short, jump_short, sevinme, uzulme,
        worried_at_door, kicked_away, sneak_behind_wall, hiding_behind, wondering, kick
    };
    // Faces, each played as the face animator state of the same name.
    enum class AnimFace { normal, korkma, uzgun, kahkaha, konusma, sasirma, bakis, gulme, sorrow, surat_sasirma2 };

    // Editor-set.
    bool autoPlayOnAwake = false;
    Anim animToPlayOnAwake = Anim::idle;
    AnimFace faceAnimToPlayOnAwake = AnimFace::normal;
    engine::Ref<engine::GameObject> rightHand, leftHand;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> animFace;

    // The current character, or null.
    static LioraAnim* instance();

    // --- on the current character; each does nothing without one ---
    static void PlayAnim_(Anim animation);
    static void PlayFace_(AnimFace face);
    static void TurnRight_();
    static void TurnLeft_();
    static void Run();
    static void Jump();
    static void Walk();
    static void Idle();
    static void Action();
    static void Talk();
    // Talking now, `nextFace` after `duration` seconds of game time (a timer on the current
    // character's object, which dies with it).
    static void Talk(float duration, AnimFace nextFace);
    static void StopTalking();

    // On the current character, whatever the receiver.
    void PlayAnim(Anim animation);
    void PlayFace(AnimFace face);

    // On the receiver.
    void TurnRight();
    void TurnLeft();
    void TriggerIdle();
    void TriggerAction();
    void TriggerHidingBehind();
    // The hand marker's world position minus the rig's.
    engine::Vector3 GetRightHandLocalPosition() const;
    engine::Vector3 GetLeftHandLocalPosition() const;

    static std::string_view StateName(Anim animation);
    static std::string_view StateName(AnimFace face);

    void Awake() override;
    void Start() override;

    static void Describe(engine::TypeBuilder<LioraAnim>& t);

private:
    void SetBodyTrigger(std::string_view trigger);
};

}  // namespace game

ENGINE_ENUM_NAMES(game::LioraAnim::Anim, {"idle", game::LioraAnim::Anim::idle}, {"walk", game::LioraAnim::Anim::walk},
                  {"run", game::LioraAnim::Anim::run}, {"hamle", game::LioraAnim::Anim::hamle},
                  {"fall2", game::LioraAnim::Anim::fall2}, {"jump", game::LioraAnim::Anim::jump},
                  {"fall", game::LioraAnim::Anim::fall}, {"sit", game::LioraAnim::Anim::sit},
                  {"sneaking", game::LioraAnim::Anim::sneaking}, {"hamle_short", game::LioraAnim::Anim::hamle_short},
                  {"jump_short", game::LioraAnim::Anim::jump_short}, {"sevinme", game::LioraAnim::Anim::sevinme},
                  {"uzulme", game::LioraAnim::Anim::uzulme},
                  {"worried_at_door", game::LioraAnim::Anim::worried_at_door},
                  {"kicked_away", game::LioraAnim::Anim::kicked_away},
                  {"sneak_behind_wall", game::LioraAnim::Anim::sneak_behind_wall},
                  {"hiding_behind", game::LioraAnim::Anim::hiding_behind},
                  {"wondering", game::LioraAnim::Anim::wondering}, {"kick", game::LioraAnim::Anim::kick});

ENGINE_ENUM_NAMES(game::LioraAnim::AnimFace, {"normal", game::LioraAnim::AnimFace::normal},
                  {"korkma", game::LioraAnim::AnimFace::korkma}, {"uzgun", game::LioraAnim::AnimFace::uzgun},
                  {"kahkaha", game::LioraAnim::AnimFace::kahkaha}, {"konusma", game::LioraAnim::AnimFace::konusma},
                  {"sasirma", game::LioraAnim::AnimFace::sasirma}, {"bakis", game::LioraAnim::AnimFace::bakis},
                  {"gulme", game::LioraAnim::AnimFace::gulme}, {"sorrow", game::LioraAnim::AnimFace::sorrow},
                  {"surat_sasirma2", game::LioraAnim::AnimFace::surat_sasirma2});
