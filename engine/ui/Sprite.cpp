/*
 * Reads sprites from scene values and from short text such as a name with an optional pixel size.
 * Sprite::Parse does the text work for both the string and the object form, and the object's other
 * keys are then laid over its result. Without an explicit size, a picture's size is looked up in
 * its file header. Scene loading reports bad input through the LoadContext, while Named logs it
 * and returns an empty sprite.
 */
#include "engine/ui/Sprite.h"

#include <charconv>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/ui/SpriteCatalogue.h"

namespace engine {
namespace {

std::optional<Vector2> ParseSize(std::string_view s) {
    auto x = s.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int w = 0, h = 0;
    auto a = std::from_chars(s.data(), s.data() + x, w);
    auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    // Both numbers must use up their whole part, so "128x96x2" and "128x" are refused; a minus
    // sign parses and is caught by the next check.
    if (a.ec != std::errc() || a.ptr != s.data() + x || b.ec != std::errc() || b.ptr != s.data() + s.size()) return std::nullopt;
    if (w <= 0 || h <= 0) return std::nullopt;
    return Vector2{static_cast<float>(w), static_cast<float>(h)};
}

bool HasPictureExtension(std::string_view name) {
    auto dot = name.rfind('.');
    auto slash = name.rfind('/');
    // A dot in a folder name is no extension: "ui.v2/coin" is not a picture.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return false;
    std::string ext;
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    for (char c : name.substr(dot + 1)) ext.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return ext == "png" || ext == "jpg" || ext == "jpeg";
}

unsigned BigEndian32(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}

// A picture file that is missing is the drawing's to report (it draws the placeholder colour);
// a bare name must be known.
void RequireKnown(const Sprite& s, LoadContext& ctx) {
    if (!s.empty() && !s.isPicture() && !SpriteCatalogue::Current().Resolves(s.name))
        ctx.Fail("no sprite \"" + s.name +
                 "\": not a colour, a picture under assets/ or a name of the sprite catalogue (assets/sprites/catalogue.json)");
}

}  // namespace

bool Sprite::isPicture() const { return HasPictureExtension(name); }

std::optional<Vector2> PicturePixelSize(std::string_view assetPath) {
    auto path = Assets::Resolve(assetPath);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    unsigned char head[24];
    // Fails for a file shorter than 24 bytes, so the whole buffer is filled before it is examined.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, head)) return std::nullopt;
    // A PNG has an 8-byte signature, then the header chunk's 4-byte length and 4-byte type, which
    // puts the width at 16 and the height at 20, both big-endian.
    unsigned w = BigEndian32(head + 16), h = BigEndian32(head + 20);
    if (w == 0 || h == 0 || w > 65536 || h > 65536) return std::nullopt;
    return Vector2{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Sprite> Sprite::Parse(std::string_view text) {
    Sprite s;
    if (text.empty()) return s;
    std::optional<Vector2> size;
    // Whatever follows the last colon has to be a size: "coin:128x96" splits into name and size,
    // while "coin:big" fails as a whole.
    if (auto colon = text.rfind(':'); colon != std::string_view::npos) {
        size = ParseSize(text.substr(colon + 1));
        if (!size) return std::nullopt;
        text = text.substr(0, colon);
    }
    // A size with no name, as in ":128x96", is an error, unlike the empty text above, which means
    // no sprite.
    if (text.empty()) return std::nullopt;
    s.name = std::string(text);
    if (auto c = Color::Parse(text)) s.placeholderColor = *c;
    // An explicit size avoids opening the file. A picture whose size cannot be read, a JPEG
    // included, keeps the default 100 x 100.
    if (!size && s.isPicture()) size = PicturePixelSize(text);
    if (size) s.rect = {0, 0, size->x, size->y};
    return s;
}

Sprite Sprite::Named(std::string_view text) {
    if (auto s = Parse(text)) return *s;
    Log::ErrorF("Sprite: cannot read \"{}\" (expected a name, optionally with \":WIDTHxHEIGHT\")", text);
    return {};
}

void FieldCodec<Sprite>::Read(Sprite& f, const SceneValue& v, LoadContext& ctx) {
    if (v.IsNull()) {
        f = Sprite{};
        return;
    }
    if (v.IsString()) {
        auto s = Sprite::Parse(v.AsString());
        // The dereference below relies on Fail not returning.
        if (!s) ctx.Fail("cannot read sprite \"" + v.AsString() + "\" (expected a name, optionally with \":WIDTHxHEIGHT\")");
        RequireKnown(*s, ctx);
        f = std::move(*s);
        return;
    }
    if (!v.IsObject()) ctx.Fail("expected a sprite name or object, found " + v.KindName());
    auto name = v.Get("name");
    if (!name || !name->IsString()) ctx.Fail("a sprite object needs a \"name\"");
    auto s = Sprite::Parse(name->AsString());
    if (!s) ctx.Fail("cannot read sprite \"" + name->AsString() + "\"");
    RequireKnown(*s, ctx);
    // Each key overrides what the name gave, so "size" wins over "coin:128x96". Unknown keys fail,
    // which catches misspellings.
    for (const auto& key : v.Keys()) {
        SceneValue value = *v.Get(key);
        if (key == "name") continue;
        if (key == "size") {
            Vector2 size;
            FieldCodec<Vector2>::Read(size, value, ctx);
            if (size.x <= 0 || size.y <= 0) ctx.Fail("a sprite's size must be positive");
            s->rect = {0, 0, size.x, size.y};
        } else if (key == "pivot") {
            FieldCodec<Vector2>::Read(s->pivot, value, ctx);
        } else if (key == "border") {
            FieldCodec<Rect>::Read(s->border, value, ctx);
        } else if (key == "pixelsPerUnit") {
            FieldCodec<float>::Read(s->pixelsPerUnit, value, ctx);
            if (s->pixelsPerUnit <= 0) ctx.Fail("pixelsPerUnit must be positive");
        } else if (key == "color") {
            FieldCodec<Color>::Read(s->placeholderColor, value, ctx);
        } else {
            ctx.Fail("unknown sprite key \"" + key + "\"");
        }
    }
    // The target is assigned only after all the keys have been read.
    f = std::move(*s);
}

}  // namespace engine
