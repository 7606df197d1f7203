/*
 * Turns a UTF-8 string with optional rich-text tags into placed glyphs and answers questions about
 * them: preferred and rendered size, caret positions, link rectangles, visible range and a mesh of
 * quads. The usual path parses the text to characters, picks a font size, lets GlyphLayout place
 * the characters in the rectangle left by the margins, and shifts the result to local space.
 * Layout space has y growing down from the top left, local space has it growing up, hence the
 * repeated origin.y minus something. ScribaVell adds the step that hands the mesh to a canvas
 * renderer.
 */
#include "Engine/UI/QuillText.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Rendering/FontFace.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/QuillTextUtilities.h"
#include "Engine/UI/ScribaVell.h"
#include "Runtime/Exception.h"
#include "Runtime/TextEncoding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

ORRIN_DEFINE_OBJECT_TYPE(Engine::QuillText, "Quill_Text", Engine::MaskableGraphic)
ORRIN_DEFINE_OBJECT_TYPE(Engine::ScribaVell, "ScribaVell", Engine::QuillText)

namespace Engine {

namespace {

// UTF-8 continuation bytes have the top bits 10: the second byte of "é", 0xA9, masked with 0xC0
// gives 0x80.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The id of a `link` opening tag (`link="id"`, `link='id'` or `link=id`), or none for another tag.
std::optional<std::string> LinkId(std::string_view tag) {
    // The match is case sensitive, and substr shortens itself on tags of fewer than five
    // characters instead of throwing.
    if (tag.substr(0, 5) != "link=")
        return std::nullopt;
    std::string_view id = tag.substr(5);
    // The size test comes first because front and back need a non-empty id, and because a lone
    // quote is its own front and back and must not be stripped twice.
    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
        id = id.substr(1, id.size() - 2);
    return std::string(id);
}

using Char = GlyphLayout::Char;

// Blanks keep their place in the layout, but they separate words and get no quad in the mesh.
bool IsBlank(const Char& c) {
    return c.code == u' ' || c.code == u'\n';
}

// A negative count of decimals selects the shortest form, so 1.5 gives "1.5", while two decimals
// give "1.50". The cap of 9 keeps even the largest float, with 39 digits before the point, within
// the buffer.
std::string FormatNumber(float value, int decimals) {
    char buffer[64];
    if (decimals >= 0)
        std::snprintf(buffer, sizeof buffer, "%.*f", std::min(decimals, 9), static_cast<double>(value));
    else
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

} // namespace

// Null while the component has no owner object, which callers take to mean that there is no
// rectangle to fit the text into.
std::shared_ptr<RectTransform> QuillText::AreaTransform() const {
    return GetOwner() ? get_rectTransform() : nullptr;
}

void QuillText::set_alpha(float value) {
    Color c = get_color();
    c.a = value;
    set_color(c);
}

// The vector holds left, top, right and bottom in x, y, z and w. Setting an equal value still
// marks the graphic dirty, unlike set_text.
void QuillText::set_margin(const Vector4& value) {
    margin_ = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

std::shared_ptr<Material> QuillText::get_fontSharedMaterial() const {
    return fontSharedMaterials_.empty() ? nullptr : fontSharedMaterials_.front();
}

// Replaces the first material and keeps the others; an empty list gets its first entry here.
void QuillText::set_fontSharedMaterial(std::shared_ptr<Material> value) {
    if (fontSharedMaterials_.empty())
        fontSharedMaterials_.push_back(std::move(value));
    else
        fontSharedMaterials_.front() = std::move(value);
    SetMaterialDirty();
}

void QuillText::set_fontSharedMaterials(std::vector<std::shared_ptr<Material>> value) {
    fontSharedMaterials_ = std::move(value);
    SetMaterialDirty();
}

// A material in fontMaterials_ takes precedence over the shared one, which is the fallback.
std::shared_ptr<Material> QuillText::get_fontMaterial() const {
    if (!fontMaterials_.empty())
        return fontMaterials_.front();
    return get_fontSharedMaterial();
}

void QuillText::set_fontMaterial(std::shared_ptr<Material> value) {
    if (fontMaterials_.empty())
        fontMaterials_.push_back(std::move(value));
    else
        fontMaterials_.front() = std::move(value);
    SetMaterialDirty();
}

std::vector<std::shared_ptr<Material>> QuillText::get_fontMaterials() const {
    return fontMaterials_.empty() ? fontSharedMaterials_ : fontMaterials_;
}

// Searches the raw string, so an opening tag counts whether or not a closing one follows. With
// rich text off the tag is ordinary text and the answer is false.
bool QuillText::get_isUsingBold() const {
    return richText_ && (text_.find("<b>") != std::string::npos || text_.find("<B>") != std::string::npos);
}

std::vector<Char> QuillText::ParsedChars(std::string_view text, bool richText) {
    return GlyphLayout::Characters(Runtime::TextEncoding::Utf8ToUtf16(text), richText);
}

// The component's settings become layout settings here, so measuring, caret placement and mesh
// building agree as long as they pass the same width and size.
GlyphLayout QuillText::LayOut(const std::vector<Char>& chars, float width, float size) const {
    GlyphLayout::Settings settings;
    settings.face = FontFace::Default();
    settings.size = size;
    // The spacings are in hundredths of an em, so that they scale with the size.
    const float em = size / 100;
    // At size 50 an em value of 0.5 turns a spacing of 10 into 5 units.
    settings.characterSpacing = characterSpacing_ * em;
    settings.wordSpacing = wordSpacing * em;
    settings.paragraphSpacing = paragraphSpacing * em;
    settings.lineAdvance = settings.face->LineHeight() * size * lineSpacing_;
    settings.kerning = enableKerning;
    settings.rightToLeft = isRightToLeftText;
    // With wrapping off the width is replaced by 0, so the area has no influence on where lines
    // break.
    settings.wrapWidth = enableWordWrapping_ ? width : 0;
    return GlyphLayout::Lay(chars, settings);
}

Vector2 QuillText::WithMargins(Vector2 size) const {
    return {size.x + margin_.x + margin_.z, size.y + margin_.y + margin_.w};
}

// Since y grows upwards, the bottom margin w moves the rectangle's origin while the top margin y
// merely shortens it. A 200 by 100 rectangle with margins (10, 5, 20, 15) leaves 170 by 80,
// starting 10 right and 15 up.
Rect QuillText::TextArea() const {
    auto rt = AreaTransform();
    Rect area = rt ? rt->get_rect() : Rect();
    return Rect(area.x + margin_.x, area.y + margin_.w, area.width - margin_.x - margin_.z,
                area.height - margin_.y - margin_.w);
}

// The size the text is drawn at: the fixed one, unless auto sizing is on and there is a rectangle
// to fit. Each auto-sized call repeats the search with several full layouts, so it costs far more
// than reading a field.
float QuillText::FontSizeUsed() const {
    if (!enableAutoSizing || !AreaTransform())
        return fontSize_;
    const Rect area = TextArea();
    const auto chars = ParsedChars(text_, richText_);
    // Wrapped text is judged by height alone; without wrapping the longest line has to fit the
    // width too. The small slack absorbs float rounding.
    auto fits = [&](float size) {
        Vector2 needed = LayOut(chars, area.width, size).Size();
        return needed.y <= area.height + 1e-3f && (enableWordWrapping_ || needed.x <= area.width + 1e-3f);
    };
    // Sizes go in tenths of a point from the minimum; the needed room grows with the size, so the largest
    // size that fits is found by halving.
    constexpr float STEP = 0.1f;
    int low = 0;
    // Candidates are whole steps: 10 to 12 points gives indices 0 to 20. The slack keeps a
    // quotient such as 19.9999 from being floored to 19 and losing the maximum.
    int high = static_cast<int>(std::floor((fontSizeMax - fontSizeMin) / STEP + 1e-3f));
    // Stays 0 when nothing fits or the maximum is below the minimum, so the minimum size is
    // returned even if the text overflows.
    int best = 0;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        // With indices 0 to 20 from 10 points, the first try is index 10, or 11 points; if it
        // fits, the next is index 15, or 11.5 points.
        if (fits(fontSizeMin + static_cast<float>(middle) * STEP)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return fontSizeMin + static_cast<float>(best) * STEP;
}

// The font size comes from the component's own text, not from the argument, so another string is
// laid out at the size already in use.
GlyphLayout QuillText::LayoutOf(std::string_view text) const {
    return LayOut(ParsedChars(text, richText_), TextArea().width, FontSizeUsed());
}

Vector2 QuillText::TextOrigin() const {
    const Rect area = TextArea();
    return {area.get_xMin(), area.get_yMax()};
}

// The point is made relative to the top left of the text with y flipped to run down. The text's
// length is given in UTF-16 units, not bytes: "é" counts as one although it takes two bytes.
int QuillText::CaretAtLocalPoint(Vector2 local) const {
    const Vector2 origin = TextOrigin();
    return Layout().CaretAt({local.x - origin.x, origin.y - local.y}, 0, 0,
                            static_cast<int>(Runtime::TextEncoding::Utf8ToUtf16(text_).size()));
}

Vector2 QuillText::CaretLocalPoint(int position, float* lineHeight) const {
    const GlyphLayout layout = Layout();
    const Vector2 origin = TextOrigin();
    int line = 0;
    Vector2 point = layout.CaretPoint(position, 0, 0, &line);
    // An empty layout has no line to read a height from, so the default face supplies one and a
    // caret in an empty field still has a height.
    if (lineHeight)
        *lineHeight = layout.Lines().empty() ? FontFace::Default()->LineHeight() * FontSizeUsed()
                                             : layout.Lines()[static_cast<size_t>(line)].height;
    return {origin.x + point.x, origin.y - point.y};
}

Vector2 QuillText::GetPreferredValues() const {
    return GetPreferredValues(text_, 0, 0);
}

Vector2 QuillText::GetPreferredValues(std::string_view text) const {
    return GetPreferredValues(text, 0, 0);
}

Vector2 QuillText::GetPreferredValues(float width, float height) const {
    return GetPreferredValues(text_, width, height);
}

// Measures at the fixed font size, ignoring auto sizing and the height. The width includes the
// margins: they come off before wrapping and are added back to the result.
Vector2 QuillText::GetPreferredValues(std::string_view text, float width, float) const {
    return WithMargins(LayOut(ParsedChars(text, richText_), width - margin_.x - margin_.z, fontSize_).Size());
}

// Tells how many characters, counted from the first visible one, stay within the character, word
// and line limits. The callers use it as a range into the same vector, so first plus the result
// must not pass its end; the two clamps ensure that.
int QuillText::VisibleCount(const std::vector<Char>& characters) const {
    int total = static_cast<int>(characters.size());
    int first = std::clamp(firstVisibleCharacter_, 0, total);
    int count = std::clamp(maxVisibleCharacters_, 0, total - first);
    // Words end where a space or line break follows a visible character.
    int words = 0;
    bool inWord = false;
    int lines = 1;
    for (int i = first; i < first + count; ++i) {
        const Char& c = characters[static_cast<size_t>(i)];
        bool space = IsBlank(c);
        // The word counter moves only at the first character of a word. With a limit of one, "ab
        // cd" stops at the c and returns 3, the space included.
        if (!space && !inWord && ++words > maxVisibleWords_)
            return i - first;
        // Explicit breaks alone are counted here, not wrapped lines. With a limit of one line,
        // "a\nb" returns 1, leaving out the break itself.
        if (c.code == u'\n' && ++lines > maxVisibleLines_)
            return i - first;
        inWord = !space;
    }
    return count;
}

Vector2 QuillText::GetRenderedValues(bool onlyVisibleCharacters) const {
    const float width = AreaTransform() ? TextArea().width : 0;
    const auto characters = ParsedChars(text_, richText_);
    if (!onlyVisibleCharacters)
        return WithMargins(LayOut(characters, width, FontSizeUsed()).Size());
    int first = std::clamp(firstVisibleCharacter_, 0, static_cast<int>(characters.size()));
    // The visible range is laid out by itself, so hidden characters before it take no room in the
    // measured size.
    std::vector<Char> visible(characters.begin() + first,
                              characters.begin() + first + VisibleCount(characters));
    // A space after the last shown character takes no room.
    while (!visible.empty() && visible.back().code == u' ')
        visible.pop_back();
    // Nothing visible means a zero size, without the margins.
    if (visible.empty())
        return {};
    return WithMargins(LayOut(visible, width, FontSizeUsed()).Size());
}

// Returns -1 both when everything fits and when there is no rectangle to overflow.
int QuillText::get_firstOverflowCharacterIndex() const {
    if (!AreaTransform())
        return -1;
    const Rect area = TextArea();
    const GlyphLayout layout = Layout();
    const auto& lines = layout.Lines();
    size_t fits = 0;
    // Stops at the first line whose bottom edge passes the area's height; the lines after it lie
    // lower still.
    while (fits < lines.size() && lines[fits].top + lines[fits].height <= area.height + 1e-3f)
        ++fits;
    if (fits == lines.size())
        return -1;
    // The shown characters of the lines that fit, without their line breaks.
    int index = 0;
    // A fitting line holding "ab" and its break adds 1 + 1 + 0, so the overflow starts at 2.
    for (size_t line = 0; line < fits; ++line) {
        for (int i = lines[line].first; i < lines[line].first + lines[line].count; ++i)
            index += layout.Glyphs()[static_cast<size_t>(i)].ch.code == u'\n' ? 0 : 1;
    }
    return index;
}

// The box grows right and down from the top left corner, so its centre is half the size away: a
// size of 100 by 20 from (0, 0) is centred on (50, -10).
Bounds QuillText::get_bounds() const {
    auto rt = AreaTransform();
    Rect area = rt ? rt->get_rect() : Rect();
    Vector2 size = GetRenderedValues(true);
    Vector3 topLeft(area.get_xMin() + margin_.x, area.get_yMax() - margin_.y, 0);
    return Bounds(Vector3(topLeft.x + size.x * 0.5f, topLeft.y - size.y * 0.5f, 0),
                  Vector3(size.x, size.y, 0));
}

// Created on first use, and then the same object for good, so a renderer holding it sees later
// rebuilds.
std::shared_ptr<Mesh> QuillText::get_mesh() {
    if (!mesh_.mesh)
        mesh_.mesh = std::make_shared<Mesh>();
    return mesh_.mesh;
}

// Replaces placeholders such as {0} or {0:2} with numbers, the part after the colon being the
// decimals: "{0:2} m" with 1.5 gives "1.50 m". Braces that don't form a valid placeholder are
// copied as they stand.
void QuillText::SetText(std::string_view format, const std::vector<float>& values) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t end = format.find('}', i);
            // Requiring something between the braces makes it valid to look at the next character,
            // which must be a digit.
            if (end != std::string_view::npos && end > i + 1 && format[i + 1] >= '0' &&
                format[i + 1] <= '9') {
                std::string_view inside = format.substr(i + 1, end - i - 1);
                size_t colon = inside.find(':');
                std::string_view index = inside.substr(0, colon);
                int decimals = -1;
                if (colon != std::string_view::npos) {
                    std::string digits(inside.substr(colon + 1));
                    // An empty part after the colon, as in {0:}, means no decimals, while no colon
                    // at all leaves -1 and the shortest form.
                    decimals = digits.empty() ? 0 : std::atoi(digits.c_str());
                }
                size_t n = static_cast<size_t>(std::atoi(std::string(index).c_str()));
                if (n < values.size()) {
                    text += FormatNumber(values[n], decimals);
                    // The loop's own increment then steps past the closing brace.
                    i = end;
                    continue;
                }
            }
        }
        text += format[i];
    }
    set_text(std::move(text));
}

void QuillText::SetCharArray(const std::u16string& chars, int start, int length) {
    // The signs are tested before the casts, and the sum is taken in size_t so that two large ints
    // can't overflow. A length of 0 at the very end is accepted and gives an empty text.
    if (start < 0 || length < 0 || static_cast<size_t>(start) + static_cast<size_t>(length) > chars.size())
        throw Runtime::Exception("Index and length must refer to a location within the array.",
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
    set_text(Runtime::TextEncoding::Utf16ToUtf8(
        std::u16string_view(chars).substr(static_cast<size_t>(start), static_cast<size_t>(length))));
}

// Lays out the whole text but writes quads for the visible range alone, so characters revealed one
// by one don't shift. Both flags are ignored: the rebuild is always complete.
void QuillText::ForceMeshUpdate(bool, bool) {
    auto mesh = get_mesh();
    const auto characters = ParsedChars(text_, richText_);
    const GlyphLayout layout = LayOut(characters, TextArea().width, FontSizeUsed());
    const Vector2 origin = TextOrigin();
    int first = std::clamp(firstVisibleCharacter_, 0, static_cast<int>(characters.size()));
    int count = VisibleCount(characters);
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // An upper bound, since blanks in the range add no quad.
    vertices.reserve(static_cast<size_t>(count) * 4);
    triangles.reserve(static_cast<size_t>(count) * 6);
    for (int i = first; i < first + count; ++i) {
        const GlyphLayout::Glyph& g = layout.Glyphs()[static_cast<size_t>(i)];
        if (IsBlank(g.ch))
            continue;
        const GlyphLayout::Line& line = layout.Lines()[static_cast<size_t>(g.line)];
        float x = origin.x + g.x;
        float top = origin.y - line.top;
        float bottom = top - line.height;
        int base = static_cast<int>(vertices.size());
        // The corners run bottom left, top left, top right, bottom right, and the two triangles
        // share the diagonal: a second quad has base 4 and indices 4, 5, 6, 6, 7, 4. Quads are as
        // wide as the advance and as tall as the line.
        vertices.insert(vertices.end(), {Vector3(x, bottom, 0), Vector3(x, top, 0),
                                         Vector3(x + g.advance, top, 0), Vector3(x + g.advance, bottom, 0)});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    // Cleared first so that the old triangles are gone before a possibly shorter vertex array
    // arrives.
    mesh->Clear();
    mesh->set_vertices(std::move(vertices));
    mesh->set_triangles(triangles);
    ++meshRebuilds_;
}

// The base class has nowhere to send the mesh and just rejects null; ScribaVell does the upload.
void QuillText::UpdateGeometry(const std::shared_ptr<Mesh>& mesh, int) {
    Runtime::CheckNotNull(mesh);
}

void QuillText::SetVertices(std::vector<Vector3> vertices) {
    get_mesh()->set_vertices(std::move(vertices));
}

// A mesh that was never asked for is not created just to be emptied.
void QuillText::ClearMesh(bool) {
    if (mesh_.mesh)
        mesh_.mesh->Clear();
}

std::shared_ptr<CanvasRenderer> ScribaVell::get_canvasRenderer() const {
    GameObject* go = GetOwner();
    return go ? go->GetComponent<CanvasRenderer>() : nullptr;
}

void ScribaVell::ForceMeshUpdate(bool ignoreActiveState, bool forceTextReparsing) {
    QuillText::ForceMeshUpdate(ignoreActiveState, forceTextReparsing);
    if (auto renderer = get_canvasRenderer())
        renderer->SetMesh(get_mesh());
}

void ScribaVell::UpdateGeometry(const std::shared_ptr<Mesh>& mesh, int index) {
    QuillText::UpdateGeometry(mesh, index);
    if (auto renderer = get_canvasRenderer())
        renderer->SetMesh(mesh);
}

// With upload requested, get_mesh creates an empty mesh if there was none, so the renderer still
// gets something to replace what it held.
void ScribaVell::ClearMesh(bool uploadGeometry) {
    QuillText::ClearMesh(uploadGeometry);
    if (auto renderer = get_canvasRenderer(); renderer && uploadGeometry)
        renderer->SetMesh(get_mesh());
}

// The equality test spares a rebuild when the same text is set again, as a label refreshed each
// frame would do.
void QuillText::set_text(std::string value) {
    if (text_ == value)
        return;
    text_ = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

// Makes one pass over the bytes to collect plain text and links, then one over the layout to find
// where the links lie. For "<link=a>Hi</link>!" the plain text is "Hi!" with three characters, and
// link a starts at 0 with length 2.
QuillTextInfo QuillText::get_textInfo() const {
    QuillTextInfo info;
    QuillLinkInfo* open = nullptr;
    for (size_t i = 0; i < text_.size();) {
        if (richText_ && text_[i] == '<') {
            size_t end = text_.find('>', i);
            if (end != std::string::npos) {
                std::string_view tag(text_.data() + i + 1, end - i - 1);
                // A link inside an open link is ignored. This also keeps the open pointer valid:
                // the vector can only grow, and so move its elements, while nothing is open.
                if (auto id = LinkId(tag); id && !open) {
                    info.linkInfo.push_back({*id, {}, info.characterCount, 0, {}});
                    open = &info.linkInfo.back();
                } else if (tag == "/link" && open) {
                    open = nullptr;
                }
                // Every complete tag is left out of the plain text, known or not; a '<' without a
                // later '>' falls through as an ordinary character.
                i = end + 1;
                continue;
            }
        }
        size_t length = 1;
        // A lead byte and its continuation bytes make one character, so counts are in code points
        // rather than bytes.
        while (i + length < text_.size() && IsContinuation(static_cast<unsigned char>(text_[i + length])))
            ++length;
        info.parsedText.append(text_, i, length);
        if (open) {
            open->linkText.append(text_, i, length);
            ++open->linkTextLength;
        }
        ++info.characterCount;
        i += length;
    }

    // Each link covers, on every line it reaches, the span of its characters there.
    const GlyphLayout layout = Layout();
    const Vector2 origin = TextOrigin();
    const auto& glyphs = layout.Glyphs();
    for (auto& link : info.linkInfo) {
        int line = -1;
        float left = 0, right = 0;
        // Emits the span gathered so far. It does nothing before the first line or for a span
        // without width.
        auto close = [&] {
            if (line < 0 || right <= left)
                return;
            const GlyphLayout::Line& l = layout.Lines()[static_cast<size_t>(line)];
            float top = origin.y - l.top;
            link.rects.push_back(Rect(origin.x + left, top - l.height, right - left, l.height));
        };
        for (int i = link.linkTextfirstCharacterIndex;
             i < link.linkTextfirstCharacterIndex + link.linkTextLength &&
             i < static_cast<int>(glyphs.size());
             ++i) {
            const GlyphLayout::Glyph& g = glyphs[static_cast<size_t>(i)];
            if (g.ch.code == u'\n')
                continue;
            // A change of line ends one rectangle and starts the next, so a link wrapped over two
            // lines gets two.
            if (g.line != line) {
                close();
                line = g.line;
                left = g.x;
                right = g.x + g.advance;
            }
            // Taking the extremes rather than the first and last glyph keeps the span right when
            // glyphs run from right to left.
            left = std::min(left, g.x);
            right = std::max(right, g.x + g.advance);
        }
        close();
    }
    info.lineCount = text_.empty() ? 0 : static_cast<int>(layout.Lines().size());
    return info;
}

// Returns an index into the linkInfo of get_textInfo, or -1 if the point misses the text's plane
// or all links. Where rectangles overlap, the earliest link in the text wins.
int QuillTextUtilities::FindIntersectingLink(const std::shared_ptr<QuillText>& text, const Vector3& position,
                                             const std::shared_ptr<Camera>& camera) {
    const auto& label = Runtime::CheckNotNull(text);
    Vector2 local;
    if (!label.ScreenPointToLocal({position.x, position.y}, camera, local))
        return -1;
    auto info = label.get_textInfo();
    for (size_t i = 0; i < info.linkInfo.size(); ++i) {
        for (const auto& rect : info.linkInfo[i].rects) {
            if (rect.Contains(local))
                return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Engine
