/*
 * Turns a label's laid-out lines into quads in local units and fills them through the painter.
 * Neighbouring glyphs of a line are grouped into pieces, which are measured, squeezed if too wide,
 * placed along a baseline and stored as marks. Draw takes the marks from the plan cache and has
 * Plan work them out when the kept ones no longer hold; DrawCornerLabel runs the same steps on
 * each call and keeps no marks. Marks depend on the output scale, while position and colour
 * multiplier are applied at fill time, so moving or fading a label needs no new plan.
 */
#include "app/render/TextDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/render/FontLibrary.h"
#include "app/render/TtfLibrary.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteCatalogue.h"
#include "engine/ui/Text.h"

namespace app::render {
namespace {

constexpr int kMaxPixelSize = 512;
// Output pixels. A line whose largest character comes out smaller than this is skipped.
constexpr float kMinPixelSize = 2;

struct Glyph {
    char32_t code = 0;
    float size = 0;  // local units
    bool bold = false, italic = false, underline = false, strike = false;
    bool visible = true, sprite = false;
    engine::Color color;
    // Points into the TextInfo's sprite list, so a Glyph must not outlive that layout. Null for
    // ordinary characters and for a sprite index outside the list.
    const engine::InlineSprite* tag = nullptr;
};

// A run of glyphs drawn as one texture.
struct Piece {
    std::string utf8;
    int face = 0, px = 0, style = 0;
    float size = 0;
    engine::Color color;
    // `ink` turns true with the first character that is not a space. A piece without ink still
    // takes up width but gets no quad, unless it is underlined or struck through.
    bool visible = true, sprite = false, ink = false;
    float width = 0;  // local units
    float unitsPerPixel = 0;
    std::string picture;  // an inline sprite's picture (an emoji); empty: a square of its colour
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x3000; }

// The lower bound of 1 keeps the division by the pixel size in BuildPieces and BaselineBelowTop
// defined. Above the upper bound the text is rendered at 512 and stretched: size 2 at k = 400 asks
// for 800 pixels, gets 512, and is scaled by 2/512 units per pixel.
int PixelSize(float size, float k) { return std::clamp(static_cast<int>(std::lround(size * k)), 1, kMaxPixelSize); }

std::vector<Piece> BuildPieces(FontLibrary& fonts, const std::vector<Glyph>& glyphs, float k) {
    std::vector<Piece> pieces;
    for (const Glyph& g : glyphs) {
        if (g.sprite) {
            Piece p;
            p.sprite = true;
            p.visible = g.visible;
            p.size = g.size;
            p.color = g.color;
            p.width = engine::TextLayout::kSpriteAdvance * g.size;
            // Without a catalogue entry the picture stays empty, and MarkPieces draws a square of
            // the glyph's colour instead.
            if (g.tag)
                if (const engine::CatalogueEntry* e = engine::SpriteCatalogue::Current().Inline(*g.tag)) p.picture = e->picture;
            pieces.push_back(p);
            continue;
        }
        char32_t code = g.code == U'\t' ? U' ' : g.code;
        int face = fonts.FaceFor(code, g.bold, g.italic);
        // Bold and italic are synthesised just where the chosen face lacks them; otherwise a bold
        // face would be thickened a second time.
        int style = (g.bold && !fonts.FaceIsBold(face) ? TTF_STYLE_BOLD : 0) |
                    (g.italic && !fonts.FaceIsItalic(face) ? TTF_STYLE_ITALIC : 0) |
                    (g.underline ? TTF_STYLE_UNDERLINE : 0) | (g.strike ? TTF_STYLE_STRIKETHROUGH : 0);
        int px = PixelSize(g.size, k);
        // Visibility is part of the comparison, so half-typed text splits where the hidden
        // characters begin. The size is compared besides the pixel size because two sizes can
        // round to the same pixels: 10.1 and 10.2 at k = 1 both give 10, but need different units
        // per pixel.
        bool same = !pieces.empty() && !pieces.back().sprite && pieces.back().face == face && pieces.back().px == px &&
                    pieces.back().style == style && pieces.back().visible == g.visible &&
                    pieces.back().color == g.color && pieces.back().size == g.size;
        if (!same) {
            Piece p;
            p.face = face;
            p.px = px;
            p.style = style;
            p.size = g.size;
            p.color = g.color;
            p.visible = g.visible;
            // Undoes the rounding of the pixel size: 0.25 units at k = 50 is 12.5 pixels, rendered
            // at 13, so a pixel counts as 0.25/13 units and the text keeps its intended size.
            p.unitsPerPixel = g.size / static_cast<float>(px);
            pieces.push_back(std::move(p));
        }
        Piece& p = pieces.back();
        // A tab was turned into a space above and takes the width of four of them.
        int repeat = g.code == U'\t' ? 4 : 1;
        for (int i = 0; i < repeat; ++i) engine::RichText::AppendUtf8(p.utf8, code);
        p.ink = p.ink || !IsSpace(code);
    }
    return pieces;
}

float Measure(TextureCache& cache, std::vector<Piece>& pieces) {
    float total = 0;
    for (Piece& p : pieces) {
        // Asks for metrics without a texture, so hidden pieces and blank runs cost no rendering.
        // Sprites already got their width in BuildPieces.
        if (!p.sprite) p.width = static_cast<float>(cache.Text(p.utf8, p.face, p.px, p.style, false).width) * p.unitsPerPixel;
        total += p.width;
    }
    return total;
}

// Local offset of the baseline below a line's top, for the largest size on it.
float BaselineBelowTop(FontLibrary& fonts, float lineHeight, float largest, float k) {
    // Face 0 stands for the whole line, whatever faces its pieces use, so that they share one
    // baseline. The font's height is centred in the line: with line height 30, font height 24 and
    // ascent 19, the baseline lies (30 - 24) / 2 + 19 = 22 below the top.
    int px = PixelSize(largest, k);
    TTF_Font* f = fonts.Font(0, px);
    if (!f) return lineHeight * 0.8f;
    float upp = largest / static_cast<float>(px);
    float height = static_cast<float>(Ttf().FontHeight(f)) * upp;
    return (lineHeight - height) * 0.5f + static_cast<float>(Ttf().FontAscent(f)) * upp;
}

// The quads of a line's pieces, in local units, into `marks`.
void MarkPieces(TextureCache& textures, std::vector<Piece>& pieces, float left, float baseline, float squeeze,
                std::vector<TextMark>& marks) {
    float x = left;
    for (Piece& p : pieces) {
        float w = p.width * squeeze;
        if (p.visible && p.sprite) {
            float side = p.size * 0.8f;
            float cx = x + w * 0.5f, cy = baseline + p.size * 0.3f;
            const TextureCache::Picture* pic = p.picture.empty() ? nullptr : textures.Emoji(p.picture);
            TextMark m;
            m.color = p.color;
            if (pic) {
                // The icon keeps its own colours; only the text's fading reaches it.
                side = p.size;
                m.alphaOnly = true;
                // The bare texture pointer can be kept in a plan because the cache's EndFrame
                // drops text runs but not pictures.
                m.picture = pic->texture;
            }
            m.rect = {cx - side * 0.5f, cy - side * 0.5f, side, side};
            marks.push_back(m);
        } else if (p.visible && (p.ink || (p.style & (TTF_STYLE_UNDERLINE | TTF_STYLE_STRIKETHROUGH)))) {
            auto& run = textures.Text(p.utf8, p.face, p.px, p.style, true);
            if (run.texture) {
                // Local y grows upwards: the ascent is added to reach the top, and the rectangle
                // starts at its bottom edge, `top - h`.
                float top = baseline + static_cast<float>(run.ascent) * p.unitsPerPixel;
                float h = static_cast<float>(run.height) * p.unitsPerPixel;
                float rw = static_cast<float>(run.width) * p.unitsPerPixel * squeeze;
                TextMark m;
                m.rect = {x, top - h, rw, h};
                m.color = p.color;
                m.run = &run;
                marks.push_back(m);
            }
        }
        // Hidden and blank pieces move x on too, which keeps the visible ones in place while text
        // is being typed.
        x += w;
    }
}

void FillMarks(DrawContext& ctx, const Space& space, const std::vector<TextMark>& marks, engine::Color multiplier) {
    for (const TextMark& m : marks) {
        if (m.run) {
            // A kept plan draws without calling TextureCache::Text, which stamps a run as used, so
            // the run has to be reported here or it could age out while still on screen.
            ctx.textures.Keep(*m.run);
            ctx.painter.Fill(space.Quad(m.rect), Tint(m.color, multiplier), m.run->texture);
        } else if (m.alphaOnly) {
            // White leaves the picture's colours unchanged; the alphas multiply, so 0.5 and 0.5
            // give 0.25.
            ctx.painter.Fill(space.Quad(m.rect), engine::Color{1, 1, 1, m.color.a * multiplier.a}, m.picture);
        } else {
            ctx.painter.Fill(space.Quad(m.rect), Tint(m.color, multiplier));
        }
    }
}

}  // namespace

void TextDrawer::Draw(const engine::Text& text, const Space& space, engine::Color multiplier) {
    const engine::TextInfo& info = text.textInfo();
    float k = space.PixelsPerUnitY();
    // A map flattened along x alone still has k above 0, so degenerate() is asked as well.
    if (info.characterCount == 0 || k <= 0 || space.degenerate()) return;
    const engine::RectTransform* rt = text.rectTransform();
    TextSource source{&info, rt ? rt->rect() : engine::Rect{}, text.alignment, text.isBold(), k};
    bool fresh = false;
    TextPlan& plan = ctx_.texts.Of(text, source, ctx_.textures, fresh);
    // A plan that is not fresh comes back with its marks emptied, which Plan relies on because it
    // only appends.
    if (!fresh) Plan(source, plan.marks);
    FillMarks(ctx_, space, plan.marks, multiplier);
}

void TextDrawer::Plan(const TextSource& source, std::vector<TextMark>& marks) {
    const engine::TextInfo& info = *source.info;
    const engine::Rect& rect = source.rect;
    const float k = source.pixelsPerUnit;
    const bool labelBold = source.bold;
    FontLibrary& fonts = ctx_.textures.fonts();
    std::vector<Glyph> glyphs;
    for (const engine::TextLineInfo& line : info.lineInfo) {
        glyphs.clear();
        // Trailing spaces are cut so that they do not shift centred or right-aligned lines. Inline
        // sprites are kept even if their character is a space. A line of nothing but spaces ends
        // with lastInk before its first character, collects no glyphs and is skipped below.
        int lastInk = line.lastCharacterIndex;
        while (lastInk >= line.firstCharacterIndex &&
               IsSpace(info.characterInfo[static_cast<size_t>(lastInk)].character) &&
               info.characterInfo[static_cast<size_t>(lastInk)].sprite < 0)
            --lastInk;
        float largest = 0;
        bool anyVisible = false;
        for (int i = line.firstCharacterIndex; i <= lastInk; ++i) {
            const engine::TextCharacterInfo& c = info.characterInfo[static_cast<size_t>(i)];
            // Hidden characters count towards the largest size, so the baseline does not jump when
            // a bigger one appears.
            largest = std::max(largest, c.pointSize);
            anyVisible = anyVisible || c.isVisible;
            glyphs.push_back({c.character, c.pointSize, c.bold || labelBold, c.italic, c.underline, c.strikethrough,
                              c.isVisible, c.sprite >= 0, c.color,
                              c.sprite >= 0 && static_cast<size_t>(c.sprite) < info.sprites.size()
                                  ? &info.sprites[static_cast<size_t>(c.sprite)]
                                  : nullptr});
        }
        if (!anyVisible || largest * k < kMinPixelSize) continue;
        auto pieces = BuildPieces(fonts, glyphs, k);
        float width = Measure(ctx_.textures, pieces);
        // The wider of rectangle and layout line is the limit, so a line that the layout lets
        // overflow is not forced into the rectangle. With a rectangle of 100, a line of 120 and a
        // measured 150, the squeeze is 0.8; at an alignment fraction of 0.5 the line then starts
        // 10 left of the rectangle.
        float room = std::max(rect.width, line.width);
        float squeeze = width > room && room > 0 ? room / width : 1.0f;
        float left = rect.xMin() + (rect.width - width * squeeze) * engine::HorizontalFraction(source.alignment);
        float baseline = line.top - BaselineBelowTop(fonts, line.height, largest, k);
        MarkPieces(ctx_.textures, pieces, left, baseline, squeeze, marks);
    }
}

void TextDrawer::DrawCornerLabel(const Space& space, const engine::Rect& rect, std::string_view label, float pixelSize,
                                 engine::Color color) {
    float k = space.PixelsPerUnitY();
    if (label.empty() || k <= 0 || space.degenerate()) return;
    // Dividing by k cancels the map's scale: 12 output pixels at k = 3 are 4 local units, with a
    // pad of 1.2.
    float size = pixelSize / k;
    float pad = size * 0.3f;
    std::vector<Glyph> glyphs;
    for (size_t pos = 0; pos < label.size();) {
        // DecodeUtf8 moves `pos` past the character it read, which is what advances this loop.
        char32_t c = engine::RichText::DecodeUtf8(label, pos);
        // White glyphs let `color`, passed to FillMarks as the multiplier, decide the final
        // colour.
        glyphs.push_back({c, size, false, false, false, false, true, false, engine::Color::white()});
    }
    FontLibrary& fonts = ctx_.textures.fonts();
    auto pieces = BuildPieces(fonts, glyphs, k);
    float width = Measure(ctx_.textures, pieces);
    float room = rect.width - 2 * pad;
    // With no more room than about one character's size, nothing is drawn. For a positive size
    // this also keeps the squeeze above zero.
    if (room <= size) return;
    float squeeze = width > room ? room / width : 1.0f;
    float lineHeight = engine::TextLayout::kLineHeight * size;
    float baseline = rect.yMax() - pad * 0.5f - BaselineBelowTop(fonts, lineHeight, size, k);
    std::vector<TextMark> marks;
    MarkPieces(ctx_.textures, pieces, rect.xMin() + pad, baseline, squeeze, marks);
    FillMarks(ctx_, space, marks, color);
}

}  // namespace app::render
