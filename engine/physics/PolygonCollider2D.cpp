/*
 * Turns a point outline, or the rect when there are no points, into convex physics shapes in world
 * space. BuildWorldShapes moves the outline through the transform, drops repeated neighbours and
 * makes it counter-clockwise, because the helpers read a left turn as a convex corner. A small
 * convex outline then goes out whole, and other outlines are cut into triangles.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(PolygonCollider2D);

namespace {

constexpr int kMaxConvexPoints = 8;  // what one physics polygon holds

// Twice the signed area of triangle o, a, b: positive for a left turn, zero on a line. (0,0),
// (1,0), (1,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Counter-clockwise points: every turn is to the left.
bool IsConvex(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon. A self-crossing outline yields the
// triangles found before clipping got stuck.
void Triangulate(std::vector<Vector2> p, std::vector<ColliderShape2D>& out) {
    // The tolerance grows with the outline's area, so a 100 x 100 square treats turns up to 0.01
    // as straight.
    const float eps = 1e-6f * std::max(1.0f, std::fabs(SignedArea(p)));
    size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        size_t n = p.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vector2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            float turn = Cross(a, b, c);
            if (std::fabs(turn) <= eps) {  // a point on a straight line adds nothing
                p.erase(p.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
            if (turn < 0) continue;
            bool ear = true;
            // The ear's own corners are skipped, since InTriangle counts boundary points as inside
            // and they would reject the ear.
            for (size_t k = 0; k < n && ear; ++k)
                if (k != i && k != (i + n - 1) % n && k != (i + 1) % n && InTriangle(p[k], a, b, c)) ear = false;
            if (!ear) continue;
            out.push_back(ColliderShape2D::Polygon({a, b, c}));
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return;
    }
    if (p.size() == 3 && std::fabs(Cross(p[0], p[1], p[2])) > eps) out.push_back(ColliderShape2D::Polygon(p));
}

}  // namespace

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
    t.Base<Collider2D>().Field("points", &PolygonCollider2D::points_);
}

void PolygonCollider2D::setPoints(std::vector<Vector2> value) {
    points_ = std::move(value);
    ShapeChanged();
}

void PolygonCollider2D::BuildWorldShapes(std::vector<ColliderShape2D>& out) const {
    std::vector<Vector2> local = points_;
    if (FollowsRect()) {
        Rect r = AutoRect({100, 100});
        local = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
    }
    Transform* t = transform();
    std::vector<Vector2> world;
    for (Vector2 p : local) {
        Vector2 w = Vector2(t->TransformPoint(Vector3(p + offset_)));
        if (world.empty() || !(w == world.back())) world.push_back(w);
    }
    while (world.size() > 1 && world.front() == world.back()) world.pop_back();
    // Fewer than three points enclose nothing, so `out` stays as it was.
    if (world.size() < 3) return;
    // Clockwise input or a mirroring scale gives a negative area; unreversed, convex corners would
    // look like dents to the helpers.
    if (SignedArea(world) < 0) std::reverse(world.begin(), world.end());
    // A convex outline of 8 points stays whole; one of 9 exceeds the limit and becomes at most 7
    // triangles.
    if (world.size() <= kMaxConvexPoints && IsConvex(world)) out.push_back(ColliderShape2D::Polygon(world));
    else Triangulate(std::move(world), out);
}

}  // namespace engine
