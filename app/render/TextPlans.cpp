/*
 * Keeps each label's marks next to a copy of the inputs they were worked out from, and compares
 * the two whenever the label is drawn. When they differ or the plan is too old, Of stores the new
 * inputs and hands back empty marks, which the caller must fill before the next call, since the
 * plan already counts as built. EndFrame drops plans that have gone unused.
 */
#include "app/render/TextPlans.h"

#include <algorithm>

namespace app::render {
namespace {

// Well inside the texture cache's keeping time: a plan's runs are never dropped under it.
constexpr uint64_t kPlanFrames = TextureCache::kKeptFrames / 2;

// What drawing reads of a character.
bool SameCharacter(const engine::TextCharacterInfo& a, const engine::TextCharacterInfo& b) {
    // Exact float comparison is enough: an unchanged layout compares equal, and a tiny difference
    // merely costs a new plan.
    return a.character == b.character && a.pointSize == b.pointSize && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.strikethrough == b.strikethrough && a.color == b.color &&
           a.sprite == b.sprite && a.isVisible == b.isVisible;
}

bool SameLine(const engine::TextLineInfo& a, const engine::TextLineInfo& b) {
    return a.firstCharacterIndex == b.firstCharacterIndex && a.lastCharacterIndex == b.lastCharacterIndex &&
           a.width == b.width && a.height == b.height && a.top == b.top;
}

// Characters refer to sprites by index, so the same index over a changed list must count as a
// change.
bool SameSprite(const engine::InlineSprite& a, const engine::InlineSprite& b) {
    return a.asset == b.asset && a.name == b.name && a.index == b.index;
}

bool Holds(const TextPlan& plan, const TextSource& s) {
    const engine::TextInfo& info = *s.info;
    // `built` stops a newly created plan from matching an empty source. Given both end iterators,
    // std::equal also reports lists of different lengths as unequal.
    return plan.built && plan.rect == s.rect && plan.alignment == s.alignment && plan.bold == s.bold &&
           plan.pixelsPerUnit == s.pixelsPerUnit &&
           std::equal(plan.characters.begin(), plan.characters.end(), info.characterInfo.begin(),
                      info.characterInfo.end(), SameCharacter) &&
           std::equal(plan.lines.begin(), plan.lines.end(), info.lineInfo.begin(), info.lineInfo.end(), SameLine) &&
           std::equal(plan.sprites.begin(), plan.sprites.end(), info.sprites.begin(), info.sprites.end(), SameSprite);
}

}  // namespace

TextPlan& TextPlans::Of(const engine::Text& text, const TextSource& source, const TextureCache& textures,
                        bool& fresh) {
    TextPlan& plan = plans_[&text];
    const uint64_t now = textures.frame();
    fresh = now - plan.lastUsed <= kPlanFrames && Holds(plan, source);
    if (!fresh) {
        plan.characters = source.info->characterInfo;
        plan.lines = source.info->lineInfo;
        plan.sprites = source.info->sprites;
        plan.rect = source.rect;
        plan.alignment = source.alignment;
        plan.bold = source.bold;
        plan.pixelsPerUnit = source.pixelsPerUnit;
        plan.built = true;
        plan.marks.clear();
    }
    // Stamped after the age check above, which would otherwise see an age of 0 every time.
    plan.lastUsed = now;
    return plan;
}

void TextPlans::EndFrame(const TextureCache& textures) {
    const uint64_t now = textures.frame();
    std::erase_if(plans_, [now](const auto& entry) { return now - entry.second.lastUsed > kPlanFrames; });
}

}  // namespace app::render
