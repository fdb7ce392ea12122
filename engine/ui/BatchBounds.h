#pragma once
// The world bounds of the rectangles in one canvas batch, kept between raycasts. Each query
// reads every transform's own values (anchors, pivot, size, position, rotation, scale) and
// compares them with the last ones; only what changed, and what hangs below it, is computed
// again. A still UI thus costs one comparison per object instead of a walk up the transform
// chain per graphic.
//
// The bounds only rule graphics out: a rectangle is skipped when the point lies clearly outside
// it, by a margin far above the float rounding of the exact test, so the exact test still
// decides every close call. Seen along the screen's z axis, i.e. for overlays (no camera).
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;
class Transform;

class BatchBounds {
public:
    // Nodes come parents first: `parent` indexes an earlier node, -1 for the canvas itself (the
    // first). Only nodes added with `probe` are tested against points.
    void Add(const Transform* t, int parent, bool probe);
    void RemoveLast();
    size_t size() const { return entries_.size(); }

    // Brings the bounds up to date and appends, in node order, the probed nodes whose
    // rectangle may hold the screen point.
    void NodesNear(Vector2 screenPoint, std::vector<int>& out);

private:
    // What a node's place follows from, compared bit for bit between queries.
    struct Inputs {
        Quaternion rotation;
        Vector3 scale;
        Vector2 anchorMin, anchorMax, pivot;  // rectangles only
        Vector2 anchoredPosition;             // a plain transform's local x, y
        Vector2 sizeDelta;                    // rectangles only
        float z;                              // local z
    };
    // A rectangle's place in the world: point = l * local + t, l split into its diagonal and
    // the rest so that the common unrotated case reads one small block.
    struct Geometry {
        float t[3];
        float reach;  // sum of |t| down the chain: scales the rounding of the exact test
        Rect rect;    // local rectangle; empty for a plain transform
        float diag[3];
        bool isRect;
        bool diagonal;   // no rotation at or above: off is all zero (and not kept)
        bool exactOnly;  // a rotation at or above that is not a unit quaternion
        float off[6];    // l01, l02, l10, l12, l20, l21
    };
    // The world box around the rectangle, by centre and half extents.
    struct Box {
        enum Kind : unsigned char { Never, Test, Always } kind = Never;  // Never: not probed or no rectangle
        float cx = 0, cy = 0, ex = 0, ey = 0;
        float slack = 0;  // the margin's share that grows with the chain's coordinates
    };
    struct Entry {
        const Transform* transform;
        const RectTransform* rect;  // null for a plain transform, whose graphics are never hit
        int parent;
        bool probe;
        bool valid;  // inputs, geometry and box computed at least once
        Inputs inputs;
    };

    static Inputs Read(const Entry& e);
    static bool Unchanged(const Entry& e);
    static bool Same(const Geometry& a, const Geometry& b);
    static void WorldOf(const Transform* t, Geometry& out);
    static void Place(const Geometry& parent, const Entry& e, const Inputs& in, Geometry& out);
    static void Compose(const Geometry& parent, Vector3 localPosition, Quaternion rotation, Vector3 scale,
                        Geometry& out);
    static Box BoxOf(const Geometry& g);
    static bool Near(const Box& b, Vector2 p, float baseMargin);

    // Parallel arrays: what each query reads for every node (entries_, boxes_) apart from what
    // only a change needs (geometry_).
    std::vector<Entry> entries_;
    std::vector<Box> boxes_;
    std::vector<Geometry> geometry_;
    std::vector<unsigned char> changed_;
};

}  // namespace engine
