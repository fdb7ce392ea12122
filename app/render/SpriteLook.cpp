#include "app/render/SpriteLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCatalogue.h"

namespace app::render {
namespace {

using engine::CatalogueEntry;
using engine::SpriteCatalogue;

constexpr int kFigureDepth = 4;  // how far up a face looks for the character it belongs to

SpriteLook Picture(const std::string& emoji) {
    SpriteLook l;
    l.kind = SpriteLook::Kind::Picture;
    l.picture = emoji;
    return l;
}

SpriteLook Body(engine::Color color) {
    SpriteLook l;
    l.kind = SpriteLook::Kind::Rounded;
    l.ownColor = false;
    l.top = l.bottom = color;
    return l;
}

SpriteLook FromShape(const CatalogueEntry& e) {
    SpriteLook l;
    switch (e.shape) {
        case CatalogueEntry::Shape::Circle: l.kind = SpriteLook::Kind::Circle; break;
        case CatalogueEntry::Shape::Gradient: l.kind = SpriteLook::Kind::Gradient; break;
        default: l.kind = SpriteLook::Kind::Rounded;
    }
    if (e.top) {
        l.ownColor = false;
        l.top = *e.top;
        l.bottom = e.bottom.value_or(*e.top);
    }
    return l;
}

bool HasLabelChild(const engine::GameObject& object) {
    const engine::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->GetComponent<engine::Text>()) return true;
    return object.GetComponent<engine::Text>() != nullptr;
}

bool HasFaceChild(const engine::GameObject& object, const SpriteCatalogue& cat, int depth = 3) {
    const engine::Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const engine::GameObject* child = t->GetChild(i)->gameObject();
        if (cat.NamesFace(child->name()) && child->GetComponent<engine::Image>()) return true;
        if (depth > 1 && HasFaceChild(*child, cat, depth - 1)) return true;
    }
    return false;
}

// A face of the same figure beside the object ("liora" and "lioraFace0" under one parent):
// the object is that face's body.
bool HasFaceSibling(const engine::GameObject& object, const CatalogueEntry& figure, const SpriteCatalogue& cat) {
    const engine::Transform* parent = object.transform()->parent();
    if (!parent) return false;
    for (int i = 0; i < parent->childCount(); ++i) {
        const engine::GameObject* sibling = parent->GetChild(i)->gameObject();
        if (sibling == &object || !cat.NamesFace(sibling->name()) || !sibling->GetComponent<engine::Image>()) continue;
        if (cat.FigureIn(sibling->name()) == &figure) return true;
    }
    return false;
}

const CatalogueEntry* FigureAround(const engine::GameObject& object, const SpriteCatalogue& cat) {
    const engine::Transform* t = object.transform();
    for (int i = 0; t && i < kFigureDepth; ++i, t = t->parent())
        if (const CatalogueEntry* f = cat.FigureIn(t->gameObject()->name())) return f;
    return nullptr;
}

SpriteLook FromFigure(const CatalogueEntry& figure, const engine::GameObject& object, const SpriteCatalogue& cat) {
    // A character drawn in parts (a face child or beside it, or this is its body or a limb) is
    // a body of its colour under the face; a character drawn as one object is its face picture.
    if (cat.NamesPlain(object.name()) || HasFaceChild(object, cat) || HasFaceSibling(object, figure, cat)) return Body(figure.body);
    return Picture(figure.picture);
}

// The character keeps its face; the mood shows beside it. Without a character around, the
// mood's picture alone.
SpriteLook FromMood(const CatalogueEntry& mood, const engine::GameObject& object, const SpriteCatalogue& cat) {
    const CatalogueEntry* figure = FigureAround(object, cat);
    if (!figure) return Picture(mood.picture);
    SpriteLook l = Picture(figure->picture);
    l.badge = mood.picture;
    return l;
}

SpriteLook FromEntry(const CatalogueEntry& e, const engine::GameObject& object, const SpriteCatalogue& cat) {
    switch (e.kind) {
        case CatalogueEntry::Kind::Shape: return FromShape(e);
        case CatalogueEntry::Kind::Figure: return FromFigure(e, object, cat);
        case CatalogueEntry::Kind::Mood: return FromMood(e, object, cat);
        default: {
            SpriteLook l = Picture(e.picture);
            if (e.disc) {
                l.disc = true;
                l.top = l.bottom = *e.disc;
            }
            if (e.tint) l.tint = *e.tint;
            l.badge = e.badge;
            return l;
        }
    }
}

}  // namespace

SpriteLook LookFor(const engine::GameObject& object, const engine::Sprite& sprite) {
    const SpriteCatalogue& cat = SpriteCatalogue::Current();
    if (const CatalogueEntry* e = cat.Find(sprite.name)) return FromEntry(*e, object, cat);
    SpriteLook rounded;
    rounded.kind = SpriteLook::Kind::Rounded;
    if (!engine::Color::Parse(sprite.name)) return rounded;
    const std::string& name = object.name();
    if (cat.NamesArea(name)) return rounded;
    if (cat.NamesFace(name)) {
        if (const CatalogueEntry* f = FigureAround(object, cat)) return Picture(f->picture);
        return rounded;
    }
    if (const CatalogueEntry* f = cat.FigureIn(name)) return FromFigure(*f, object, cat);
    // A button with its label on it stays a panel: the label would cover the picture.
    if (HasLabelChild(object)) return rounded;
    if (const CatalogueEntry* e = cat.Dress(name)) return FromEntry(*e, object, cat);
    return rounded;
}

const SpriteLook& LookCache::Of(const engine::GameObject& object, const engine::Sprite& sprite) {
    Kept& k = looks_[&object];
    if (k.objectName != object.name() || k.spriteName != sprite.name || k.spriteName.empty()) {
        k.objectName = object.name();
        k.spriteName = sprite.name;
        k.look = LookFor(object, sprite);
    }
    return k.look;
}

}  // namespace app::render
