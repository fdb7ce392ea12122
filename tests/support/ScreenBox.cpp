/*
 * Measures objects in screen pixels by passing their world corners through the canvas's event
 * camera and taking the extremes. DrawnBox starts from that rectangle and walks the children,
 * widening it by each one that draws something.
 */
#include "support/ScreenBox.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace test {

std::optional<Box> ScreenBox(engine::GameObject* go, const std::string& name) {
    auto* rt = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    if (!rt) return std::nullopt;
    const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* cam = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->eventCamera() : nullptr;
    // Starts inside out, so the first corner sets all four edges.
    Box b{name, 1e9f, 1e9f, -1e9f, -1e9f};
    engine::Vector3 scale = rt->localScale();
    // A zero on either axis would flatten the corners, so both axes are read at 1 and the real
    // scale is put back straight after.
    if (scale.x == 0 || scale.y == 0) rt->setLocalScale({1, 1, 1});
    auto corners = rt->GetWorldCorners();
    rt->setLocalScale(scale);
    for (engine::Vector3 c : corners) {
        engine::Vector3 s = cam ? cam->WorldToScreenPoint(c) : c;
        b.x0 = std::min(b.x0, s.x);
        b.y0 = std::min(b.y0, s.y);
        b.x1 = std::max(b.x1, s.x);
        b.y1 = std::max(b.y1, s.y);
    }
    return b;
}

namespace {

// Fully transparent pictures and texts, and texts that parse to nothing, do not count.
bool Shows(const engine::GameObject& go) {
    if (const auto* image = go.GetComponent<engine::Image>();
        image && image->enabled() && image->showsAnything() && image->sprite.placeholderColor.a > 0)
        return true;
    const auto* text = go.GetComponent<engine::Text>();
    return text && text->enabled() && text->drawColor().a > 0 && !text->GetParsedText().empty();
}

void JoinDrawn(engine::Transform* t, Box& box) {
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        // Skipping here leaves out the child's whole subtree.
        if (!child->activeSelf()) continue;
        if (Shows(*child))
            if (auto b = ScreenBox(child, "")) {
                box.x0 = std::min(box.x0, b->x0);
                box.y0 = std::min(box.y0, b->y0);
                box.x1 = std::max(box.x1, b->x1);
                box.y1 = std::max(box.y1, b->y1);
            }
        // Goes on below a child that draws nothing itself, since its own children may.
        JoinDrawn(child->transform(), box);
    }
}

}  // namespace

std::optional<Box> DrawnBox(engine::GameObject* go, const std::string& name) {
    auto box = ScreenBox(go, name);
    // A box also proves `go` is not null, so its transform is read only then.
    if (box) JoinDrawn(go->transform(), *box);
    return box;
}

}  // namespace test
