/*
 * Routes animation calls from the rest of the game to one shared character. Awake registers a rig
 * in Current(), and the static operations look it up again through instance() on each call, so
 * callers never hold a rig themselves. The body and face paths end in PlayAnim_ and PlayFace_,
 * which turn the enum value into a state name and hand it to the animator. Turning, triggers and
 * hand positions work on the receiver instead. Start adds a scene listener that puts the current
 * rig back into its start pose.
 */
#include "game/core/character/LioraAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/core/util/ExtensionMethods.h"

namespace game {
namespace {

// Main thread only, as all of the game's state.
engine::Ref<LioraAnim>& Current() {
    // Built on the first call rather than at program start, so it does not depend on the order in
    // which other statics are constructed.
    static engine::Ref<LioraAnim> current;
    return current;
}

// Returns the first listed name whose value matches. A value missing from the enum's name list
// gives an empty view, which the play functions pass on unchanged.
template <class E>
std::string_view NameOf(E value) {
    for (const auto& [name, e] : engine::EnumNames<E>::values)
        if (e == value) return name;
    return {};
}

}  // namespace

void LioraAnim::Describe(engine::TypeBuilder<LioraAnim>& t) {
    t.Field("autoPlayOnAwake", &LioraAnim::autoPlayOnAwake)
        .Field("animToPlayOnAwake", &LioraAnim::animToPlayOnAwake)
        .Field("faceAnimToPlayOnAwake", &LioraAnim::faceAnimToPlayOnAwake)
        .Field("rightHand", &LioraAnim::rightHand)
        .Field("leftHand", &LioraAnim::leftHand)
        .Field("anim", &LioraAnim::anim)
        .Field("animFace", &LioraAnim::animFace)
        .Method("TurnRight", &LioraAnim::TurnRight)
        .Method("TurnLeft", &LioraAnim::TurnLeft)
        .Method("TriggerIdle", &LioraAnim::TriggerIdle)
        .Method("TriggerAction", &LioraAnim::TriggerAction)
        .Method("TriggerHidingBehind", &LioraAnim::TriggerHidingBehind)
        .Call("Run", [](LioraAnim&) { Run(); })
        .Call("Jump", [](LioraAnim&) { Jump(); })
        .Call("Walk", [](LioraAnim&) { Walk(); })
        .Call("Idle", [](LioraAnim&) { Idle(); })
        .Call("Action", [](LioraAnim&) { Action(); })
        .Call("Talk", [](LioraAnim&) { Talk(); })
        .Call("StopTalking", [](LioraAnim&) { StopTalking(); });
}
ENGINE_REGISTER_COMPONENT(LioraAnim);

LioraAnim* LioraAnim::instance() { return Current().tryGet(); }

std::string_view LioraAnim::StateName(Anim animation) { return NameOf(animation); }
std::string_view LioraAnim::StateName(AnimFace face) { return NameOf(face); }

void LioraAnim::Awake() {
    LioraAnim* current = instance();
    // A current rig on its way out (its scene is being unloaded) no longer counts.
    if (current && current != this && !current->gameObject()->IsDestroyPending()) engine::Destroy(gameObject());
    else Current() = engine::Ref<LioraAnim>(this);

    // Runs after the registration above because PlayAnim_ and PlayFace_ go through instance(): a
    // first rig would otherwise find no current character and lose its start pose.
    if (autoPlayOnAwake) {
        PlayAnim_(animToPlayOnAwake);
        PlayFace_(faceAnimToPlayOnAwake);
    }
}

void LioraAnim::Start() {
    // A duplicate removed at creation never reaches its first frame.
    if (gameObject()->IsDestroyPending()) return;
    // Only a root object can outlive its scene; a rig inside another object stays with it.
    if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());

    // Needs only the start values, so it outlives this rig and acts on whichever is current.
    const Anim startAnim = animToPlayOnAwake;
    const AnimFace startFace = faceAnimToPlayOnAwake;
    // The pose is replayed whatever autoPlayOnAwake says. Turning right matters for a rig kept
    // across the load, which would otherwise bring its last facing into the new scene.
    engine::SceneManager::sceneLoaded().AddListener([startAnim, startFace](engine::Scene, engine::LoadSceneMode) {
        PlayAnim_(startAnim);
        PlayFace_(startFace);
        TurnRight_();
    });
}

// --- on the current character ---

void LioraAnim::PlayAnim_(Anim animation) {
    LioraAnim* current = instance();
    if (!current || !current->anim) return;
    current->anim->Play(StateName(animation));
}

void LioraAnim::PlayFace_(AnimFace face) {
    LioraAnim* current = instance();
    // The face also depends on the body animator: a rig with animFace set but no anim shows no
    // face change.
    if (!current || !current->anim || !current->animFace) return;
    current->animFace->Play(StateName(face));
}

void LioraAnim::TurnRight_() {
    if (LioraAnim* current = instance()) current->TurnRight();
}

void LioraAnim::TurnLeft_() {
    if (LioraAnim* current = instance()) current->TurnLeft();
}

void LioraAnim::Run() { PlayAnim_(Anim::run); }
void LioraAnim::Jump() { PlayAnim_(Anim::jump); }
void LioraAnim::Walk() { PlayAnim_(Anim::walk); }
void LioraAnim::Idle() { PlayAnim_(Anim::idle); }
void LioraAnim::Action() { PlayAnim_(Anim::hamle_short); }
void LioraAnim::Talk() { PlayFace_(AnimFace::konusma); }
void LioraAnim::StopTalking() { PlayFace_(AnimFace::normal); }

void LioraAnim::Talk(float duration, AnimFace nextFace) {
    LioraAnim* current = instance();
    if (!current || !current->anim) return;
    PlayFace_(AnimFace::konusma);
    // The callback captures only the face. PlayFace_ looks up the current character again when the
    // timer fires, so no rig pointer has to stay valid for the length of the wait.
    ExtensionMethods::WaitAndDo(ExtensionMethods::Owner(current), duration, [nextFace] { PlayFace_(nextFace); });
}

void LioraAnim::PlayAnim(Anim animation) { PlayAnim_(animation); }
void LioraAnim::PlayFace(AnimFace face) { PlayFace_(face); }

// --- on the receiver ---

void LioraAnim::TurnRight() { transform()->setLocalScale({1, 1, 1}); }
void LioraAnim::TurnLeft() { transform()->setLocalScale({-1, 1, 1}); }

void LioraAnim::SetBodyTrigger(std::string_view trigger) {
    // Uses the receiver's own animator, so a rig that is not the current one still reacts to its
    // triggers.
    if (anim) anim->SetTrigger(trigger);
}

void LioraAnim::TriggerIdle() { SetBodyTrigger("idle"); }
void LioraAnim::TriggerAction() { SetBodyTrigger("action"); }
void LioraAnim::TriggerHidingBehind() { SetBodyTrigger("hiding_behind"); }

engine::Vector3 LioraAnim::GetRightHandLocalPosition() const {
    // A plain difference of world positions, not converted into the rig's rotated or mirrored
    // space. A hand at (3, 2, 0) on a rig at (1, 2, 0) gives (2, 0, 0). The marker must be set,
    // since it is used without a check.
    return rightHand->transform()->position() - transform()->position();
}

engine::Vector3 LioraAnim::GetLeftHandLocalPosition() const {
    return leftHand->transform()->position() - transform()->position();
}

}  // namespace game
