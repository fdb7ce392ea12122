/*
 * Gathers curve values into a flat list of entries, mixes two such lists, and writes the result to
 * an object tree. Sample appends without clearing, so a pose is cleared before it is filled
 * afresh. Entries point at the curves inside the clip, so the clip must stay alive and unmoved
 * until the pose has been applied or cleared.
 */
#include "engine/animation/ClipPose.h"

#include "engine/core/GameObject.h"

namespace engine {

void ClipPose::Sample(const AnimationClip& clip, double time) {
    if (clip.curves.empty()) return;
    float local = static_cast<float>(clip.LocalTime(time));
    for (const auto& c : clip.curves) entries_.push_back(Entry{&c, c.curve.Evaluate(local, c.property->discrete)});
}

ClipPose::Entry* ClipPose::FindSame(const ClipCurve& c) {
    for (auto& e : entries_)
        if (e.curve->property == c.property && e.curve->path == c.path) return &e;
    return nullptr;
}

void ClipPose::BlendToward(const ClipPose& other, float weight) {
    for (const auto& o : other.entries_) {
        Entry* mine = FindSame(*o.curve);
        if (!mine) {
            entries_.push_back(o);
            continue;
        }
        // Discrete values cannot be mixed: at weight 0.49 the old value stays, at 0.5 the other
        // one replaces it. A continuous value going from 2 to 6 at weight 0.25 becomes 3.
        if (o.curve->property->discrete) {
            if (weight >= 0.5f) *mine = o;
        } else {
            mine->value = Vector3::Lerp(mine->value, o.value, weight);
            mine->curve = o.curve;
        }
    }
}

void ClipPose::Apply(GameObject& root) const {
    // Setting a property may run code that destroys the root, so the reference is tested again
    // before each entry.
    Ref<GameObject> alive(&root);
    for (const auto& e : entries_) {
        if (!alive) return;
        GameObject* target = &root;
        if (!e.curve->path.empty()) {
            Transform* t = root.transform()->Find(e.curve->path);
            if (!t) continue;
            target = t->gameObject();
        }
        e.curve->property->set(*target, e.value, e.curve->curve.components());
    }
}

}  // namespace engine
