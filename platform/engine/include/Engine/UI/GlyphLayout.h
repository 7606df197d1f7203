#pragma once

#include "Engine/Math/Vector2.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class FontFace;

// Lines of text laid out with a face's real advances and kerning. Positions are in pixels from the top
// left of the text: x to the right, y downwards. Every character keeps where it came from in the source
// text (in UTF-16 code units, as scripts count), so a point can be turned back into a caret position.
class GlyphLayout {
public:
    struct Char {
        char32_t code = 0;
        int source = 0; // first code unit in the source text
        int length = 1; // code units
    };
    struct Settings {
        std::shared_ptr<FontFace> face; // none: the default face
        float size = 14;
        float characterSpacing = 0; // added after every character
        float wordSpacing = 0;      // added after every space
        float lineAdvance = 0;      // baseline to baseline; 0 or less: the face's line height at the size
        float paragraphSpacing = 0; // added below a line that a line break ends
        bool kerning = true;
        float wrapWidth = 0; // lines break at spaces (or within a word longer than a line); 0 or less: never
        bool rightToLeft = false;
    };
    struct Glyph {
        Char ch;
        float x = 0; // left edge within its line, before the line's alignment
        float advance = 0;
        int line = 0;
    };
    struct Line {
        int first = 0; // glyph index
        int count = 0; // glyphs, the line break that ends it included
        float top = 0;
        float width = 0; // without trailing spaces
        float height = 0;
    };

    // The characters of a text; with rich text on, tags ("<...>") take no room and are left out.
    static std::vector<Char> Characters(std::u16string_view text, bool richText);
    static GlyphLayout Lay(const std::vector<Char>& chars, const Settings& settings);

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    const std::vector<Line>& Lines() const { return lines_; }
    // The widest line and the height of all lines.
    Vector2 Size() const { return size_; }
    float Ascent() const { return ascent_; }

    // Each line's offset from the left when lines are aligned within `areaWidth` (0 left, 0.5 centre,
    // 1 right).
    float LineOffset(const Line& line, float areaWidth, float alignX) const {
        return (areaWidth - line.width) * alignX;
    }
    // The source position of the caret nearest to a point, in the layout's coordinates once each line is
    // aligned; `end` is the source position after the text.
    int CaretAt(Vector2 point, float areaWidth, float alignX, int end) const;
    // Where the caret before the character at `source` stands (its x, and the line), after alignment.
    Vector2 CaretPoint(int source, float areaWidth, float alignX, int* line = nullptr) const;

private:
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    Vector2 size_;
    float ascent_ = 0;
    bool rightToLeft_ = false;
};

} // namespace Engine
