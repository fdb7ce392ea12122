#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;

class Transform : public Component {
public:
    Transform() { MarkChanged(); }
    ~Transform() override;

    Transform* parent() const { return parent_; }
    // This transform as a RectTransform, or null: layout walks parents every frame, and a
    // virtual call costs far less there than a dynamic_cast.
    virtual RectTransform* asRectTransform() { return nullptr; }
    virtual const RectTransform* asRectTransform() const { return nullptr; }
    // Moves this object under `newParent` (null: the scene root). With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a "a/b/c" path of names; null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        MarkChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) {
        localRotation_ = q;
        MarkChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vector3 e) { setLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        MarkChanged();
    }

    Vector3 position() const;
    void setPosition(Vector3 p);
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 e) { setRotation(Quaternion::Euler(e)); }
    // World scale, ignoring skew from rotated parents.
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 delta) { setPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) { setLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    // Unlinks from the parent or the scene's roots; for the engine.
    void DetachFromParent();

    // Change marks, so that a reader of world poses can tell cheaply that nothing moved:
    // every write to a transform's local state or parent stamps it with the next tick of one
    // clock. A world pose read at tick `mark` still holds while no transform from this one up
    // to the root carries a later stamp.
    static std::uint64_t ChangeClock() { return changeClock_; }
    bool ChangedSince(std::uint64_t mark) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changed_ > mark) return true;
        return false;
    }

protected:
    // Called after the parent changed or a child was added or removed.
    virtual void OnParentChanged() {}
    void MarkChanged() { changed_ = ++changeClock_; }
    Vector3 localPosition_{};

private:
    static inline std::uint64_t changeClock_ = 0;
    std::uint64_t changed_ = 0;
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
