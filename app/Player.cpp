/*
 * Finds objects in the active scene and taps them through InputDriver at their screen point, as a
 * finger would. Reaches and Uncover both use PressedAt to learn which control a tap would really
 * press, so a covered target is noticed beforehand. Uncover then taps whatever lies in front, or a
 * button that can be reached elsewhere. Tap itself checks nothing, so CanTap has to be asked
 * first.
 */
#include "app/Player.h"

#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/loader/Intro.h"

namespace app {
namespace {

// Searches depth first, a parent before its children; an inactive object ends the search of its
// whole branch.
engine::GameObject* Named(engine::GameObject* go, std::string_view name) {
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::GameObject* found = Named(t->GetChild(i)->gameObject(), name)) return found;
    return nullptr;
}

// The object a tap at that point presses: the nearest one up from the front-most hit that
// takes a press or a click.
engine::GameObject* PressedAt(engine::Vector2 point) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return nullptr;
    engine::RaycastResult hit = events->Raycast(point);
    engine::GameObject* go = hit.gameObject.tryGet();
    if (!go) return nullptr;
    // The kinds are asked in turn, so a click handler further up is taken before a press handler
    // nearer to the hit.
    if (auto* c = engine::EventSystem::GetEventHandler<engine::IPointerClickHandler>(go)) return c;
    if (auto* d = engine::EventSystem::GetEventHandler<engine::IPointerDownHandler>(go)) return d;
    return engine::EventSystem::GetEventHandler<engine::IPointerUpHandler>(go);
}

// An object counts as within itself, and a null object is within nothing, so Reaches is false
// where a tap presses nothing.
bool Within(const engine::GameObject* go, const engine::GameObject* ancestor) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

}  // namespace

engine::GameObject* Player::FindNamed(std::string_view name) {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (engine::GameObject* found = Named(root, name)) return found;
    return nullptr;
}

bool Player::CanTap(const engine::GameObject* target) {
    if (!target || !target->activeInHierarchy()) return false;
    for (const engine::Transform* t = target->transform(); t; t = t->parent()) {
        // Each local scale up the parents is checked by itself: a button at 1 in a dialog at 0.5
        // is refused, while 0.995 passes.
        engine::Vector3 s = t->localScale();
        if (s.x < 0.99f || s.y < 0.99f) return false;
    }
    return true;
}

bool Player::CanTap(const engine::Button* button) {
    return button && button->isActiveAndEnabled() && button->IsInteractable() && CanTap(button->gameObject());
}

void Player::Tap(const engine::GameObject* target) { engine::InputDriver().Tap(engine::InputDriver::ScreenPointOf(target)); }

bool Player::Reaches(const engine::GameObject* target) {
    return target && Within(PressedAt(engine::InputDriver::ScreenPointOf(target)), target);
}

bool Player::Uncover(const engine::GameObject* target) {
    if (!target) return false;
    engine::Vector2 point = engine::InputDriver::ScreenPointOf(target);
    engine::GameObject* front = PressedAt(point);
    // A control inside the target is no cover, and one still scaled down is not tapped yet.
    if (front && !Within(front, target) && CanTap(front)) {
        engine::InputDriver().Tap(point);
        return true;
    }
    // Something without a control of its own covers the target (a dialog's shade): a control
    // of the dialog leads on.
    engine::GameObject* pick = nullptr;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
            engine::GameObject* go = button->gameObject();
            // Reaches drops the buttons that are covered themselves, such as those under the same
            // shade.
            if (Within(go, target) || !CanTap(button) || !Reaches(go)) continue;
            // The first usable button stands until one with Close in its name replaces it: OK,
            // Close, Next gives Close.
            if (!pick || go->name().find("Close") != std::string::npos) pick = go;
        }
    if (!pick) return false;
    Tap(pick);
    return true;
}

bool Player::PassIntro() {
    if (engine::SceneManager::GetActiveScene().name() != "Intro") return false;
    game::Intro* intro = Find<game::Intro>();
    // False until the intro has finished and its button can be tapped, so the call can be repeated
    // until it succeeds.
    if (!intro || !intro->isFinished()) return false;
    game::ButtonExtended* button = intro->button.tryGet();
    if (!button || !button->interactable || !CanTap(button->gameObject())) return false;
    Tap(button->gameObject());
    return true;
}

}  // namespace app
