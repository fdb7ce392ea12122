#pragma once
// The textures one SDL renderer draws with: pictures under assets/ (loaded with SDL_image)
// and runs of text (rasterised with SDL_ttf in white, tinted when drawn). Text runs not used
// for a while are dropped, so that changing texts do not pile up.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace app::render {

class FontLibrary;

class TextureCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    struct TextRun {
        SDL_Texture* texture = nullptr;  // null until drawn, and for text without ink
        int width = 0, height = 0;       // pixels, as SDL_ttf lays the run out
        int ascent = 0;                  // pixels from the top to the baseline
        bool rendered = false;
        uint64_t lastUsed = 0;  // the frame
    };

    TextureCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    FontLibrary& fonts() { return fonts_; }

    // A picture by asset path; null when the file is missing or unreadable (logged once).
    const Picture* PictureAt(const std::string& assetPath);
    // A picture of the picture set: an emoji (UTF-8) drawn in colour; null when the emoji font
    // is missing or has no glyph for it (logged once).
    const Picture* Emoji(const std::string& utf8);
    // A run of UTF-8 text in one face, pixel size and TTF style. The texture is made only
    // when `withTexture` asks for it; measuring alone is cheaper. The run stays where it is
    // until EndFrame drops it.
    TextRun& Text(const std::string& utf8, int face, int pixelSize, int ttfStyle, bool withTexture);
    // Marks a run got from Text() as used in this frame, as Text() does, for whoever kept it.
    void Keep(TextRun& run) { run.lastUsed = frame_; }
    // Frames ended so far.
    uint64_t frame() const { return frame_; }

    // Ages the text runs and fonts; drops what was not used for `frames` frames.
    static constexpr int kKeptFrames = 120;
    void EndFrame(int frames = kKeptFrames);

private:
    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_set<std::string> missing_;
    std::unordered_map<std::string, TextRun> texts_;
    uint64_t frame_ = 0;
};

}  // namespace app::render
