/*
 * Makes SDL textures from picture files, emoji and text runs on first request and owns them from
 * then on. Pictures are kept until the cache is destroyed, and failed ones are remembered; text
 * runs are dropped by EndFrame once they have gone unused for long enough. Text can measure a run
 * without rendering it, so layout work creates no textures. The frame count that EndFrame advances
 * is the clock by which runs age.
 */
#include "app/render/TextureCache.h"

#include <SDL.h>

#include "app/SdlLibrary.h"
#include "app/render/FontLibrary.h"
#include "app/render/ImageLibrary.h"
#include "app/render/TtfLibrary.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"

namespace app::render {

TextureCache::TextureCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

// The renderer must still exist here, since SDL destroys a renderer's textures together with it.
// Pictures are stored only with a texture, whereas a run may have been measured and not rendered.
TextureCache::~TextureCache() {
    for (auto& [name, p] : pictures_) Sdl().DestroyTexture(p.texture);
    for (auto& [key, run] : texts_)
        if (run.texture) Sdl().DestroyTexture(run.texture);
}

const TextureCache::Picture* TextureCache::PictureAt(const std::string& assetPath) {
    if (auto it = pictures_.find(assetPath); it != pictures_.end()) return &it->second;
    if (missing_.count(assetPath)) return nullptr;
    auto path = engine::Assets::Resolve(assetPath);
    SDL_Surface* surface = path ? image::Load(path->string().c_str()) : nullptr;
    SDL_Texture* texture = surface ? Sdl().CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        engine::Log::WarningF("drawing: picture \"{}\" not drawn ({}); a placeholder stands in", assetPath,
                              path ? Sdl().GetError() : "not a path under assets/");
        if (surface) Sdl().FreeSurface(surface);
        // Remembering the failure means one warning and no new attempt on later frames.
        missing_.insert(assetPath);
        return nullptr;
    }
    Sdl().SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Picture p{texture, surface->w, surface->h};
    Sdl().FreeSurface(surface);
    return &pictures_.emplace(assetPath, p).first->second;
}

const TextureCache::Picture* TextureCache::Emoji(const std::string& utf8) {
    // The prefix keeps emoji apart from asset paths, which share the same two containers.
    std::string key = "emoji:" + utf8;
    if (auto it = pictures_.find(key); it != pictures_.end()) return &it->second;
    if (missing_.count(key)) return nullptr;
    TTF_Font* font = fonts_.PictureFont();
    SDL_Surface* surface = font ? Ttf().RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Texture* texture = surface ? Sdl().CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        engine::Log::WarningF("drawing: picture \"{}\" not drawn ({}); a shape stands in", utf8,
                              font ? Sdl().GetError() : "the emoji font of fonts-noto-color-emoji is not installed");
        if (surface) Sdl().FreeSurface(surface);
        missing_.insert(key);
        return nullptr;
    }
    Sdl().SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The picture font is fetched without a size, so one texture serves all drawn sizes and needs
    // smooth scaling.
    Sdl().SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Picture p{texture, surface->w, surface->h};
    Sdl().FreeSurface(surface);
    return &pictures_.emplace(key, p).first->second;
}

TextureCache::TextRun& TextureCache::Text(const std::string& utf8, int face, int pixelSize, int ttfStyle,
                                          bool withTexture) {
    // The text comes last because it may itself contain slashes; the numbers before it cannot, so
    // keys stay distinct, as in "0/24/1/and/or".
    std::string key = std::to_string(face) + '/' + std::to_string(pixelSize) + '/' + std::to_string(ttfStyle) + '/' + utf8;
    TextRun& run = texts_[key];
    run.lastUsed = frame_;
    TTF_Font* font = nullptr;
    // Fetches the font when it is first needed. Fonts are requested by face and size alone, so the
    // style may be left over from another run and must be set before measuring or rendering. It is
    // checked first because setting it makes SDL_ttf discard its cached glyphs.
    auto styledFont = [&] {
        if (!font) {
            font = fonts_.Font(face, pixelSize);
            if (font && Ttf().GetFontStyle(font) != ttfStyle) Ttf().SetFontStyle(font, ttfStyle);
        }
        return font;
    };
    // A height of 0 means not yet measured, so a run whose font was unavailable is tried again on
    // the next request.
    if (run.height == 0 && styledFont()) {
        int w = 0, h = 0;
        if (Ttf().SizeUTF8(font, utf8.c_str(), &w, &h) == 0) {
            run.width = w;
            run.height = h;
        }
        run.ascent = Ttf().FontAscent(font);
        if (run.height == 0) run.height = Ttf().FontHeight(font);
    }
    if (withTexture && !run.rendered) {
        // Set before the attempt, so a run that fails to render is not retried on each call; it
        // keeps a null texture, which MarkPieces skips.
        run.rendered = true;
        if (styledFont() && !utf8.empty()) {
            SDL_Surface* s = Ttf().RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
            if (s) {
                run.texture = Sdl().CreateTextureFromSurface(renderer_, s);
                if (run.texture) Sdl().SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
                // The surface's real size replaces the measured one so that the quad matches the
                // texture.
                run.width = s->w;
                run.height = s->h;
                Sdl().FreeSurface(s);
            }
        }
    }
    return run;
}

void TextureCache::EndFrame(int frames) {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // The frame count has just advanced, so a run used in the frame now ending has age 1.
        if (frame_ - it->second.lastUsed > static_cast<uint64_t>(frames)) {
            if (it->second.texture) Sdl().DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    fonts_.EndFrame();
}

}  // namespace app::render
