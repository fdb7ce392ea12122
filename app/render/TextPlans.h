#pragma once
// What drawing a label takes, worked out once from its layout and the fonts and kept while
// neither changes: the quads of its runs in the label's local units, their colours and their
// textures. A label that stays as it is (most of a screen, frame after frame) is then drawn
// without laying its runs out, measuring them or looking their textures up again.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/render/TextureCache.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

struct SDL_Texture;

namespace engine {
class Text;
}

namespace app::render {

// One quad of a label: a run of text, an inline sprite's picture or its square of colour.
struct TextMark {
    engine::Rect rect;  // local units
    engine::Color color;
    bool alphaOnly = false;                // a picture keeps its colours: only the alpha is multiplied
    TextureCache::TextRun* run = nullptr;  // a run of text, kept alive while drawn
    SDL_Texture* picture = nullptr;        // an inline sprite's picture
};

// What a label's marks were worked out from, compared whole: the layout as drawn, the label's
// rectangle, alignment and style, and the output pixels per local unit.
struct TextSource {
    const engine::TextInfo* info = nullptr;
    engine::Rect rect;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    bool bold = false;
    float pixelsPerUnit = 0;
};

struct TextPlan {
    std::vector<engine::TextCharacterInfo> characters;
    std::vector<engine::TextLineInfo> lines;
    std::vector<engine::InlineSprite> sprites;
    engine::Rect rect;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    bool bold = false;
    float pixelsPerUnit = 0;
    bool built = false;
    uint64_t lastUsed = 0;  // the texture cache's frame
    std::vector<TextMark> marks;
};

class TextPlans {
public:
    // The plan of `text`; `fresh` tells whether it still holds for `source` (otherwise it is
    // emptied and takes `source`, and the caller fills its marks anew).
    TextPlan& Of(const engine::Text& text, const TextSource& source, const TextureCache& textures, bool& fresh);
    // Drops every plan (a new scene reuses addresses).
    void Clear() { plans_.clear(); }
    // Drops the plans not used for a while, before the texture cache may drop the runs they hold.
    void EndFrame(const TextureCache& textures);

private:
    std::unordered_map<const engine::Text*, TextPlan> plans_;
};

}  // namespace app::render
