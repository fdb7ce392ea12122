#pragma once
// A sprite (or a plain rectangle without one) in the UI, simple, nine-sliced, tiled or filled.
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite sprite;
    // "imageType" in scene files, where "type" names the component.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90:
    // the corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Radial180: the edge
    // 0 bottom, 1 left, 2 top, 3 right. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;

    // Always 0..1, whatever a scene file wrote.
    float fillAmount() const { return Mathf::Clamp01(fillAmount_); }
    // Clamped to 0..1.
    void setFillAmount(float amount);
    // False for a filled image at 0 (and for an image whose colour is fully transparent):
    // nothing of it shows.
    bool showsAnything() const;

    // The rectangle's size becomes the sprite's pixel size (with the canvas's pixels per unit).
    void SetNativeSize() override;
    // The local rectangle the sprite covers: the whole rectangle, or with preserveAspect the
    // largest part of it with the sprite's proportions, centred.
    Rect drawingRect() const;
    // Pixels per canvas unit: the sprite's pixels per unit over the canvas's reference.
    float pixelsPerUnit() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

    static void Describe(TypeBuilder<Image>& t);

private:
    float fillAmount_ = 1;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Image::Type, {"Simple", engine::Image::Type::Simple}, {"Sliced", engine::Image::Type::Sliced},
                  {"Tiled", engine::Image::Type::Tiled}, {"Filled", engine::Image::Type::Filled});
ENGINE_ENUM_NAMES(engine::Image::FillMethod, {"Horizontal", engine::Image::FillMethod::Horizontal},
                  {"Vertical", engine::Image::FillMethod::Vertical}, {"Radial90", engine::Image::FillMethod::Radial90},
                  {"Radial180", engine::Image::FillMethod::Radial180},
                  {"Radial360", engine::Image::FillMethod::Radial360});
