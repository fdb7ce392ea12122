#pragma once
// Draws labels with SDL_ttf where the engine's text layout puts their lines: each line of
// the layout is drawn in real font metrics, aligned in the label's rectangle as the layout
// aligns it (squeezed when the real glyphs are wider than the rectangle), in runs of one
// face, size, style and colour. Only the visible characters (maxVisibleCharacters) are drawn,
// but the whole line is measured, so that typing text does not move.
#include <string>
#include <string_view>
#include <vector>

#include "app/render/DrawContext.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {
class Text;
}

namespace app::render {

class TextDrawer {
public:
    explicit TextDrawer(DrawContext& context) : ctx_(context) {}

    // `multiplier`: the renderer colour and the canvas groups' alpha, applied to every
    // character's own colour.
    void Draw(const engine::Text& text, const Space& space, engine::Color multiplier);
    // Plain text at `pixelSize` output pixels in the top-left corner of a local rectangle.
    void DrawCornerLabel(const Space& space, const engine::Rect& rect, std::string_view label, float pixelSize,
                         engine::Color color);

private:
    // The quads of every line of a label, worked out from its layout and the fonts.
    void Plan(const TextSource& source, std::vector<TextMark>& marks);

    DrawContext& ctx_;
};

}  // namespace app::render
