/*
 * Carries out the levels' shared steps on scene objects, the inventory bar, drags and trigger
 * contacts. Many of them test for a missing object or bar first and then do nothing, so a level
 * can pass optional fields without its own checks. The bar is looked up through Inventory::cur at
 * the moment of each call. State between calls is kept only by ReparentWhileDragged, in a record
 * that its two listeners share.
 */
#include "game/levels/LevelHelpers.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/core/util/ExtensionMethods.h"

namespace game::levels {
namespace {

// Drops the answer so that Forget gets a plain Task. The owner is a by-value parameter, so its Ref
// lives in the coroutine until the step ends.
engine::Task<> Awaited(engine::Ref<engine::Object> owner, engine::Task<bool> task) { co_await task; }

}  // namespace

void ForgetAnswer(engine::Ref<engine::Object> owner, engine::Task<bool> task, const char* what) {
    engine::Forget(Awaited(std::move(owner), std::move(task)), what);
}


void SwapPair(const std::vector<engine::Ref<engine::GameObject>>& pair) {
    if (pair.size() >= 2) ExtensionMethods::ReplaceWith(pair[0], pair[1]);
}

void ShowChild(const engine::Transform* parent, int index, bool shown) {
    if (parent && index >= 0 && index < parent->childCount()) parent->GetChild(index)->gameObject()->SetActive(shown);
}

void TakeTaps(const engine::GameObject* object, bool takes) {
    if (!object) return;
    if (auto* picture = object->GetComponent<engine::Image>()) picture->raycastTarget = takes;
}

namespace {

// Built from the object upward, each parent going in front: Dress, then Bar/Dress, then
// Canvas/Bar/Dress.
std::string PathOf(const engine::GameObject* object) {
    std::string path = object->name();
    for (const engine::Transform* t = object->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace

void ReportMissing(const engine::Component& level, const char* field, const engine::GameObject* object,
                   std::type_index component) {
    const engine::ComponentTypeInfo* levelType = engine::TypeRegistry::Of(level);
    const engine::ComponentTypeInfo* wanted = engine::TypeRegistry::Find(component);
    std::string where = fmt::format("scene \"{}\", {} field \"{}\"", level.gameObject()->scene().name(),
                                    levelType ? levelType->name : "level", field);
    // PathOf reads the object at once, so a null one needs its own message. A component type that
    // the registry does not know is given by its raw type name.
    if (!object) engine::Log::ErrorF("{}: names no object", where);
    else engine::Log::ErrorF("{}: object \"{}\" has no {}", where, PathOf(object), wanted ? wanted->name : component.name());
}

// Compares objects, not colliders: any collider on the item's own object counts, one on a child
// object does not.
bool IsItem(const engine::Collider2D* other, const engine::Ref<DraggableItem>& item) {
    return other && item && other->gameObject() == item->gameObject();
}

engine::Ref<DraggableItem> DragOf(const engine::Ref<TriggerEmitter>& item) {
    return engine::Ref<DraggableItem>(item ? item->GetComponent<DraggableItem>() : nullptr);
}

// Unlike EndDrag, this does not call OnPointerUp.
void StopDragHere(DraggableBase* item) {
    if (!item) return;
    item->dragging = false;
    item->setEnabled(false);
}

void EndDrag(const engine::Ref<TriggerEmitter>& item) {
    if (auto drag = DragOf(item)) drag->OnPointerUp();
}

void ToBar(const engine::Ref<TriggerEmitter>& item) {
    if (Inventory::cur && item) Inventory::cur->EnableItem(item->gameObject());
}

void FromBar(const engine::Ref<TriggerEmitter>& item) {
    if (Inventory::cur && item) Inventory::cur->DisableItem(item->gameObject());
}

void FromBarEndingDrag(const engine::Ref<TriggerEmitter>& item) {
    // The drag ends while the item is still in the bar, and only if one is held, so an idle item
    // gets no OnPointerUp.
    if (auto drag = DragOf(item); drag && drag->dragging) drag->OnPointerUp();
    FromBar(item);
}

// With three places and count 2, list[2] is shown and count becomes 3; the next call answers
// false. A null entry is still counted, since Show just skips it.
bool ShowNextOf(const std::vector<engine::Ref<engine::GameObject>>& list, int& count) {
    if (count < 0 || count >= static_cast<int>(list.size())) return false;
    Show(list[static_cast<size_t>(count)], true);
    ++count;
    return true;
}

void ToBar(engine::GameObject* item) {
    if (Inventory::cur && item) Inventory::cur->EnableItem(item);
}

void FromBarEndingDrag(engine::GameObject* item) {
    if (!item) return;
    if (auto* drag = item->GetComponent<DraggableItem>(); drag && drag->dragging) drag->OnPointerUp();
    if (Inventory::cur) Inventory::cur->DisableItem(item);
}

bool Named(const engine::Collider2D* other, const char* name) { return other && other->gameObject()->name() == name; }

bool NameContains(const engine::Collider2D* other, const char* word) {
    return other && other->gameObject()->name().find(word) != std::string::npos;
}

bool Tagged(const engine::Collider2D* other, const char* tag) { return other && other->gameObject()->CompareTag(tag); }

engine::Ref<engine::GameObject> Entering(const engine::Collider2D* other) {
    return other ? engine::Ref<engine::GameObject>(other->gameObject()) : engine::Ref<engine::GameObject>();
}

void PointRightAlong(engine::Transform* t, engine::Vector2 direction) {
    if (!t || (direction.x == 0 && direction.y == 0)) return;
    // Straight up, (0, 1), gives 90 degrees and left, (-1, 0), gives 180.
    const float degrees = std::atan2(direction.y, direction.x) * 180.f / std::numbers::pi_v<float>;
    t->setRotation(engine::Quaternion::Euler({0, 0, degrees}));
}

bool FirstPointerPressedThisFrame() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    // Any finger that has just come down counts, not only the first in the list.
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

void ReparentWhileDragged(const engine::Ref<DraggableItem>& dragger,
                          std::function<engine::Transform*()> dragParent) {
    if (!dragger) return;
    struct Home {
        engine::Ref<engine::Transform> parent;
        int siblingIdx = 0;
    };
    // Shared because both listeners use the same record and outlive this call.
    auto home = std::make_shared<Home>();
    dragger->DragStartedEvent.AddListener([dragger, home, dragParent = std::move(dragParent)] {
        engine::Transform* layer = dragParent ? dragParent() : nullptr;
        // Leaving before the record is filled keeps its parent null, so the end of this drag moves
        // nothing.
        if (!dragger || !layer) return;
        engine::Transform* t = dragger->transform();
        // Parent and index are both read before SetParent, which changes them.
        home->parent = t->parent();
        home->siblingIdx = t->GetSiblingIndex();
        t->SetParent(layer);
    });
    dragger->DragEndedEvent.AddListener([dragger, home] {
        if (!dragger || !home->parent) return;
        engine::Transform* t = dragger->transform();
        t->SetParent(home->parent.get());
        // The index counts within the current parent, so it is set after the parent.
        t->SetSiblingIndex(home->siblingIdx);
        // Cleared so that a second end without a new start does nothing.
        home->parent = nullptr;
    });
}

}  // namespace game::levels
