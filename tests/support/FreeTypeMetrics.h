#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>

namespace TestSupport {

// Text measures read from a font file with FreeType itself, apart from the engine's layout, so that tests
// can say what a laid-out text should measure: one line is the sum of its characters' advances with the
// kerning of each pair, a line's height the face's height, all scaled from font units to the size.
class FreeTypeMetrics {
public:
    static constexpr const char* DEJAVU_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit FreeTypeMetrics(const char* path = DEJAVU_SANS) {
        if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, path, 0, &face_) != 0)
            throw std::runtime_error(std::string("cannot open ") + path);
    }
    ~FreeTypeMetrics() {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    FreeTypeMetrics(const FreeTypeMetrics&) = delete;
    FreeTypeMetrics& operator=(const FreeTypeMetrics&) = delete;

    double Scale(double size) const { return size / face_->units_per_EM; }
    double Advance(char32_t c, double size) const {
        FT_Load_Char(face_, c, FT_LOAD_NO_SCALE);
        return static_cast<double>(face_->glyph->advance.x) * Scale(size);
    }
    double Kerning(char32_t left, char32_t right, double size) const {
        FT_Vector delta{};
        FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right),
                       FT_KERNING_UNSCALED, &delta);
        return static_cast<double>(delta.x) * Scale(size);
    }
    // The width of one line of text (no line breaks), kerned or not.
    double Width(const std::u32string& text, double size, bool kerning = true) const {
        double width = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            width += Advance(text[i], size);
            if (kerning && i > 0)
                width += Kerning(text[i - 1], text[i], size);
        }
        return width;
    }
    double LineHeight(double size) const { return static_cast<double>(face_->height) * Scale(size); }
    double Ascender(double size) const { return static_cast<double>(face_->ascender) * Scale(size); }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

} // namespace TestSupport
