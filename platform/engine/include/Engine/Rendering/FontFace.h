#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

// The outlines of one font file, read through FreeType. Text lays out from its metrics: each is given in
// ems (1 is the font size), so one face serves every size. A face is shared by path and lives as long as
// someone holds it; all of it runs on the main thread.
class FontFace {
public:
    // The face of a font file; a file FreeType cannot read raises an IO failure naming it.
    static std::shared_ptr<FontFace> Load(const std::string& path);
    // The face text falls back to: DejaVu Sans of the system's fonts.
    static std::shared_ptr<FontFace> Default();
    static const std::string& DefaultPath();

    explicit FontFace(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Path() const { return path_; }
    // How far a character moves the pen; a character the font lacks moves it as the font's missing glyph.
    float Advance(char32_t c);
    // The adjustment of the pen between two characters from the font's kerning table (0 without one).
    float Kerning(char32_t left, char32_t right);
    bool HasGlyph(char32_t c) const;
    // Above the baseline (positive), below it (negative), and from one baseline to the next.
    float Ascender() const { return ascender_; }
    float Descender() const { return descender_; }
    float LineHeight() const { return lineHeight_; }
    // The glyph's box about the pen on the baseline.
    struct Box {
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
    };
    Box GlyphBox(char32_t c);

private:
    struct Handles;
    unsigned GlyphIndex(char32_t c) const;

    std::string path_;
    std::unique_ptr<Handles> handles_;
    float unitsPerEm_ = 1;
    float ascender_ = 0;
    float descender_ = 0;
    float lineHeight_ = 0;
    bool hasKerning_ = false;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<unsigned long long, float> kernings_;
};

} // namespace Engine
