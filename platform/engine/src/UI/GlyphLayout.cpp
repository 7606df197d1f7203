/*
 * Lays text out in lines of positioned glyphs and converts between points and caret positions.
 * Characters turns UTF-16 text into code points that remember their place in the source; Lay walks
 * them once, breaks lines at newlines and at the wrap width, and mirrors right-to-left lines at
 * the end. The caret methods read that result and work in source indices, so dropped tags and
 * surrogate pairs do not shift the caret. The y axis runs downwards from the top of the first
 * line.
 */
#include "Engine/UI/GlyphLayout.h"
#include "Engine/Rendering/FontFace.h"

#include <algorithm>

namespace Engine {

namespace {

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// A line may run over its width by this much before it breaks: sums of float advances are not exact.
constexpr float WRAP_TOLERANCE = 1e-3f;

} // namespace

// With rich text on, everything from a '<' to the next '>' is dropped, whatever stands between; a
// '<' with no '>' after it stays as a plain character. "a<b>c" gives a with source 0 and c with
// source 4.
std::vector<GlyphLayout::Char> GlyphLayout::Characters(std::u16string_view text, bool richText) {
    std::vector<Char> chars;
    chars.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (richText && text[i] == u'<') {
            size_t end = text.find(u'>', i);
            if (end != std::u16string_view::npos) {
                i = end + 1;
                continue;
            }
        }
        Char ch{text[i], static_cast<int>(i), 1};
        // The pair D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600 and takes two units.
        // A surrogate without its partner passes through as one unit.
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ch.code = 0x10000 + ((static_cast<char32_t>(text[i]) - 0xD800) << 10) +
                      (static_cast<char32_t>(text[i + 1]) - 0xDC00);
            ch.length = 2;
        }
        chars.push_back(ch);
        i += static_cast<size_t>(ch.length);
    }
    return chars;
}

GlyphLayout GlyphLayout::Lay(const std::vector<Char>& chars, const Settings& settings) {
    GlyphLayout layout;
    FontFace& face = settings.face ? *settings.face : *FontFace::Default();
    const float size = settings.size;
    // The font's metrics are per unit of size: a line height of 1.2 at size 20 gives an advance of
    // 24.
    const float lineAdvance = settings.lineAdvance > 0 ? settings.lineAdvance : face.LineHeight() * size;
    const bool wrap = settings.wrapWidth > 0;
    layout.ascent_ = face.Ascender() * size;
    layout.rightToLeft_ = settings.rightToLeft;
    auto& glyphs = layout.glyphs_;
    auto& lines = layout.lines_;
    glyphs.reserve(chars.size());

    // The state of the open line: its first glyph, the x where the next character starts, its top,
    // the left neighbour for kerning (0 for none) and the glyph index of its newest space (-1 for
    // none). Every line end has to reset pen, previous and lastSpace together.
    size_t lineStart = 0;
    float pen = 0;
    float top = 0;
    char32_t previous = 0;
    long lastSpace = -1;
    auto kerning = [&](char32_t left, char32_t right) {
        return settings.kerning && left != 0 ? face.Kerning(left, right) * size : 0.0f;
    };
    // Closes the line before glyph index end. Its width reaches only to the last character that is
    // neither space nor newline, so trailing spaces do not shift the alignment. Paragraph spacing
    // is added after a newline, not after a wrap.
    auto endLine = [&](size_t end, bool lineBreak) {
        Line line;
        line.first = static_cast<int>(lineStart);
        line.count = static_cast<int>(end - lineStart);
        line.top = top;
        line.height = lineAdvance;
        for (size_t i = lineStart; i < end; ++i) {
            char32_t c = glyphs[i].ch.code;
            if (c != u' ' && c != u'\n')
                line.width = glyphs[i].x + glyphs[i].advance;
        }
        lines.push_back(line);
        top += lineAdvance + (lineBreak ? settings.paragraphSpacing : 0);
        lineStart = end;
    };

    for (const Char& ch : chars) {
        const int lineIndex = static_cast<int>(lines.size());
        if (ch.code == u'\n') {
            // The newline stays as a glyph of zero width on the line it ends, which lets CaretAt
            // put the caret before it.
            glyphs.push_back({ch, pen, 0, lineIndex});
            endLine(glyphs.size(), true);
            pen = 0;
            previous = 0;
            lastSpace = -1;
            continue;
        }
        const float advance = face.Advance(ch.code) * size + settings.characterSpacing +
                              (ch.code == u' ' ? settings.wordSpacing : 0);
        float x = pen + kerning(previous, ch.code);
        // Spaces may hang over the edge, and a line without glyphs never breaks, so a character
        // wider than the whole line is still placed.
        if (wrap && ch.code != u' ' && glyphs.size() > lineStart &&
            x + advance > settings.wrapWidth + WRAP_TOLERANCE) {
            // Break after the line's last space, so that the word moves down whole; a word longer than
            // the line breaks where it overflows.
            size_t breakAt = lastSpace >= static_cast<long>(lineStart) ? static_cast<size_t>(lastSpace) + 1
                                                                       : glyphs.size();
            endLine(breakAt, false);
            pen = 0;
            previous = 0;
            // Places the moved glyphs anew from x 0. With "ab cd", advances of 10 and a width of
            // 45, d would end at 50: the last space is glyph 2, so c goes from x 30 to 0 and d
            // follows at 10.
            for (size_t i = breakAt; i < glyphs.size(); ++i) {
                glyphs[i].x = pen + kerning(previous, glyphs[i].ch.code);
                glyphs[i].line = static_cast<int>(lines.size());
                pen = glyphs[i].x + glyphs[i].advance;
                previous = glyphs[i].ch.code;
            }
            lastSpace = -1;
            x = pen + kerning(previous, ch.code);
        }
        glyphs.push_back({ch, x, advance, static_cast<int>(lines.size())});
        pen = x + advance;
        previous = ch.code;
        if (ch.code == u' ')
            lastSpace = static_cast<long>(glyphs.size()) - 1;
    }
    // Text ending in a newline gets an empty last line, where the caret can stand; empty text gets
    // no line.
    if (!chars.empty())
        endLine(glyphs.size(), false);

    for (const Line& line : lines) {
        layout.size_.x = std::max(layout.size_.x, line.width);
        // Mirrors each glyph within its line: at width 30, a glyph at x 0 with advance 10 moves to
        // 30 - 0 - 10 = 20. Trailing spaces, not counted in the width, end up at negative x.
        if (settings.rightToLeft) {
            for (int i = line.first; i < line.first + line.count; ++i) {
                Glyph& g = glyphs[static_cast<size_t>(i)];
                g.x = line.width - g.x - g.advance;
            }
        }
    }
    layout.size_.y = lines.empty() ? 0 : lines.back().top + lines.back().height;
    return layout;
}

// Picks the line by y, where points above or below the text take the first or last line, then
// returns the source index of the first glyph whose centre lies beyond the point.
int GlyphLayout::CaretAt(Vector2 point, float areaWidth, float alignX, int end) const {
    if (lines_.empty())
        return end;
    size_t index = 0;
    while (index + 1 < lines_.size() && point.y >= lines_[index].top + lines_[index].height)
        ++index;
    const Line& line = lines_[index];
    const float x = point.x - LineOffset(line, areaWidth, alignX);
    for (int i = line.first; i < line.first + line.count; ++i) {
        const Glyph& g = glyphs_[static_cast<size_t>(i)];
        if (g.ch.code == u'\n')
            return g.ch.source;
        // For a glyph at x 10 with advance 10 the centre is 15: a point at 14 puts the caret
        // before it, one at 16 goes on to the next glyph.
        const float centre = g.x + g.advance * 0.5f;
        if (rightToLeft_ ? x > centre : x < centre)
            return g.ch.source;
    }
    // Past the line's last character: before the next line's first, which a wrapped line continues into.
    if (index + 1 < lines_.size())
        return glyphs_[static_cast<size_t>(lines_[index + 1].first)].ch.source;
    return end;
}

// The way back from CaretAt. A source index inside a dropped tag or in the middle of a surrogate
// pair has no glyph of its own and takes the next one.
Vector2 GlyphLayout::CaretPoint(int source, float areaWidth, float alignX, int* lineIndex) const {
    if (lines_.empty()) {
        if (lineIndex)
            *lineIndex = 0;
        return {areaWidth * alignX, 0};
    }
    auto it =
        std::find_if(glyphs_.begin(), glyphs_.end(), [&](const Glyph& g) { return g.ch.source >= source; });
    float x = 0;
    int line = 0;
    // Past every glyph the caret stands after the last one. On an empty last line x stays 0 and
    // the line's offset alone places it.
    if (it == glyphs_.end()) {
        line = static_cast<int>(lines_.size()) - 1;
        const Line& last = lines_.back();
        if (last.count > 0) {
            const Glyph& g = glyphs_[static_cast<size_t>(last.first + last.count - 1)];
            x = rightToLeft_ ? g.x : g.x + g.advance;
        }
    } else {
        line = it->line;
        x = rightToLeft_ ? it->x + it->advance : it->x;
    }
    if (lineIndex)
        *lineIndex = line;
    const Line& l = lines_[static_cast<size_t>(line)];
    return {x + LineOffset(l, areaWidth, alignX), l.top};
}

} // namespace Engine
