/*
 * Lays a label out on demand and answers questions about its size, characters and links from the
 * cached result. textInfo compares a key of the current inputs with the one last laid out and
 * recomputes only on a difference or after valid_ was cleared. Character colours are painted over
 * the finished layout, so they are not part of the key. Screen queries convert the point to local
 * space and then search the cached character boxes.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Lets a text that exceeds the rectangle by a mere rounding error count as fitting: a height of
// 100.0005 still fits 100.
constexpr float kFitSlack = 1e-3f;

bool Fits(const TextInfo& info, const Rect& rect, bool wrap) {
    if (info.height > rect.height + kFitSlack) return false;
    return wrap || info.width <= rect.width + kFitSlack;
}

}  // namespace

// The font settings are public fields with no setter to report a change, so all inputs are
// gathered here and compared. Anything new that affects Layout must be added to the key, or
// textInfo keeps returning the old result.
Text::Key Text::CurrentKey() const {
    RectTransform* rt = rectTransform();
    bool styleBold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    bool styleItalic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    return {text_, fontSize, fontSizeMin, fontSizeMax, enableAutoSizing, enableWordWrapping, richText, styleBold,
            styleItalic, alignment, maxVisibleCharacters_, rt ? rt->rect() : Rect{}, color_};
}

TextInfo Text::Layout(const Key& key, float size) const {
    TextLayoutSettings s;
    s.rect = key.rect;
    s.wordWrapping = key.wrap;
    s.alignment = key.alignment;
    s.color = key.color;
    s.bold = key.bold;
    s.italic = key.italic;
    s.maxVisibleCharacters = key.maxVisible;
    TextInfo info = TextLayout::Compute(RichText::Parse(key.text, size, key.rich), s);
    info.fontSize = size;
    return info;
}

const TextInfo& Text::textInfo() const {
    Key key = CurrentKey();
    if (valid_ && key == cachedKey_) return cached_;
    if (!key.autoSize) {
        cached_ = Layout(key, key.fontSize);
    } else {
        // A maximum below the minimum is raised to it. From 20.5 down to 18 the sizes tried are
        // 20.5, 19.5, 18.5 and 18; the last is clamped and kept even if the text does not fit.
        float hi = std::max(key.sizeMax, key.sizeMin), lo = key.sizeMin;
        float size = hi;
        cached_ = Layout(key, size);
        while (size > lo && !Fits(cached_, key.rect, key.wrap)) {
            size = std::max(lo, size - 1);
            cached_ = Layout(key, size);
        }
    }
    cachedKey_ = std::move(key);
    valid_ = true;
    ApplyCharacterColors();
    return cached_;
}

// Overrides beyond the end of the text are skipped but stay stored, and apply again once the text
// is long enough.
void Text::ApplyCharacterColors() const {
    size_t n = std::min(characterColors_.size(), cached_.characterInfo.size());
    for (size_t i = 0; i < n; ++i)
        if (characterColors_[i]) cached_.characterInfo[i].color = *characterColors_[i];
}

void Text::SetCharacterColor(int index, Color color) {
    if (index < 0) return;
    auto at = static_cast<size_t>(index);
    // Slots opened on the way hold no colour: setting index 5 first leaves 0 to 4 with their
    // resolved ones.
    if (at >= characterColors_.size()) characterColors_.resize(at + 1);
    characterColors_[at] = color;
    // Patches a valid layout in place, sparing a new one; otherwise textInfo applies the stored
    // colour when it next lays out.
    if (valid_ && at < cached_.characterInfo.size()) cached_.characterInfo[at].color = color;
}

Color Text::characterColor(int index) const {
    const TextInfo& info = textInfo();
    if (index < 0 || index >= static_cast<int>(info.characterInfo.size())) return color_;
    return info.characterInfo[static_cast<size_t>(index)].color;
}

void Text::ClearCharacterColors() {
    characterColors_.clear();
    // The overrides were written over the resolved colours in the cache, so only a new layout
    // brings those back.
    valid_ = false;
}

void Text::ForceMeshUpdate() {
    valid_ = false;
    textInfo();
}

int Text::visibleCharacterCount() const {
    int n = characterCount();
    return maxVisibleCharacters_ < 0 ? n : std::min(n, maxVisibleCharacters_);
}

std::string Text::GetParsedText() const {
    std::string out;
    for (const auto& c : textInfo().characterInfo)
        if (c.sprite < 0) RichText::AppendUtf8(out, c.character);
    return out;
}

bool Text::IsBoldFontName(std::string_view font) {
    std::string lower;
    for (char c : font) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower.find("bold") != std::string::npos;
}

bool Text::isBold() const {
    return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic || IsBoldFontName(font);
}

// Measures with all characters shown, whatever the current limit, and at the size now laid out, so
// an auto-sized label is measured at its fitted size. The trial layout is a separate value and
// leaves the cache's rectangle alone.
Vector2 Text::GetPreferredValues(float width) const {
    Key key = CurrentKey();
    key.rect = {0, 0, width, key.rect.height};
    key.maxVisible = -1;
    const TextInfo& current = textInfo();
    TextInfo info = Layout(key, current.fontSize > 0 ? current.fontSize : fontSize);
    return {info.width, info.height};
}

float Text::preferredWidth() const { return GetPreferredValues(0).x; }

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    return GetPreferredValues(rt ? rt->rect().width : 0).y;
}

bool Text::ScreenToLocal(Vector2 screenPoint, Vector2& local) const {
    Canvas* c = canvas();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint,
                                                                    c ? c->eventCamera() : nullptr, local);
}

// Characters that are not visible cannot be hit. Where boxes overlap, the first in text order
// wins.
int Text::FindIntersectingCharacter(Vector2 screenPoint) const {
    Vector2 local;
    if (!ScreenToLocal(screenPoint, local)) return -1;
    for (const auto& c : textInfo().characterInfo)
        if (c.isVisible && c.box.Contains(local)) return c.index;
    return -1;
}

// Uses the returned index as a position in characterInfo, so each character's index must equal its
// place in that list.
int Text::FindIntersectingLink(Vector2 screenPoint) const {
    int i = FindIntersectingCharacter(screenPoint);
    if (i < 0) return -1;
    return textInfo().characterInfo[static_cast<size_t>(i)].link;
}

void Text::Describe(TypeBuilder<Text>& t) {
    t.Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("font", &Text::font)
        .Field("fontMaterial", &Text::fontMaterial)
        .Field("fontStyle", &Text::fontStyle)
        .Field("fontSize", &Text::fontSize)
        .Field("enableAutoSizing", &Text::enableAutoSizing)
        .Field("fontSizeMin", &Text::fontSizeMin)
        .Field("fontSizeMax", &Text::fontSizeMax)
        .Field("alignment", &Text::alignment)
        .Field("enableWordWrapping", &Text::enableWordWrapping)
        .Field("richText", &Text::richText)
        .Field("maxVisibleCharacters", &Text::maxVisibleCharacters_)
        .Method("ForceMeshUpdate", &Text::ForceMeshUpdate);
}

ENGINE_REGISTER_COMPONENT(Text);

}  // namespace engine
