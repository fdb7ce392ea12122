/*
 * Works out how large an image wants to be and which part of its rectangle the sprite covers.
 * Sprite pixels become canvas units by division by pixelsPerUnit, which the native size and both
 * preferred sizes share.
 */
#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Describe binds the field directly, so a loaded value bypasses this clamp; the getter clamps
// again.
void Image::setFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

bool Image::showsAnything() const {
    if (drawColor().a <= 0) return false;
    return !(type == Type::Filled && fillAmount() <= 0);
}

float Image::pixelsPerUnit() const {
    float reference = 100;
    if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit;
    float spritePpu = sprite.empty() ? 100 : sprite.pixelsPerUnit;
    // A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels cover
    // 32 units. A reference of zero or less falls back to 1.
    return reference > 0 ? spritePpu / reference : 1.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (sprite.empty() || !rt) return;
    float ppu = pixelsPerUnit();
    // Joined anchors make sizeDelta the full size, whatever the parent's size.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(sprite.size() / ppu);
}

Rect Image::drawingRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // The height checks also keep the two ratios below from dividing by zero.
    if (!preserveAspect || sprite.empty() || sprite.size().y <= 0 || r.height <= 0) return r;
    float spriteRatio = sprite.size().x / sprite.size().y;
    float rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return {r.x, r.y + (r.height - h) * rt->pivot().y, r.width, h};
    }
    // The pivot divides the spare room: a square sprite in a 200 x 100 rectangle is 100 wide and,
    // at pivot 0.5, starts 50 in.
    float w = r.height * spriteRatio;
    return {r.x + (r.width - w) * rt->pivot().x, r.y, w, r.height};
}

float Image::preferredWidth() const {
    if (sprite.empty()) return 0;
    // Only the borders are requested here: two of 8 pixels ask for 16 at a ratio of 1, however
    // wide the sprite is.
    if (type == Type::Sliced || type == Type::Tiled) return (sprite.border.x + sprite.border.width) / pixelsPerUnit();
    return sprite.size().x / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (sprite.empty()) return 0;
    if (type == Type::Sliced || type == Type::Tiled) return (sprite.border.y + sprite.border.height) / pixelsPerUnit();
    return sprite.size().y / pixelsPerUnit();
}

void Image::Describe(TypeBuilder<Image>& t) {
    t.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

ENGINE_REGISTER_COMPONENT(Image);

}  // namespace engine
