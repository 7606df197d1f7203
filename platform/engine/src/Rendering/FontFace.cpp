/*
 * Opens font files through FreeType and answers per-character metrics as fractions of an em, so
 * multiplying a result by a font size gives the length at that size. Load shares one FontFace per
 * path while somebody still holds it, and Default keeps one of them for the whole process.
 * Characters are turned into glyph indices first, and the measured advances and kernings are
 * cached per face. The font's own units are used throughout, so no pixel size has to be set before
 * measuring.
 */
#include "Engine/Rendering/FontFace.h"
#include "Runtime/Exception.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

namespace Engine {

namespace {

// One FreeType library for all faces, made on first use and kept for the process: faces outlive no
// library, and the library is cheap to keep.
FT_Library Library() {
    // A throw inside the initialiser leaves the static unset, so a failed start is tried again on
    // the next call.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            throw Runtime::Exception("FreeType could not start.", Runtime::ExceptionKind::IO);
        return made;
    }();
    return library;
}

// Weak pointers let a face close when its last user drops it; the entry stays behind and simply
// fails to lock.
std::map<std::string, std::weak_ptr<FontFace>>& Faces() {
    static std::map<std::string, std::weak_ptr<FontFace>> faces;
    return faces;
}

} // namespace

struct FontFace::Handles {
    FT_Face face = nullptr;
    ~Handles() {
        if (face)
            FT_Done_Face(face);
    }
};

std::shared_ptr<FontFace> FontFace::Load(const std::string& path) {
    auto& faces = Faces();
    // Indexing adds an empty entry for a new path. If opening then throws, that entry still locks
    // to null, so a later Load tries the file again.
    if (auto held = faces[path].lock())
        return held;
    auto face = std::make_shared<FontFace>(path);
    faces[path] = face;
    return face;
}

const std::string& FontFace::DefaultPath() {
    static const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}

std::shared_ptr<FontFace> FontFace::Default() {
    // Held for the process, so that labels without a font do not reopen the file each time.
    static const std::shared_ptr<FontFace> face = Load(DefaultPath());
    return face;
}

FontFace::FontFace(const std::string& path) : path_(path), handles_(std::make_unique<Handles>()) {
    // Bitmap-only faces can report zero units per em, which would make the divisions below
    // meaningless. When this throws, handles_ is already built, so its destructor closes a face
    // that did open.
    if (FT_New_Face(Library(), path.c_str(), 0, &handles_->face) != 0 || !handles_->face ||
        handles_->face->units_per_EM == 0)
        throw Runtime::Exception("Could not read the font file '" + path + "'.", Runtime::ExceptionKind::IO);
    FT_Face face = handles_->face;
    unitsPerEm_ = static_cast<float>(face->units_per_EM);
    ascender_ = static_cast<float>(face->ascender) / unitsPerEm_;
    descender_ = static_cast<float>(face->descender) / unitsPerEm_;
    lineHeight_ = static_cast<float>(face->height) / unitsPerEm_;
    hasKerning_ = FT_HAS_KERNING(face);
}

// Defaulted here because destroying handles_ needs the complete Handles type.
FontFace::~FontFace() = default;

// FreeType returns 0 for a character the face does not map, which is what HasGlyph tests.
unsigned FontFace::GlyphIndex(char32_t c) const {
    return FT_Get_Char_Index(handles_->face, static_cast<FT_ULong>(c));
}

bool FontFace::HasGlyph(char32_t c) const {
    return GlyphIndex(c) != 0;
}

float FontFace::Advance(char32_t c) {
    if (auto it = advances_.find(c); it != advances_.end())
        return it->second;
    float advance = 0;
    // Unscaled loading gives the advance in font units: 1024 in a face of 2048 units per em
    // becomes 0.5. A glyph that fails to load is cached as 0.
    if (FT_Load_Glyph(handles_->face, GlyphIndex(c), FT_LOAD_NO_SCALE) == 0)
        advance = static_cast<float>(handles_->face->glyph->advance.x) / unitsPerEm_;
    advances_.emplace(c, advance);
    return advance;
}

float FontFace::Kerning(char32_t left, char32_t right) {
    if (!hasKerning_)
        return 0;
    // Both characters are packed into one key, left in the upper 32 bits. The widening must come
    // before the shift, and the order matters because a pair may kern differently when swapped.
    const unsigned long long key = (static_cast<unsigned long long>(left) << 32) | right;
    if (auto it = kernings_.find(key); it != kernings_.end())
        return it->second;
    FT_Vector delta{};
    float kerning = 0;
    if (FT_Get_Kerning(handles_->face, GlyphIndex(left), GlyphIndex(right), FT_KERNING_UNSCALED, &delta) == 0)
        kerning = static_cast<float>(delta.x) / unitsPerEm_;
    kernings_.emplace(key, kerning);
    return kerning;
}

FontFace::Box FontFace::GlyphBox(char32_t c) {
    Box box;
    if (FT_Load_Glyph(handles_->face, GlyphIndex(c), FT_LOAD_NO_SCALE) != 0)
        return box;
    const FT_Glyph_Metrics& m = handles_->face->glyph->metrics;
    // The bearing gives the top left corner with y pointing up, so the bottom is top minus height:
    // 1500 and 1900 units of 2000 give maxY 0.75 and minY -0.2.
    box.minX = static_cast<float>(m.horiBearingX) / unitsPerEm_;
    box.maxX = static_cast<float>(m.horiBearingX + m.width) / unitsPerEm_;
    box.maxY = static_cast<float>(m.horiBearingY) / unitsPerEm_;
    box.minY = static_cast<float>(m.horiBearingY - m.height) / unitsPerEm_;
    return box;
}

} // namespace Engine
