#pragma once
// The font files the drawing uses, found at run time: DejaVu Sans (regular, bold, oblique,
// bold oblique) first, then Noto faces for the scripts DejaVu lacks (Arabic, Thai, Devanagari,
// and CJK when a Noto CJK file is installed). Opens each face at each pixel size on demand and
// picks, per character, the first family that has a glyph for it. Thai and Devanagari faces
// are shaped by HarfBuzz (through SDL_ttf) in their own script; Arabic arrives already shaped.
// Han characters take the Japanese, Korean or Traditional Chinese forms of the CJK collection,
// as SetHanRegion says.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace app::render {

// No usable font file was found; the message names the folders searched and the package.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FontLibrary {
public:
    // Searches PUZZLE_FONT_DIR (when set), then /usr/share/fonts. Throws FontError when DejaVu
    // Sans is not there.
    FontLibrary();
    // Searches these folders (and their subfolders) only.
    explicit FontLibrary(std::vector<std::filesystem::path> folders);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face for a character in a style: the first family with a glyph for it (the main
    // family when none has one: it draws a box), in its styled file when the family has one.
    int FaceFor(char32_t character, bool bold, bool italic);
    // Whether the face's file carries the style itself (else the style is synthesised).
    bool FaceIsBold(int face) const { return faces_.at(static_cast<size_t>(face))->bold; }
    bool FaceIsItalic(int face) const { return faces_.at(static_cast<size_t>(face))->italic; }
    const std::filesystem::path& FacePath(int face) const { return faces_.at(static_cast<size_t>(face))->path; }
    // Fallback families that were looked for and not found ("Noto Sans Thai (fonts-noto-core)").
    const std::vector<std::string>& missing() const { return missing_; }
    // The face's index in its font collection file (0 for a single font).
    int FaceIndex(int face) const { return faces_.at(static_cast<size_t>(face))->index; }
    // The script name the face is shaped in ("Thai"), or null for SDL_ttf's default.
    const char* FaceScript(int face) const { return faces_.at(static_cast<size_t>(face))->script; }

    // Which forms of the CJK collection draw Han characters and CJK punctuation: "JP" (the
    // default), "KR" or "TC"; another value is taken as "JP".
    void SetHanRegion(std::string_view region);
    const std::string& hanRegion() const { return hanRegion_; }

    // The colour emoji font of the picture set (Noto Color Emoji, fonts-noto-color-emoji) at
    // its one bitmap size, opened on first use; null when it is not installed.
    TTF_Font* PictureFont();
    // The pixel size the picture font draws at.
    static constexpr int kPictureSize = 109;

    // The face opened at a pixel size (clamped to 1..512), cached; null when it cannot open.
    TTF_Font* Font(int face, int pixelSize);
    // Closes fonts not used during the last `frames` frames.
    void EndFrame(int frames = 600);

private:
    struct Face {
        std::filesystem::path path;
        // TTF_OpenFontRW reads from memory, so keep the file here; the faces of one font
        // collection share it.
        std::shared_ptr<const std::string> bytes;
        int index = 0;  // within a font collection
        const char* script = nullptr;
        bool bold = false, italic = false;
        TTF_Font* probe = nullptr;
    };
    struct Family {
        int regular = -1, bold = -1, italic = -1, boldItalic = -1;
        std::string region;  // CJK collection forms; empty for a family of one script
    };
    struct Wanted;
    struct Opened {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;
    };
    static std::vector<std::filesystem::path> StandardFolders();
    int AddFace(const std::filesystem::path& path, bool bold, bool italic, int index, const char* script);
    TTF_Font* Open(const Face& face, int pixelSize) const;
    int Styled(const Family& f, bool bold, bool italic) const;
    bool Has(int face, char32_t character) const;

    std::vector<std::filesystem::path> dirs_;
    std::vector<std::unique_ptr<Face>> faces_;
    std::vector<Family> families_;
    std::vector<std::string> missing_;
    std::map<std::pair<int, int>, Opened> opened_;
    std::unordered_map<uint64_t, int> faceCache_;
    std::unordered_map<std::string, std::shared_ptr<const std::string>> files_;
    std::string hanRegion_ = "JP";
    std::filesystem::path picturePath_;
    TTF_Font* pictureFont_ = nullptr;
    bool pictureTried_ = false;
    uint64_t frame_ = 0;
};

}  // namespace app::render
