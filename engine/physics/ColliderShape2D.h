#pragma once
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// One convex piece of a collider in world units: a circle, a convex polygon (at most eight
// points) or a two-sided segment. Colliders describe themselves as a list of these; the
// physics world builds its shapes from them and a debug view may draw them.
struct ColliderShape2D {
    enum class Kind { Circle, Polygon, Edge };
    Kind kind = Kind::Polygon;
    std::vector<Vector2> points;  // polygon corners or the segment's two ends
    Vector2 center;               // circle
    float radius = 0;             // circle

    static ColliderShape2D Circle(Vector2 c, float r) {
        ColliderShape2D s;
        s.kind = Kind::Circle;
        s.center = c;
        s.radius = r;
        return s;
    }
    static ColliderShape2D Polygon(std::vector<Vector2> pts) {
        ColliderShape2D s;
        s.points = std::move(pts);
        return s;
    }
    static ColliderShape2D Edge(Vector2 a, Vector2 b) {
        ColliderShape2D s;
        s.kind = Kind::Edge;
        s.points = {a, b};
        return s;
    }
};

}  // namespace engine
