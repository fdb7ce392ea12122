/*
 * Turns images, raw images and world sprites into polygons in an object's local units (y up), maps
 * them through its Space and hands them to the painter. A Draw first looks for a texture; the
 * image and sprite paths do so through SourceOf, whose null texture sends a named sprite to
 * DrawLook and, if asked for, a name label. With a texture, the image's type or the sprite's
 * offset picks the helper that cuts rectangle and texture coordinates alike. Texture v runs down
 * while local y runs up, so the helpers pair a cell's top edge with its smaller v.
 */
#include "app/render/ImageDrawer.h"

#include <algorithm>
#include <optional>
#include <cmath>
#include <vector>

#include "app/render/TextDrawer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteRenderer.h"

namespace app::render {
namespace {

// A tiling that would need more cells than this is drawn as one stretched picture instead.
constexpr int kMaxTiles = 4096;
// Bounds the cells on each axis of a repeating texture; the last one takes whatever remains of the
// range.
constexpr int kMaxWrapCells = 64;

using engine::Image;
using engine::Rect;

// Segments per quarter circle: with both ends kept, a rounded outline has 4 * 6 = 24 points.
constexpr int kCornerSteps = 5;
constexpr int kCircleSteps = 40;
constexpr int kGradientBands = 16;
constexpr float kMaxCornerRadius = 28;  // local units (screen pixels of the 1080-wide canvas)
constexpr float kFullWidth = 1000;      // panels this wide are backgrounds: square corners
constexpr float kBadgeShare = 0.6f;     // a mood badge's height, of its face picture's
constexpr float kIconPictureShare = 0.7f;  // an icon's picture, of its disc

// A rounded rectangle as one convex polygon, in local units.
Polygon RoundedOutline(const Rect& r, float radius) {
    // Below half a unit the rounding would not show. Four points also let the painter use its fast
    // rectangle fill when the result is upright and untextured.
    if (radius <= 0.5f) return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    Polygon p;
    // The order must match the angles below: bottom right sweeps -90 to 0 degrees, top right 0 to
    // 90, and so on counter-clockwise. The straight sides come from joining one arc's last point
    // to the next arc's first, so another order would make the outline cross itself.
    const engine::Vector2 centres[4] = {{r.xMax() - radius, r.yMin() + radius}, {r.xMax() - radius, r.yMax() - radius},
                                        {r.xMin() + radius, r.yMax() - radius}, {r.xMin() + radius, r.yMin() + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        float from = -90.0f + 90.0f * static_cast<float>(corner);
        for (int i = 0; i <= kCornerSteps; ++i) {
            float a = (from + 90.0f * static_cast<float>(i) / kCornerSteps) * engine::Mathf::Deg2Rad;
            p.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
    return p;
}

Polygon EllipseOutline(const Rect& r) {
    Polygon p;
    for (int i = 0; i < kCircleSteps; ++i) {
        float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / kCircleSteps;
        p.push_back({r.center().x + r.width * 0.5f * std::cos(a), r.center().y + r.height * 0.5f * std::sin(a)});
    }
    return p;
}

// A fifth of the shorter side, up to the cap: 100 x 50 gives 10, while 300 x 200 would give 40 and
// is held at 28. Zero makes RoundedOutline return a plain rectangle.
float CornerRadius(const Rect& r) {
    if (r.width >= kFullWidth) return 0;
    return std::min(kMaxCornerRadius, 0.2f * std::min(std::fabs(r.width), std::fabs(r.height)));
}

// The white or black blended towards carries c's own alpha, so the result is as see-through as c.
engine::Color Lighter(engine::Color c, float t) { return engine::Color::Lerp(c, engine::Color{1, 1, 1, c.a}, t); }
engine::Color Darker(engine::Color c, float t) { return engine::Color::Lerp(c, engine::Color{0, 0, 0, c.a}, t); }

Polygon LocalQuad(const Rect& r) {
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
}

// Texture coordinates of a local point of `r`, given the picture's corners (v0 top, v1 bottom).
PaintVertex WithUv(const PaintVertex& p, const Rect& r, const ImageDrawer::Source& s) {
    // A side of zero length pins the coordinate to the first edge instead of dividing by zero. The
    // vertical share is measured from the top, because v grows downwards.
    float fx = r.width != 0 ? (p.x - r.xMin()) / r.width : 0;
    float fy = r.height != 0 ? (r.yMax() - p.y) / r.height : 0;
    return {p.x, p.y, s.u0 + (s.u1 - s.u0) * fx, s.v0 + (s.v1 - s.v0) * fy};
}

// Angles are in degrees, counter-clockwise from the x axis, with fromDeg not above toDeg;
// DrawFilled divides the span between them into wedges.
struct Sector {
    engine::Vector2 centre;
    float fromDeg = 0, toDeg = 0;
};

// The part of a radially filled image that shows: a wedge around the fill's centre.
Sector RadialSector(const Image& image, const Rect& r) {
    float f = image.fillAmount();
    // The origin indexes the four-entry tables below, so it has to stay within 0..3.
    int origin = std::clamp(image.fillOrigin, 0, 3);
    engine::Vector2 centre = r.center();
    float start = 0, total = 360;
    switch (image.fillMethod) {
        case Image::FillMethod::Radial90: {
            const engine::Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()},
                                                {r.xMax(), r.yMin()}};
            // The wedge turns around a corner, counted clockwise from the bottom left. The start
            // is the side of the quarter a clockwise fill leaves from: 90 degrees for the bottom
            // left, 0 for the top left.
            centre = corners[origin];
            start = 90.0f - 90.0f * static_cast<float>(origin);
            total = 90;
            break;
        }
        case Image::FillMethod::Radial180: {
            const engine::Vector2 edges[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y},
                                              {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
            // Here the wedge turns around the middle of a side: bottom, left, top, right. From the
            // bottom the half circle spans 0 to 180 degrees, from the left -90 to 90.
            centre = edges[origin];
            start = 180.0f - 90.0f * static_cast<float>(origin);
            total = 180;
            break;
        }
        default:
            // A full turn keeps the rectangle's centre and starts at the bottom, right, top or
            // left for origins 0 to 3.
            start = -90.0f + 90.0f * static_cast<float>(origin);
            break;
    }
    float sweep = total * f;
    // Clockwise runs towards smaller angles from the start; the other way starts at the far end.
    if (image.fillClockwise) return {centre, start - sweep, start};
    // For a full turn from the top (start 90) at a quarter fill, clockwise gives 0..90, the upper
    // right; this line gives -270..-180, the upper left.
    return {centre, start - total, start - total + sweep};
}

}  // namespace

ImageDrawer::Source ImageDrawer::SourceOf(const engine::Sprite& sprite) {
    Source s;
    if (sprite.empty() || !sprite.isPicture()) return s;
    const TextureCache::Picture* pic = ctx_.textures.PictureAt(sprite.name);
    if (!pic || pic->width <= 0 || pic->height <= 0) return s;
    s.texture = pic->texture;
    s.texWidth = static_cast<float>(pic->width);
    s.texHeight = static_cast<float>(pic->height);
    const Rect& r = sprite.rect;
    // A rectangle at the picture's origin is the whole picture (its size may only be the
    // sprite's stated pixel size); elsewhere it is a part of an atlas, y up from the bottom.
    if (r.x == 0 && r.y == 0) return s;
    // In a 256 x 256 picture, a part at (64, 64) of 32 x 32 gets u 0.25..0.375 and v 0.625..0.75.
    // Clamping keeps a rectangle that reaches past the picture within it.
    s.u0 = std::clamp(r.xMin() / s.texWidth, 0.0f, 1.0f);
    s.u1 = std::clamp(r.xMax() / s.texWidth, 0.0f, 1.0f);
    s.v0 = std::clamp(1.0f - r.yMax() / s.texHeight, 0.0f, 1.0f);
    s.v1 = std::clamp(1.0f - r.yMin() / s.texHeight, 0.0f, 1.0f);
    return s;
}

void ImageDrawer::DrawLook(const Space& space, const Rect& rect, const SpriteLook& look, engine::Color fill,
                           engine::Color color, bool flipX) {
    auto mapped = [&](const Polygon& local) {
        Polygon out;
        out.reserve(local.size());
        for (const PaintVertex& p : local) out.push_back(space.Map(p.x, p.y));
        return out;
    };
    // A look with its own colour takes the sprite's placeholder colour, already tinted; otherwise
    // the look's colour is tinted by the draw colour.
    engine::Color own = look.ownColor ? fill : Tint(look.top, color);
    switch (look.kind) {
        case SpriteLook::Kind::Picture:
            if (const TextureCache::Picture* pic = ctx_.textures.Emoji(look.picture); pic && pic->height > 0) {
                // Fitted whole into the rectangle, centred, keeping its proportions.
                float aspect = static_cast<float>(pic->width) / static_cast<float>(pic->height);
                // An icon's disc fills the rectangle; its picture keeps clear of the rim.
                float inset = look.disc ? kIconPictureShare : 1.0f;
                // The disc goes first so that the picture lies on top of it.
                if (look.disc) ctx_.painter.Fill(mapped(EllipseOutline(rect)), Tint(look.top, color));
                // The tighter side decides: a square picture in a 200 x 100 rectangle becomes 100
                // x 100, or 70 x 70 on a disc.
                float w = std::min(std::fabs(rect.width), std::fabs(rect.height) * aspect) * inset;
                float h = w / aspect;
                Rect fit{rect.center().x - w * 0.5f, rect.center().y - h * 0.5f, w, h};
                // The picture keeps its colours (or its tint); a see-through placeholder colour still hides it.
                engine::Color tint{color.r * look.tint.r, color.g * look.tint.g, color.b * look.tint.b, fill.a * look.tint.a};
                // Mirroring swaps the u coordinates and leaves the quad in place. The badge is
                // drawn afterwards, over the picture, and is not mirrored.
                ctx_.painter.Fill(space.Quad(fit, flipX ? 1.0f : 0.0f, 0, flipX ? 0.0f : 1.0f, 1), tint, pic->texture);
                if (!look.badge.empty()) DrawBadge(space, fit, look.badge, tint);
                return;
            }
            // Without the picture, a rounded panel in the placeholder colour takes its place.
            ctx_.painter.Fill(mapped(RoundedOutline(rect, CornerRadius(rect))), fill);
            return;
        case SpriteLook::Kind::Rounded:
            ctx_.painter.Fill(mapped(RoundedOutline(rect, CornerRadius(rect))), own);
            return;
        case SpriteLook::Kind::Circle:
            ctx_.painter.Fill(mapped(EllipseOutline(rect)), own);
            return;
        case SpriteLook::Kind::Gradient: {
            engine::Color top = look.ownColor ? Lighter(fill, 0.22f) : Tint(look.top, color);
            engine::Color bottom = look.ownColor ? Darker(fill, 0.18f) : Tint(look.bottom, color);
            // Opaque bands overlap by an output pixel, so that rounding leaves no seam; see-through
            // ones meet edge to edge, so that no seam is drawn twice.
            float overlap = top.a >= 0.999f && bottom.a >= 0.999f ? 1.0f / std::max(space.PixelsPerUnitY(), 1e-3f) : 0.0f;
            // Edges count from the top: edge 0 is yMax, edge 16 is yMin.
            auto edge = [&](int i) { return rect.yMax() - rect.height * static_cast<float>(i) / kGradientBands; };
            for (int i = 0; i < kGradientBands; ++i) {
                // Sampled at the band's middle, so the first band is about 3% of the way to the
                // bottom colour and the last about 97%.
                float t = (static_cast<float>(i) + 0.5f) / kGradientBands;
                // The overlap extends a band downwards, where the next one paints over it. The
                // last band gets none and so stays within the rectangle.
                Rect band = Rect::MinMax({rect.xMin(), edge(i + 1) - (i + 1 < kGradientBands ? overlap : 0)}, {rect.xMax(), edge(i)});
                ctx_.painter.Fill(space.Quad(band), engine::Color::Lerp(top, bottom, t));
            }
            return;
        }
        default:
            ctx_.painter.Fill(space.Quad(rect), own);
    }
}

void ImageDrawer::Draw(const Image& image, const Space& space, engine::Color color) {
    if (space.degenerate()) return;
    const engine::RectTransform* rt = image.rectTransform();
    if (!rt) return;
    Source src = SourceOf(image.sprite);
    engine::Color c = color;
    // An image without a sprite keeps the plain draw colour; a sprite whose picture is not found
    // brings its placeholder colour.
    if (!src.texture && !image.sprite.empty()) c = Tint(image.sprite.placeholderColor, color);
    Rect full = rt->rect();
    // Filled images go on to the switch even without a texture, since a look drawn whole would
    // hide the fill amount.
    if (!src.texture && !image.sprite.empty() && image.type != Image::Type::Filled) {
        DrawLook(space, image.type == Image::Type::Simple ? image.drawingRect() : full,
                 ctx_.looks.Of(*image.gameObject(), image.sprite), c, color);
        Label(space, full, image.gameObject()->name(), c);
        return;
    }
    switch (image.type) {
        case Image::Type::Sliced:
            if (src.texture) DrawSliced(image, space, src, c);
            else if (image.fillCenter) ctx_.painter.Fill(space.Quad(full), c);
            break;
        case Image::Type::Tiled:
            if (src.texture) DrawTiled(image, space, src, c);
            else ctx_.painter.Fill(space.Quad(full), c);
            break;
        case Image::Type::Filled:
            DrawFilled(image, space, src, c);
            break;
        default: {
            Rect r = image.drawingRect();
            ctx_.painter.Fill(space.Quad(r, src.u0, src.v0, src.u1, src.v1), c, src.texture);
        }
    }
    if (!src.texture) Label(space, full, image.gameObject()->name(), c);
}

void ImageDrawer::DrawSliced(const Image& image, const Space& space, const Source& src, engine::Color color) {
    Rect r = image.rectTransform()->rect();
    const engine::Sprite& sp = image.sprite;
    // Turns border widths from sprite pixels into local units. The border's x, y, width and height
    // hold left, bottom, right and top.
    float ppu = image.pixelsPerUnit() * image.pixelsPerUnitMultiplier;
    if (ppu <= 0) ppu = 1;
    float L = sp.border.x / ppu, B = sp.border.y / ppu, R = sp.border.width / ppu, T = sp.border.height / ppu;
    // Borders too wide for the rectangle shrink in proportion: 20 and 40 in a width of 30 become
    // 10 and 20, so the cuts in xs stay in order.
    if (L + R > r.width && L + R > 0) {
        float f = r.width / (L + R);
        L *= f;
        R *= f;
    }
    if (B + T > r.height && B + T > 0) {
        float f = r.height / (B + T);
        B *= f;
        T *= f;
    }
    float sw = std::max(sp.size().x, 1.0f), sh = std::max(sp.size().y, 1.0f);
    float xs[4] = {r.xMin(), r.xMin() + L, r.xMax() - R, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + B, r.yMax() - T, r.yMax()};
    float du = src.u1 - src.u0, dv = src.v1 - src.v0;
    // Texture cuts use the unshrunk border, so a squeezed corner still shows its whole corner of
    // the picture.
    float us[4] = {src.u0, src.u0 + du * sp.border.x / sw, src.u1 - du * sp.border.width / sw, src.u1};
    // v runs down from the top edge: the bottom row is at v1.
    float vs[4] = {src.v1, src.v1 - dv * sp.border.y / sh, src.v0 + dv * sp.border.height / sh, src.v0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !image.fillCenter) continue;
            Rect cell = Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
            // Borders of zero or an exactly used-up middle leave empty cells.
            if (cell.width <= 0 || cell.height <= 0) continue;
            ctx_.painter.Fill(space.Quad(cell, us[col], vs[row + 1], us[col + 1], vs[row]), color, src.texture);
        }
}

void ImageDrawer::DrawTiled(const Image& image, const Space& space, const Source& src, engine::Color color) {
    Rect r = image.rectTransform()->rect();
    float ppu = image.pixelsPerUnit() * image.pixelsPerUnitMultiplier;
    if (ppu <= 0) ppu = 1;
    float tw = image.sprite.size().x / ppu, th = image.sprite.size().y / ppu;
    // Without a tile size the loops could not advance. The limit keeps small tiles affordable:
    // 10-unit tiles over 1000 x 1000 would be 10000 fills, so the picture is stretched instead.
    if (tw <= 0 || th <= 0 || (r.width / tw) * (r.height / th) > kMaxTiles) {
        ctx_.painter.Fill(space.Quad(r, src.u0, src.v0, src.u1, src.v1), color, src.texture);
        return;
    }
    // The small margin keeps accumulated rounding from adding a sliver of a tile at the far edge.
    for (float y = r.yMin(); y < r.yMax() - 1e-4f; y += th) {
        float fy = std::min(1.0f, (r.yMax() - y) / th);
        for (float x = r.xMin(); x < r.xMax() - 1e-4f; x += tw) {
            // The last tile is cut, not squeezed: in a width of 250 with tiles of 100, the third
            // has fx 0.5 and shows the left half of the picture.
            float fx = std::min(1.0f, (r.xMax() - x) / tw);
            Rect cell{x, y, tw * fx, th * fy};
            float u1 = src.u0 + (src.u1 - src.u0) * fx;
            // Rows start at the bottom, so a cut row keeps the picture's lower part.
            float vTop = src.v1 - (src.v1 - src.v0) * fy;
            ctx_.painter.Fill(space.Quad(cell, src.u0, vTop, u1, src.v1), color, src.texture);
        }
    }
}

void ImageDrawer::DrawFilled(const Image& image, const Space& space, const Source& src, engine::Color color) {
    Rect r = image.drawingRect();
    float f = image.fillAmount();
    if (f <= 0) return;
    if (f >= 1) {
        ctx_.painter.Fill(space.Quad(r, src.u0, src.v0, src.u1, src.v1), color, src.texture);
        return;
    }
    float du = src.u1 - src.u0, dv = src.v1 - src.v0;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        bool fromLeft = image.fillOrigin != 1;
        Rect part{fromLeft ? r.xMin() : r.xMax() - r.width * f, r.y, r.width * f, r.height};
        // The texture is cut by the same share as the rectangle, which uncovers the picture
        // instead of squeezing it. At 0.25 from the right, the rightmost quarter shows u 0.75..1.
        float u0 = fromLeft ? src.u0 : src.u1 - du * f, u1 = fromLeft ? src.u0 + du * f : src.u1;
        ctx_.painter.Fill(space.Quad(part, u0, src.v0, u1, src.v1), color, src.texture);
        return;
    }
    if (image.fillMethod == Image::FillMethod::Vertical) {
        bool fromBottom = image.fillOrigin != 1;
        Rect part{r.x, fromBottom ? r.yMin() : r.yMax() - r.height * f, r.width, r.height * f};
        // Filling from the bottom keeps v1 and moves the top coordinate; filling from the top does
        // the reverse.
        float vTop = fromBottom ? src.v1 - dv * f : src.v0, vBottom = fromBottom ? src.v1 : src.v0 + dv * f;
        ctx_.painter.Fill(space.Quad(part, src.u0, vTop, src.u1, vBottom), color, src.texture);
        return;
    }
    // Radial: wedges of at most 30 degrees from the centre, far enough out that each chord
    // lies outside the rectangle, each cut to the rectangle.
    Sector s = RadialSector(image, r);
    // The farthest corner is at most width + height from the centre. A 30 degree chord comes no
    // nearer than cos 15 (about 0.97) of the radius, so twice that sum clears the corner.
    float radius = 2 * (r.width + r.height);
    // A sweep of 100 degrees gives 4 wedges of 25. Narrow wedges also stay convex, which one wedge
    // of more than 180 degrees would not.
    int steps = std::max(1, engine::Mathf::CeilToInt((s.toDeg - s.fromDeg) / 30.0f));
    Polygon bounds = LocalQuad(r);
    for (int i = 0; i < steps; ++i) {
        float a0 = (s.fromDeg + (s.toDeg - s.fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) *
                   engine::Mathf::Deg2Rad;
        float a1 = (s.fromDeg + (s.toDeg - s.fromDeg) * static_cast<float>(i + 1) / static_cast<float>(steps)) *
                   engine::Mathf::Deg2Rad;
        Polygon wedge = {{s.centre.x, s.centre.y},
                         {s.centre.x + radius * std::cos(a0), s.centre.y + radius * std::sin(a0)},
                         {s.centre.x + radius * std::cos(a1), s.centre.y + radius * std::sin(a1)}};
        Polygon part = Painter::ClipConvex(wedge, bounds);
        if (part.empty()) continue;
        for (PaintVertex& p : part) {
            // Texture coordinates come from the local position, so they must be worked out before
            // the mapped point replaces it.
            PaintVertex t = WithUv(p, r, src);
            p = space.Map(t.x, t.y, t.u, t.v);
        }
        ctx_.painter.Fill(part, color, src.texture);
    }
}

void ImageDrawer::Draw(const engine::RawImage& image, const Space& space, engine::Color color) {
    if (space.degenerate() || !image.rectTransform()) return;
    Rect r = image.rectTransform()->rect();
    // A texture named by a colour is that colour (a placeholder for a video frame, say).
    std::optional<engine::Color> flat = engine::Color::Parse(image.texture);
    // A name that parses as a colour is not looked up as a picture.
    const TextureCache::Picture* pic = image.texture.empty() || flat ? nullptr : ctx_.textures.PictureAt(image.texture);
    if (flat) {
        DrawLook(space, r, SpriteLook{SpriteLook::Kind::Rounded}, Tint(*flat, color), color);
        return;
    }
    if (!pic) {
        ctx_.painter.Fill(space.Quad(r), color);
        Label(space, r, image.gameObject()->name(), color);
        return;
    }
    // The whole texture is passed on, as uvRect itself says which part or how many repeats to
    // show.
    DrawWrapped(space, r, image.uvRect, pic->texture, color);
}

void ImageDrawer::DrawWrapped(const Space& space, const Rect& rect, const Rect& uvIn, SDL_Texture* texture,
                              engine::Color color, bool flipX, bool flipY) {
    Rect uv = uvIn;
    // A negative size means the same range read backwards: x 1 with width -1 becomes 0..1 with the
    // flip toggled, so a flip already asked for cancels out.
    if (uv.width < 0) {
        uv = {uv.xMax(), uv.y, -uv.width, uv.height};
        flipX = !flipX;
    }
    if (uv.height < 0) {
        uv = {uv.x, uv.yMax(), uv.width, -uv.height};
        flipY = !flipY;
    }
    if (uv.width <= 0 || uv.height <= 0) return;
    // Cells between whole texture repeats; within one the coordinates stay in 0..1.
    auto cuts = [](float from, float to) {
        std::vector<float> c{from};
        // Starts at the first whole number above `from`: 0.25..2.25 is cut at 1 and 2, giving
        // three cells.
        for (float k = std::floor(from) + 1; k < to && c.size() < kMaxWrapCells; k += 1) c.push_back(k);
        c.push_back(to);
        return c;
    };
    auto us = cuts(uv.xMin(), uv.xMax()), vs = cuts(uv.yMin(), uv.yMax());
    for (size_t i = 0; i + 1 < us.size(); ++i)
        for (size_t j = 0; j + 1 < vs.size(); ++j) {
            // The cell's place as shares of the rectangle: in 0.25..2.25 the cell 1..2 covers
            // 0.375..0.875, and mirrored 0.125..0.625.
            float a = (us[i] - uv.x) / uv.width, b = (us[i + 1] - uv.x) / uv.width;
            float c = (vs[j] - uv.y) / uv.height, d = (vs[j + 1] - uv.y) / uv.height;
            if (flipX) {  // mirror the cell within the rectangle
                float na = 1 - b, nb = 1 - a;
                a = na;
                b = nb;
            }
            if (flipY) {
                float nc = 1 - d, nd = 1 - c;
                c = nc;
                d = nd;
            }
            Rect cell = Rect::MinMax({rect.xMin() + rect.width * std::min(a, b), rect.yMin() + rect.height * std::min(c, d)},
                                     {rect.xMin() + rect.width * std::max(a, b), rect.yMin() + rect.height * std::max(c, d)});
            // Taken from the lower edge for both ends, so that the cell 1..2 maps to 0..1;
            // flooring the upper edge by itself would turn its 1 into 0.
            float base = std::floor(us[i]);
            float u0 = us[i] - base, u1 = us[i + 1] - base;
            float vb = std::floor(vs[j]);
            // Texture v runs down: the cell's bottom edge (uv y low) is near v = 1.
            float vBottom = 1 - (vs[j] - vb), vTop = 1 - (vs[j + 1] - vb);
            // Mirroring above moved the cell; this turns its content round. Both are needed for
            // the whole to look mirrored.
            if (flipX) std::swap(u0, u1);
            if (flipY) std::swap(vTop, vBottom);
            ctx_.painter.Fill(space.Quad(cell, u0, vTop, u1, vBottom), color, texture);
        }
}

void ImageDrawer::Draw(const engine::SpriteRenderer& sr, const Space& space) {
    if (sr.sprite.empty() || space.degenerate()) return;
    Rect r = sr.localRect();
    Source src = SourceOf(sr.sprite);
    if (!src.texture) {
        engine::Color c = Tint(sr.sprite.placeholderColor, sr.color);
        DrawLook(space, r, ctx_.looks.Of(*sr.gameObject(), sr.sprite), c, sr.color, sr.flipX);
        Label(space, r, sr.gameObject()->name(), c);
        return;
    }
    // An offset shifts a window one repeat wide: 0.25 shows 0.25..1.25, which DrawWrapped splits
    // at 1.
    engine::Vector2 offset = sr.mainTextureOffset;
    if (offset.x != 0 || offset.y != 0) {
        DrawWrapped(space, r, {offset.x, offset.y, 1, 1}, src.texture, sr.color, sr.flipX, sr.flipY);
        return;
    }
    float u0 = src.u0, u1 = src.u1, v0 = src.v0, v1 = src.v1;
    if (sr.flipX) std::swap(u0, u1);
    if (sr.flipY) std::swap(v0, v1);
    ctx_.painter.Fill(space.Quad(r, u0, v0, u1, v1), sr.color, src.texture);
}

void ImageDrawer::DrawBadge(const Space& space, const Rect& picture, const std::string& emoji, engine::Color tint) {
    const TextureCache::Picture* pic = ctx_.textures.Emoji(emoji);
    // A badge without a picture is left out; the picture under it is already drawn.
    if (!pic || pic->height <= 0) return;
    // Over the top-right corner, a little past it, so that the face under it stays readable.
    float h = picture.height * kBadgeShare, w = h * static_cast<float>(pic->width) / static_cast<float>(pic->height);
    // Three tenths of the badge stick out: on a 100 x 100 picture a square badge is 60 wide and
    // runs from 42 inside the right edge to 18 past it.
    Rect at{picture.xMax() - w * 0.7f, picture.yMax() - h * 0.7f, w, h};
    ctx_.painter.Fill(space.Quad(at), tint, pic->texture);
}

void ImageDrawer::Label(const Space& space, const Rect& rect, const std::string& name, engine::Color fill) {
    if (!ctx_.options.labelPlaceholders || name.empty() || fill.a < 0.3f) return;
    float wPx = rect.width * space.PixelsPerUnitX(), hPx = rect.height * space.PixelsPerUnitY();
    // Measured in output pixels, so the same object can gain or lose its label as the view scales.
    if (wPx < 24 || hPx < 12) return;
    // About a third of the height, up to a cap that follows the view's scale: 40 pixels high
    // allows 14. The cap stays above 7, so the test below drops labels on rectangles under 20
    // pixels high.
    float px = std::min(18.0f * std::max(ctx_.viewport.scale, 0.6f), hPx * 0.35f);
    if (px < 7) return;
    // Weighted by how bright each channel looks: pure green (0.587) gets dark ink, pure red
    // (0.299) light ink. The ink fades with the fill's alpha.
    float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    engine::Color ink = luminance > 0.55f ? engine::Color{0, 0, 0, 0.75f * fill.a} : engine::Color{1, 1, 1, 0.8f * fill.a};
    labels_.DrawCornerLabel(space, rect, name, px, ink);
}

}  // namespace app::render
