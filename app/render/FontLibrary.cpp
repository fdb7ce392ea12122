/*
 * Finds the wanted font files under a list of folders and answers two questions for the drawing:
 * which face has a character, and which open font draws that face at a pixel size. The constructor
 * indexes the folders, reads the files into memory and records the families in order of
 * preference, with a small probe font per face. FaceFor walks those families and asks the probes
 * for glyphs; Font opens sized fonts from the same bytes, and EndFrame closes the ones left idle.
 * SDL_ttf is started before the first font opens and quit after the last one closes.
 */
#include "app/render/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "app/SdlLibrary.h"
#include "app/render/TtfLibrary.h"

namespace app::render {
namespace {

using Index = std::unordered_map<std::string, std::filesystem::path>;

// File name -> first path found, searching the folders in order.
Index IndexFonts(const std::vector<std::filesystem::path>& dirs) {
    Index index;
    for (const auto& dir : dirs) {
        std::error_code ec;
        // A missing folder is passed over. The error_code overloads keep file-system errors from
        // throwing: one during the walk ends this folder's walk and keeps what was indexed so far.
        if (!std::filesystem::is_directory(dir, ec)) continue;
        auto options = std::filesystem::directory_options::skip_permission_denied;
        for (auto it = std::filesystem::recursive_directory_iterator(dir, options, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec)) index.try_emplace(it->path().filename().string(), it->path());
        }
    }
    return index;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The faces of the Noto CJK collections by region, at their index in the collection file.
struct CjkRegion {
    const char* region;
    int index;
};
constexpr CjkRegion kCjkRegions[] = {{"JP", 0}, {"KR", 1}, {"TC", 3}};

}  // namespace

// One family to look for. A null file name means the family has no file of that style; label is
// the text that missing() reports, and cjk registers the files once per region.
struct FontLibrary::Wanted {
    const char* label;
    const char *regular, *bold, *italic, *boldItalic;
    const char* script = nullptr;
    bool cjk = false;
};

std::vector<std::filesystem::path> FontLibrary::StandardFolders() {
    std::vector<std::filesystem::path> dirs;
    if (const char* own = std::getenv("PUZZLE_FONT_DIR"); own && *own) dirs.emplace_back(own);
    dirs.emplace_back("/usr/share/fonts");
    return dirs;
}

FontLibrary::FontLibrary() : FontLibrary(StandardFolders()) {}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> folders) : dirs_(std::move(folders)) {
    // Nothing may call into SDL_ttf before this check and Init have both passed.
    if (!Ttf().usable) throw FontError(Ttf().error);
    if (Ttf().Init() != 0) throw FontError(std::string("cannot start SDL_ttf: ") + Sdl().GetError());
    Index index = IndexFonts(dirs_);
    auto find = [&](const char* name) -> std::filesystem::path {
        if (!name) return {};
        auto it = index.find(name);
        return it == index.end() ? std::filesystem::path{} : it->second;
    };
    // The order is the order of preference. DejaVu Sans must stay first: its absence is fatal, and
    // FaceFor falls back to the first family recorded.
    const Wanted wanted[] = {
        {"DejaVu Sans (fonts-dejavu-core)", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
         "DejaVuSans-BoldOblique.ttf"},
        {"Noto Sans (fonts-noto-core)", "NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSans-Italic.ttf",
         "NotoSans-BoldItalic.ttf"},
        {"Noto Sans Arabic (fonts-noto-core)", "NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", nullptr, nullptr},
        {"Noto Sans Hebrew (fonts-noto-core)", "NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf", nullptr, nullptr},
        {"Noto Sans Thai (fonts-noto-core)", "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", nullptr, nullptr,
         "Thai"},
        {"Noto Sans Devanagari (fonts-noto-core)", "NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf",
         nullptr, nullptr, "Deva"},
        {"Noto Sans CJK (fonts-noto-cjk)", "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", nullptr, nullptr, nullptr,
         true},
    };
    picturePath_ = find("NotoColorEmoji.ttf");
    for (const Wanted& w : wanted) {
        bool found = false;
        // A CJK file gives one family per region, from faces 0, 1 and 3 of the same collection;
        // any other family leaves the loop after one pass, with face 0.
        for (const CjkRegion& r : kCjkRegions) {
            Family f;
            if (w.cjk) f.region = r.region;
            int index = w.cjk ? r.index : 0;
            auto add = [&](const char* name, bool bold, bool italic) {
                auto path = find(name);
                return path.empty() ? -1 : AddFace(path, bold, italic, index, w.script);
            };
            f.regular = add(w.regular, false, false);
            // Only the regular file is required. A missing or unreadable styled file leaves -1,
            // which Styled skips.
            if (f.regular < 0) break;
            f.bold = add(w.bold, true, false);
            f.italic = add(w.italic, false, true);
            f.boldItalic = add(w.boldItalic, true, true);
            families_.push_back(f);
            found = true;
            if (!w.cjk) break;
        }
        if (!found) {
            // Still empty means the first family failed; later families are only noted as missing.
            if (families_.empty()) {
                std::string where;
                for (const auto& d : dirs_) where += (where.empty() ? "" : ", ") + d.string();
                // A destructor does not run when its constructor throws, so Init is undone here.
                Ttf().Quit();
                throw FontError("no font to draw text with: DejaVuSans.ttf is not in " + where +
                                " (install Debian's fonts-dejavu-core, or set PUZZLE_FONT_DIR)");
            }
            missing_.emplace_back(w.label);
        }
    }
    if (picturePath_.empty()) missing_.emplace_back("Noto Color Emoji (fonts-noto-color-emoji)");
}

TTF_Font* FontLibrary::PictureFont() {
    if (!pictureTried_) {
        // Set before the attempt, so that a font that fails to open is not tried again at each
        // call.
        pictureTried_ = true;
        if (!picturePath_.empty()) pictureFont_ = Ttf().OpenFont(picturePath_.string().c_str(), kPictureSize);
    }
    return pictureFont_;
}

// Fonts close before Quit. The bytes they read from are members, which outlive this body.
FontLibrary::~FontLibrary() {
    if (pictureFont_) Ttf().CloseFont(pictureFont_);
    for (auto& [key, o] : opened_) Ttf().CloseFont(o.font);
    for (auto& f : faces_)
        if (f->probe) Ttf().CloseFont(f->probe);
    Ttf().Quit();
}

// Returns the face's position in faces_, or -1 when the file cannot be read or opened. Faces are
// never removed, so a position stays valid for the library's life.
int FontLibrary::AddFace(const std::filesystem::path& path, bool bold, bool italic, int index, const char* script) {
    // Keyed by path, so the regions of one collection share a single copy of the file. After a
    // failed read the entry stays null and a later call reads again.
    auto& bytes = files_[path.string()];
    if (!bytes) {
        auto read = ReadFile(path);
        if (!read) return -1;
        bytes = std::make_shared<const std::string>(std::move(*read));
    }
    auto face = std::make_unique<Face>();
    face->path = path;
    face->bytes = bytes;
    face->index = index;
    face->script = script;
    face->bold = bold;
    face->italic = italic;
    face->probe = Open(*face, 16);
    if (!face->probe) return -1;
    faces_.push_back(std::move(face));
    return static_cast<int>(faces_.size()) - 1;
}

TTF_Font* FontLibrary::Open(const Face& face, int pixelSize) const {
    // The stream does not copy the bytes, so they must outlive the font; the 1 passed below makes
    // SDL_ttf close the stream itself.
    SDL_RWops* rw = Sdl().RWFromConstMem(face.bytes->data(), static_cast<int>(face.bytes->size()));
    TTF_Font* font = rw ? Ttf().OpenFontIndexRW(rw, 1, pixelSize, face.index) : nullptr;
#if SDL_TTF_VERSION_ATLEAST(2, 20, 0)
    // Without HarfBuzz in SDL_ttf this fails and the face draws its glyphs unshaped.
    if (font && face.script) Ttf().SetFontScriptName(font, face.script);
#endif
    return font;
}

void FontLibrary::SetHanRegion(std::string_view region) {
    bool known = std::any_of(std::begin(kCjkRegions), std::end(kCjkRegions),
                             [region](const CjkRegion& r) { return region == r.region; });
    std::string chosen = known ? std::string(region) : "JP";
    if (chosen == hanRegion_) return;
    hanRegion_ = std::move(chosen);
    // Cached choices for Han characters were made under the old region.
    faceCache_.clear();
}

// Falls back to the nearest file: bold italic in a family with only regular and bold gives the
// bold face, whose FaceIsItalic is then false.
int FontLibrary::Styled(const Family& f, bool bold, bool italic) const {
    if (bold && italic && f.boldItalic >= 0) return f.boldItalic;
    if (bold && f.bold >= 0) return f.bold;
    if (italic && f.italic >= 0) return f.italic;
    return f.regular;
}

// Asks the probe, since which glyphs a face has does not depend on its size.
bool FontLibrary::Has(int face, char32_t c) const {
    return Ttf().GlyphIsProvided32(faces_[static_cast<size_t>(face)]->probe, static_cast<Uint32>(c)) != 0;
}

int FontLibrary::FaceFor(char32_t c, bool bold, bool italic) {
    // The two low bits hold the style: bold 'A' (65) gives 65 * 4 + 2 = 262.
    uint64_t key = (static_cast<uint64_t>(c) << 2) | (bold ? 2u : 0u) | (italic ? 1u : 0u);
    if (auto it = faceCache_.find(key); it != faceCache_.end()) return it->second;
    int chosen = Styled(families_.front(), bold, italic);
    for (const Family& f : families_) {
        if (!f.region.empty() && f.region != hanRegion_) continue;
        if (!Has(f.regular, c)) continue;
        chosen = Styled(f, bold, italic);
        // A styled file may cover fewer characters than the regular one; a plain glyph is
        // preferred to a box.
        if (!Has(chosen, c)) chosen = f.regular;
        break;
    }
    faceCache_.emplace(key, chosen);
    return chosen;
}

// The pointer may be closed by a later EndFrame, so ask again rather than keep it. A failed open
// is retried at the next call.
TTF_Font* FontLibrary::Font(int face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    Opened& o = opened_[{face, pixelSize}];
    if (!o.font) o.font = Open(*faces_.at(static_cast<size_t>(face)), pixelSize);
    o.lastUsed = frame_;
    return o.font;
}

void FontLibrary::EndFrame(int frames) {
    ++frame_;
    for (auto it = opened_.begin(); it != opened_.end();) {
        // With 600 frames, a font last used in frame 10 survives frame 610 and closes at 611.
        // Probes and the picture font are not in this map and stay open.
        if (frame_ - it->second.lastUsed > static_cast<uint64_t>(frames)) {
            if (it->second.font) Ttf().CloseFont(it->second.font);
            it = opened_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace app::render
