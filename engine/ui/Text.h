#pragma once
// A rich-text label (markup: RichText.h; layout metric: TextLayout.h). The layout is computed
// when first read after a change of the text, a setting or the rectangle's size, and at once by
// ForceMeshUpdate.
//
// Characters are code points after markup removal: spaces and line feeds count, an inline
// sprite counts one, tags count nothing. maxVisibleCharacters shows the first n of them (a
// negative value shows all).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    // A font asset name ("Roboto-Bold SDF"); none are loaded, the name tells bold apart.
    std::string font = "Default";
    std::string fontMaterial;
    FontStyle fontStyle = FontStyle::Normal;
    float fontSize = 36;
    // Shrinks the size in whole steps from fontSizeMax down to fontSizeMin until the text
    // fits the rectangle (height, and width too when not wrapping).
    bool enableAutoSizing = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool enableWordWrapping = true;
    bool richText = true;

    int maxVisibleCharacters() const { return maxVisibleCharacters_; }
    void setMaxVisibleCharacters(int count) { maxVisibleCharacters_ = count; }
    // The characters shown: min(characterCount, maxVisibleCharacters).
    int visibleCharacterCount() const;

    int characterCount() const { return textInfo().characterCount; }

    // Colours of single characters over their resolved ones (what a per-character animator
    // writes). They follow character indexes, so they suit a text that stays as it is.
    void SetCharacterColor(int index, Color color);
    // The override of the character, else its resolved colour (the label's for an index out of range).
    Color characterColor(int index) const;
    void ClearCharacterColors();
    int lineCount() const { return textInfo().lineCount; }
    const TextInfo& textInfo() const;
    // Lays the text out now.
    void ForceMeshUpdate();
    // The text without markup (inline sprites left out, <br> as a line feed).
    std::string GetParsedText() const;
    // The size laid out: fontSize, or the auto-sized one.
    float currentFontSize() const { return textInfo().fontSize; }

    // True for a bold style or a font whose name says bold ("Roboto-Bold SDF", any case).
    bool isBold() const;
    static bool IsBoldFontName(std::string_view font);

    // The widest line without wrapping; the height of all lines at the rectangle's width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Width and height the text needs when laid out within `width` (wrapping as set).
    Vector2 GetPreferredValues(float width) const;

    // The index in textInfo().linkInfo of the link under a screen point, or -1.
    int FindIntersectingLink(Vector2 screenPoint) const;
    // The index of the character whose cell holds the screen point, or -1.
    int FindIntersectingCharacter(Vector2 screenPoint) const;

    static void Describe(TypeBuilder<Text>& t);

private:
    struct Key {
        std::string text;
        float fontSize, sizeMin, sizeMax;
        bool autoSize, wrap, rich, bold, italic;
        TextAnchor alignment;
        int maxVisible;
        Rect rect;
        Color color;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    TextInfo Layout(const Key& key, float size) const;
    bool ScreenToLocal(Vector2 screenPoint, Vector2& local) const;
    void ApplyCharacterColors() const;

    std::string text_;
    int maxVisibleCharacters_ = 99999;
    mutable Key cachedKey_{};
    mutable TextInfo cached_;
    mutable bool valid_ = false;
    std::vector<std::optional<Color>> characterColors_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::FontStyle, {"Normal", engine::FontStyle::Normal}, {"Bold", engine::FontStyle::Bold},
                  {"Italic", engine::FontStyle::Italic}, {"BoldAndItalic", engine::FontStyle::BoldAndItalic});
