#include "engine/ui/BatchBounds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/RectTransform.h"

namespace engine {
namespace {

using Matrix = std::array<float, 9>;  // row-major

constexpr size_t kAhead = 8;

Matrix LinearOf(const float diag[3], const float off[6], bool diagonal) {
    if (diagonal) return {diag[0], 0, 0, 0, diag[1], 0, 0, 0, diag[2]};
    return {diag[0], off[0], off[1], off[2], diag[1], off[3], off[4], off[5], diag[2]};
}

bool Unrotated(Quaternion q) { return q.x == 0 && q.y == 0 && q.z == 0; }

// The bits that differ between two values: exact, and a handful of integer operations.
std::uint64_t Diff(float a, float b) { return std::bit_cast<std::uint32_t>(a) ^ std::bit_cast<std::uint32_t>(b); }
std::uint64_t Diff(Vector2 a, Vector2 b) { return std::bit_cast<std::uint64_t>(a) ^ std::bit_cast<std::uint64_t>(b); }
std::uint64_t Diff(Vector3 a, Vector3 b) { return Diff(Vector2{a.x, a.y}, Vector2{b.x, b.y}) | Diff(a.z, b.z); }
std::uint64_t Diff(Quaternion a, Quaternion b) {
    return Diff(Vector2{a.x, a.y}, Vector2{b.x, b.y}) | Diff(Vector2{a.z, a.w}, Vector2{b.z, b.w});
}

}  // namespace

void BatchBounds::Add(const Transform* t, int parent, bool probe) {
    entries_.push_back({t, dynamic_cast<const RectTransform*>(t), parent, probe, false, {}});
    boxes_.emplace_back();
    geometry_.emplace_back();
}

void BatchBounds::RemoveLast() {
    entries_.pop_back();
    boxes_.pop_back();
    geometry_.pop_back();
}

// Bit for bit, without early exits: a still UI compares everything anyway.
inline bool BatchBounds::Unchanged(const Entry& e) {
    const Inputs& in = e.inputs;
    std::uint64_t diff = Diff(e.transform->localRotation(), in.rotation) | Diff(e.transform->localScale(), in.scale);
    if (const RectTransform* rt = e.rect)
        diff |= Diff(rt->anchorMin(), in.anchorMin) | Diff(rt->anchorMax(), in.anchorMax) | Diff(rt->pivot(), in.pivot) |
                Diff(rt->anchoredPosition(), in.anchoredPosition) | Diff(rt->sizeDelta(), in.sizeDelta) |
                Diff(rt->anchoredPosition3D().z, in.z);
    else
        diff |= Diff(e.transform->localPosition(), Vector3{in.anchoredPosition.x, in.anchoredPosition.y, in.z});
    return diff == 0;
}

void BatchBounds::NodesNear(Vector2 p, std::vector<int>& out) {
    size_t n = entries_.size();
    if (n == 0) return;
    if (changed_.size() < n) changed_.resize(n);
    // The rounding of the exact test grows with the coordinates it passes through: the point,
    // every translation down the chain and the rectangle's extent.
    const float base = 1e-3f + 1e-4f * (std::fabs(p.x) + std::fabs(p.y));

    // The canvas's place depends on everything above it: computed, then compared.
    Geometry head;
    WorldOf(entries_[0].transform, head);
    Entry& first = entries_[0];
    changed_[0] = !first.valid || !Same(head, geometry_[0]);
    if (changed_[0]) {
        geometry_[0] = head;
        boxes_[0] = first.probe ? BoxOf(head) : Box{};
        first.valid = true;
    }
    for (size_t i = 1; i < n; ++i) {
        // The transforms lie apart on the heap: ask for them a few nodes ahead (their placement
        // values sit past the first cache line; a wrong guess costs nothing but the hint).
        if (i + kAhead < n) {
            const char* next = reinterpret_cast<const char*>(entries_[i + kAhead].transform);
            __builtin_prefetch(next + 0x40);
            __builtin_prefetch(next + 0x80);
        }
        Entry& e = entries_[i];
        size_t parent = static_cast<size_t>(e.parent);
        // Compared in place: a copy of the inputs on the stack costs more than the comparison.
        bool changed = changed_[parent] || !e.valid || !Unchanged(e);
        changed_[i] = changed;
        if (changed) {
            e.inputs = Read(e);
            Place(geometry_[parent], e, e.inputs, geometry_[i]);
            if (e.probe) boxes_[i] = BoxOf(geometry_[i]);
            e.valid = true;
        }
    }
    for (size_t i = 0; i < n; ++i)
        if (entries_[i].probe && Near(boxes_[i], p, base)) out.push_back(static_cast<int>(i));
}

BatchBounds::Inputs BatchBounds::Read(const Entry& e) {
    Inputs in{};
    if (const RectTransform* rt = e.rect) {
        in.anchorMin = rt->anchorMin();
        in.anchorMax = rt->anchorMax();
        in.pivot = rt->pivot();
        in.anchoredPosition = rt->anchoredPosition();
        in.sizeDelta = rt->sizeDelta();
        in.z = rt->anchoredPosition3D().z;
    } else {
        Vector3 lp = e.transform->localPosition();
        in.anchoredPosition = {lp.x, lp.y};
        in.z = lp.z;
    }
    in.rotation = e.transform->localRotation();
    in.scale = e.transform->localScale();
    return in;
}

bool BatchBounds::Same(const Geometry& a, const Geometry& b) {
    if (a.isRect != b.isRect || a.diagonal != b.diagonal || a.exactOnly != b.exactOnly) return false;
    std::uint64_t diff = Diff(Vector3{a.t[0], a.t[1], a.t[2]}, Vector3{b.t[0], b.t[1], b.t[2]}) | Diff(a.reach, b.reach) |
                         Diff(a.rect.position(), b.rect.position()) | Diff(a.rect.size(), b.rect.size()) |
                         Diff(Vector3{a.diag[0], a.diag[1], a.diag[2]}, Vector3{b.diag[0], b.diag[1], b.diag[2]});
    if (!a.diagonal)
        for (int i = 0; i < 6; ++i) diff |= Diff(a.off[i], b.off[i]);
    return diff == 0;
}

// The canvas's own place, through whatever lies above it, as Transform::TransformPoint has it.
void BatchBounds::WorldOf(const Transform* t, Geometry& g) {
    Geometry parent{};
    parent.diag[0] = parent.diag[1] = parent.diag[2] = 1;
    parent.diagonal = true;
    if (t->parent()) WorldOf(t->parent(), parent);
    Compose(parent, t->localPosition(), t->localRotation(), t->localScale(), g);
    auto* rt = dynamic_cast<const RectTransform*>(t);
    g.isRect = rt != nullptr;
    g.rect = rt ? rt->rect() : Rect{};
}

// RectTransform::rect() and localPosition() from the parent's rectangle computed just before,
// without the parent lookups (each a dynamic_cast) those make.
void BatchBounds::Place(const Geometry& parent, const Entry& e, const Inputs& in, Geometry& g) {
    Vector3 lp{in.anchoredPosition.x, in.anchoredPosition.y, in.z};
    Rect rect{};
    if (e.rect) {
        Rect pr = parent.isRect ? parent.rect : Rect{};
        Vector2 size = Vector2::Scale(pr.size(), in.anchorMax - in.anchorMin) + in.sizeDelta;
        rect = {-Vector2::Scale(in.pivot, size), size};
        Vector2 reference{};
        if (parent.isRect) {
            Vector2 a = in.anchorMin + Vector2::Scale(in.anchorMax - in.anchorMin, in.pivot);
            reference = pr.min() + Vector2::Scale(pr.size(), a);
        }
        Vector2 xy = reference + in.anchoredPosition;
        lp.x = xy.x;
        lp.y = xy.y;
    }
    Compose(parent, lp, in.rotation, in.scale, g);
    g.isRect = e.rect != nullptr;
    g.rect = rect;
}

// world(p) = parent(localPosition + rotation * (scale * p)).
void BatchBounds::Compose(const Geometry& p, Vector3 lp, Quaternion q, Vector3 s, Geometry& g) {
    g.exactOnly = p.exactOnly;
    bool unrotated = Unrotated(q);
    const float scale[3] = {s.x, s.y, s.z};
    if (p.diagonal && unrotated) {
        const float local[3] = {lp.x, lp.y, lp.z};
        for (int r = 0; r < 3; ++r) g.diag[r] = p.diag[r] * scale[r];
        for (int r = 0; r < 3; ++r) g.t[r] = p.diag[r] * local[r] + p.t[r];
        g.reach = p.reach + std::fabs(g.t[0]) + std::fabs(g.t[1]) + std::fabs(g.t[2]);
        g.diagonal = true;
        return;
    }
    Matrix pl = LinearOf(p.diag, p.off, p.diagonal);
    Matrix l;
    if (unrotated) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) l[r * 3 + c] = pl[r * 3 + c] * scale[c];
    } else {
        // The exact test undoes a rotation with its conjugate, which is its inverse only for a
        // unit quaternion.
        float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        if (!(std::fabs(norm - 1.0f) <= 1e-5f)) g.exactOnly = true;
        const Vector3 m[3] = {q * Vector3{s.x, 0, 0}, q * Vector3{0, s.y, 0}, q * Vector3{0, 0, s.z}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                l[r * 3 + c] = pl[r * 3] * m[c].x + pl[r * 3 + 1] * m[c].y + pl[r * 3 + 2] * m[c].z;
    }
    for (int r = 0; r < 3; ++r) g.t[r] = pl[r * 3] * lp.x + pl[r * 3 + 1] * lp.y + pl[r * 3 + 2] * lp.z + p.t[r];
    g.reach = p.reach + std::fabs(g.t[0]) + std::fabs(g.t[1]) + std::fabs(g.t[2]);
    g.diagonal = false;
    g.diag[0] = l[0], g.diag[1] = l[4], g.diag[2] = l[8];
    g.off[0] = l[1], g.off[1] = l[2], g.off[2] = l[3], g.off[3] = l[5], g.off[4] = l[6], g.off[5] = l[7];
}

BatchBounds::Box BatchBounds::BoxOf(const Geometry& g) {
    Box box{Box::Never, 0, 0, 0, 0, 0};
    if (!g.isRect) return box;  // a plain transform has no rectangle to hit
    float a = g.diag[0], b = 0, c = 0, d = g.diag[1];
    if (!g.diagonal) {
        // Tilted out of the screen plane: only the exact test can tell.
        if (g.exactOnly || g.off[1] != 0 || g.off[3] != 0 || g.off[4] != 0 || g.off[5] != 0) {
            box.kind = Box::Always;
            return box;
        }
        b = g.off[0], c = g.off[2];
    }
    // Turned within the screen plane at most: the box around the corners.
    const Rect& r = g.rect;
    float hw = 0.5f * r.width, hh = 0.5f * r.height;
    float x = r.x + hw, y = r.y + hh;
    box.kind = Box::Test;
    box.cx = g.t[0] + a * x + b * y;
    box.cy = g.t[1] + c * x + d * y;
    box.ex = std::fabs(a * hw) + std::fabs(b * hh);
    box.ey = std::fabs(c * hw) + std::fabs(d * hh);
    box.slack = 1e-4f * (g.reach + 2.0f * (box.ex + box.ey));
    return box;
}

// Anything not finite compares false here and so stays a candidate.
bool BatchBounds::Near(const Box& b, Vector2 p, float baseMargin) {
    if (b.kind != Box::Test) return b.kind == Box::Always;
    float margin = baseMargin + b.slack;
    float dx = std::fabs(p.x - b.cx) - b.ex, dy = std::fabs(p.y - b.cy) - b.ey;
    // One branch for both axes: which axis rules a rectangle out varies from one to the next.
    return !((dx > margin) | (dy > margin));
}

}  // namespace engine
