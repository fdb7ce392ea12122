#include "support/ScreenBox.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace test {

std::optional<Box> ScreenBox(engine::GameObject* go, const std::string& name) {
    auto* rt = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    if (!rt) return std::nullopt;
    const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* cam = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->eventCamera() : nullptr;
    Box b{name, 1e9f, 1e9f, -1e9f, -1e9f};
    engine::Vector3 scale = rt->localScale();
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

}  // namespace test
