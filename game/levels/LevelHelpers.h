#pragma once
// Small operations that the levels' code shares.
#include <functional>
#include <typeindex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/tasks/Task.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

class DraggableBase;
class DraggableItem;
class TriggerEmitter;
}  // namespace game

namespace game::levels {

// Starts a step of `owner`'s whose answer nobody waits for; its error, if any, is logged. It
// ends quietly with its owner, as the step itself does.
void ForgetAnswer(engine::Ref<engine::Object> owner, engine::Task<bool> task, const char* what);

// Shows or hides an optional scene object.
inline void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// A two-element array of poses or faces (0 before, 1 after): hides the first and shows the
// second; nothing when either is missing.
void SwapPair(const std::vector<engine::Ref<engine::GameObject>>& pair);

// Counting things into a fixed list of places (stones set up, leaves laid, flames lit): shows
// list[count] and counts it. Answers false, changing nothing, once every place is used, so an
// extra thing of the same kind is ignored instead of reading past the list.
bool ShowNextOf(const std::vector<engine::Ref<engine::GameObject>>& list, int& count);

// Shows or hides child `index` of an optional transform; nothing when it has no such child.
void ShowChild(const engine::Transform* parent, int index, bool shown);

// Shows or hides the object of an optional component (button, text, item...).
template <class C>
void Show(const engine::Ref<C>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// Hides the object of an optional component.
template <class C>
void Hide(const engine::Ref<C>& c) {
    if (c) c->gameObject()->SetActive(false);
}

// Whether an optional object is there and active itself; a missing one counts as hidden.
inline bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

template <class C>
bool Shown(const engine::Ref<C>& c) {
    return c && c->gameObject()->activeSelf();
}

// Lets the picture on the object (an Image) take taps or pass them through, as the levels'
// solutions do with the things a player could touch while they play; nothing for a missing
// object or picture.
void TakeTaps(const engine::GameObject* object, bool takes);

template <class C>
void TakeTaps(const engine::Ref<C>& c, bool takes) {
    if (c) TakeTaps(c->gameObject(), takes);
}

// The object of an optional component; null when the component is missing.
template <class C>
engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<C>& c) {
    return c ? engine::Ref<engine::GameObject>(c->gameObject()) : engine::Ref<engine::GameObject>();
}

// Says that `level`'s field `field` names no object, or one without the `component` that the
// level uses: an error naming the scene, the level, the field and the object.
void ReportMissing(const engine::Component& level, const char* field, const engine::GameObject* object,
                   std::type_index component);

// The C of the object that `level`'s field `field` (holding `ref`) names, which the level goes
// on to use; null, reported as above, when the object or its C is missing, so that a scene
// that lacks it leaves that part of the level undone instead of ending the game.
template <class C, class R>
C* Need(const engine::Component& level, const engine::Ref<R>& ref, const char* field) {
    const R* target = ref.tryGet();
    const engine::GameObject* object = nullptr;
    if constexpr (std::is_same_v<R, engine::GameObject>) object = target;
    else if (target) object = target->gameObject();
    C* found = object ? object->template GetComponent<C>() : nullptr;
    if (!found) ReportMissing(level, field, object, typeid(C));
    return found;
}

// A sound effect, played once; it is not stopped by a scene change.
inline void Sfx(const engine::AudioClip& clip) { ExtensionMethods::Play(clip, false); }

// The clip `times` times in a row (a snore): now, then each time the last one ends, on game time.
inline void SfxInARow(const engine::AudioClip& clip, int times) {
    Sfx(clip);
    for (int i = 1; i < times; ++i) ExtensionMethods::Play(clip, static_cast<float>(i) * clip.length());
}

// Whether `other` is a collider of the optional item's object.
bool IsItem(const engine::Collider2D* other, const engine::Ref<DraggableItem>& item);

// The drag component of an optional item; null when either is missing.
engine::Ref<DraggableItem> DragOf(const engine::Ref<TriggerEmitter>& item);

// Stops a drag where the item is and takes no new one: dragging cleared, component off.
// Nothing for a missing item.
void StopDragHere(DraggableBase* item);

// Lets go of the item's drag, whether or not one is held, so its end handlers run now.
void EndDrag(const engine::Ref<TriggerEmitter>& item);

// Puts the item into the current inventory bar; nothing happens without a bar or an item.
void ToBar(const engine::Ref<TriggerEmitter>& item);

// Takes the item out of the current inventory bar; nothing happens without a bar or an item.
void FromBar(const engine::Ref<TriggerEmitter>& item);

// FromBar that first ends a drag still held on the item, so that a hidden item is not left
// following the finger and its drop handlers still run.
void FromBarEndingDrag(const engine::Ref<TriggerEmitter>& item);

// The same for an item whose drag component and trigger sit on different objects (a spear
// whose tip catches): the item's object itself.
void ToBar(engine::GameObject* item);
void FromBarEndingDrag(engine::GameObject* item);

// Whether the other collider belongs to an object of that name.
bool Named(const engine::Collider2D* other, const char* name);

// Whether the other collider belongs to an object whose name contains `word`.
bool NameContains(const engine::Collider2D* other, const char* word);

// Whether the other collider belongs to an object with that tag.
bool Tagged(const engine::Collider2D* other, const char* tag);

// The object of the collider that came in; null for none.
engine::Ref<engine::GameObject> Entering(const engine::Collider2D* other);

// Where a marker (object or component) sits in its parent: the place a helping move goes to.
template <class T>
engine::Vector3 LocalOf(const engine::Ref<T>& marker) {
    return marker->transform()->localPosition();
}

// Turns the transform about z so that its right-hand axis points along `direction` (left as
// it is for a zero direction).
void PointRightAlong(engine::Transform* t, engine::Vector2 direction);

// A touch or the left mouse button went down in this frame.
bool FirstPointerPressedThisFrame();

// While the item is dragged it sits under the transform `dragParent` returns at the start of
// the drag (so that it draws above the scene); at the end it goes back to its own parent and
// place among its siblings. Nothing moves while `dragParent` returns null. Each item keeps its
// own saved place, so drags that overlap cannot send an item to another one's parent.
void ReparentWhileDragged(const engine::Ref<DraggableItem>& dragger,
                          std::function<engine::Transform*()> dragParent);

}  // namespace game::levels
