#pragma once
// A whole picture (or a video's output) shown through a movable UV rectangle.
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    // The picture's asset path or a name that a producer (a video player) fills.
    std::string texture;
    // The part of the picture shown, in 0..1 texture coordinates; may scroll past 1.
    Rect uvRect{0, 0, 1, 1};

    // The size of the picture under assets/, or nullopt for a name with no file.
    std::optional<Vector2> textureSize() const;
    // The rectangle becomes the picture's pixel size times the UV rectangle's size.
    void SetNativeSize() override;

    static void Describe(TypeBuilder<RawImage>& t);
};

}  // namespace engine
