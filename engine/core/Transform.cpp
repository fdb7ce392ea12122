/*
 * Maintains the transform tree and converts between local and world space. Links are kept at both
 * ends: a child points to its parent and stands in the parent's list, while an object without a
 * parent stands in its scene's roots, so reparenting must update both. World values are not
 * cached: reads walk up through the parents, and world setters turn their argument into a local
 * value and store that.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

Transform::~Transform() = default;

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as its own child here, which is also how SetParent refuses to put one under
// itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

namespace {

// The roots list is found through an object's scene handle, so a subtree moved under a parent in
// another scene must take the new handle throughout.
void SetSceneRecursive(Transform* t, int handle) {
    t->gameObject()->InitSceneHandle(handle);
    for (Transform* c : t->children()) SetSceneRecursive(c, handle);
}

}  // namespace

void Transform::DetachFromParent() {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    } else if (Engine* e = Engine::Current()) {
        if (SceneData* s = e->scenes().Find(gameObject()->scene().handle())) {
            auto& roots = s->roots;
            roots.erase(std::remove(roots.begin(), roots.end(), gameObject()), roots.end());
        }
    }
    MarkChanged();
    Engine::TouchHierarchy();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::ErrorF("SetParent: '{}' cannot become a child of its own descendant '{}'", name(), newParent->name());
        return;
    }
    // Read before detaching, while the old parent chain still defines the world pose.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    DetachFromParent();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(this);
        SetSceneRecursive(this, newParent->gameObject()->scene().handle());
    } else if (SceneData* s = Engine::Get().scenes().Find(gameObject()->scene().handle())) {
        // The scene handle is unchanged, so an object taken from its parent becomes the last root
        // of the scene it was already in.
        s->roots.push_back(gameObject());
    }
    Engine::TouchHierarchy();

    if (worldPositionStays) {
        setRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        // World scale 6 under a parent of world scale 2 gives local scale 3. On an axis where the
        // parent's scale is 0 the world value is stored undivided.
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        setPosition(worldPos);
    }
    // Also stamps the direct writes to parent_ and localScale_ above, which do not go through a
    // marking setter.
    MarkChanged();
    OnParentChanged();
    bool parentActive = parent_ ? parent_->gameObject()->activeInHierarchy() : true;
    if (gameObject()->isActivated()) gameObject()->UpdateActiveInHierarchy(parentActive);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& sib = parent_->children_;
        return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
    }
    if (SceneData* s = Engine::Get().scenes().Find(gameObject()->scene().handle())) {
        auto& roots = s->roots;
        return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The index is clamped after the item is taken out, so it is the item's final place:
        // moving A to 2 in A B C D gives B C A D. A negative index means first.
        int i = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + i, item);
    };
    if (parent_) move(parent_->children_, this);
    else if (SceneData* s = Engine::Get().scenes().Find(gameObject()->scene().handle())) move(s->roots, gameObject());
    Engine::TouchHierarchy();
}

// Relies on the clamp in SetSiblingIndex to turn a huge index into the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Each part takes the first child of that name and never goes back: if two children are called "a"
// and only the second has "b", "a/b" gives null. An empty path gives null too, while "a/" finds
// "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale, then rotation, then position: unrotated, with scale 2 and position 5, a point at 1
    // lands at 7 in the parent. localPosition() is virtual, so a RectTransform contributes its
    // laid-out position.
    Vector3 local = localPosition() + localRotation_ * Vector3::Scale(localScale_, p);
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint from the root down: 7 in the parent becomes 7 - 5 = 2, then 2 / 2 = 1. An
// axis with scale 0 cannot be undone and gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 v = localRotation_.Inverse() * (inParent - localPosition());
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

// Leaves position out but applies scale, unlike TransformDirection, which only rotates.
Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 r = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(r) : r;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(world) : world;
    Vector3 v = localRotation_.Inverse() * inParent;
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition()) : localPosition(); }

// Goes through the virtual setter, so a RectTransform can store the position in its own terms.
void Transform::setPosition(Vector3 p) { setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Solves parent * local = q for local; the order matters, since quaternion products do not
// commute.
void Transform::setRotation(Quaternion q) { setLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q); }

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

}  // namespace engine
