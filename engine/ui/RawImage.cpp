/*
 * Finds the pixel size of the named picture and can fit the rectangle to the part of it that is
 * shown.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {

std::optional<Vector2> RawImage::textureSize() const {
    if (texture.empty()) return std::nullopt;
    return PicturePixelSize(texture);
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    auto size = textureSize();
    if (!rt || !size) return;
    // With both anchors at one point, the size delta is the whole size and no longer depends on
    // the parent.
    rt->setAnchorMax(rt->anchorMin());
    // A negative UV size mirrors the picture, so its magnitude counts: 256x128 with a UV size of
    // -0.5 by 1 gives 128x128.
    rt->setSizeDelta({std::round(size->x * std::fabs(uvRect.width)), std::round(size->y * std::fabs(uvRect.height))});
}

void RawImage::Describe(TypeBuilder<RawImage>& t) {
    t.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect).Method("SetNativeSize",
                                                                                                     &RawImage::SetNativeSize);
}

ENGINE_REGISTER_COMPONENT(RawImage);

}  // namespace engine
