#pragma once
// The sprite catalogue (assets/sprites/catalogue.json): what a sprite name that is neither a
// colour nor a picture file under assets/ stands for. An entry is
//   a picture of the game's picture set (a colour emoji, written as the character itself),
//   possibly drawn in a tint (a faded star) or with a badge on its corner (a trapped cake),
//   an icon: such a picture on a disc of its own colour (the controls of the mouse mode),
//   a drawn shape (a rounded panel, a circle, a gradient sky or room), or
//   a figure: a character's face picture over a rounded body of the character's colour, or
//   a mood: the face of the figure around the object with the mood's picture as a badge on it
//   (a face that changes mood in play keeps its character's face).
// It also dresses objects whose sprite is only a colour: a word of the object's name that the
// catalogue's "dress" table knows gives the object that entry's picture, so that a rock drawn
// as a grey placeholder shows as a rock. Inline sprite tags of texts resolve through "inline".
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct InlineSprite;

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CatalogueEntry {
    enum class Kind { Picture, Shape, Figure, Mood };
    enum class Shape { Rounded, Circle, Gradient };
    std::string name;
    Kind kind = Kind::Picture;
    std::string picture;  // Picture: the emoji; Figure: its face; Mood: its badge
    Shape shape = Shape::Rounded;
    // Shape: a gradient's top and bottom, or a panel's colour; none: the object's own colour.
    std::optional<Color> top, bottom;
    Color body = Color::white();  // Figure
    std::optional<Color> disc;    // Picture: the disc of an icon under it
    std::optional<Color> tint;    // Picture: the colour it is drawn in (its own colours when none)
    std::string badge;            // Picture: a small picture on its top-right corner, or none
};

class SpriteCatalogue {
public:
    // The catalogue of the current assets root, read once per root; an unreadable or broken file
    // is logged and leaves an empty catalogue.
    static const SpriteCatalogue& Current();
    // Throws CatalogueError naming what is wrong.
    static SpriteCatalogue Parse(std::string_view json);

    const CatalogueEntry* Find(std::string_view name) const;
    // Whether a sprite name (its ":WxH" size left out) draws something known: a colour, a
    // picture file under assets/, or an entry.
    bool Resolves(std::string_view spriteName) const;
    // The entry a placeholder object's name asks for: the whole name when the dress table knows
    // it ("HintButton"), else the first word of the name (split at capitals, digits, spaces and
    // '_') that it knows, unless a word marks the object as a plain area (a trigger, a slot, a
    // target, a colour that tells things apart). Null for none.
    const CatalogueEntry* Dress(std::string_view objectName) const;
    // The figure a name belongs to (a word naming a character), or null.
    const CatalogueEntry* FigureIn(std::string_view objectName) const;
    // Whether a word of the name marks a face or head (of the figure around it).
    bool NamesFace(std::string_view objectName) const;
    // Whether a word of the name marks an area where something is dropped or placed
    // ("rockTrig", "Slot2"): a shape of its own colour, never a picture or a figure.
    bool NamesArea(std::string_view objectName) const;
    // Whether a word of the name marks a part drawn as a shape ("LioraArm", "redBall").
    bool NamesPlain(std::string_view objectName) const;
    // The picture entry an inline sprite tag shows, or null.
    const CatalogueEntry* Inline(const InlineSprite& tag) const;

    const std::unordered_map<std::string, CatalogueEntry>& entries() const { return entries_; }
    const std::unordered_map<std::string, std::string>& dressTable() const { return dress_; }
    const std::unordered_map<std::string, std::string>& inlineTable() const { return inline_; }

    // The lower-case words of an object name: "LioraFace2" -> liora, face; "rock_big" -> rock, big.
    static std::vector<std::string> Words(std::string_view name);

private:
    std::unordered_map<std::string, CatalogueEntry> entries_;
    std::unordered_map<std::string, std::string> dress_;   // word -> entry
    std::unordered_map<std::string, std::string> inline_;  // "coin", "Icons/2", "0" -> entry
    std::unordered_set<std::string> areas_, plain_, faces_;
};

}  // namespace engine
