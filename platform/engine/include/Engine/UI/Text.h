#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/UI/GlyphLayout.h"
#include "Engine/UI/MaskableGraphic.h"

#include <memory>
#include <string>

namespace Engine {

class Font;

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// A plain UI text label, laid out with its font's glyphs (DejaVu Sans without a font): lines break at
// "\n" and wrap at the rectangle's width, each line the face's line height times the line spacing high,
// aligned within the rectangle by the anchor. With best fit on, the text is drawn at the largest size
// between the minimum and maximum whose lines fit the rectangle's height.
class Text : public MaskableGraphic {
    ORRIN_OBJECT_TYPE(Text)

public:
    Text() = default;
    Text(const Text&) = default;

    // The pivot of an anchor: (0, 1) for UpperLeft to (1, 0) for LowerRight.
    static Vector2 GetTextAnchorPivot(TextAnchor anchor);

    const std::shared_ptr<Font>& get_font() const { return font_; }
    void set_font(std::shared_ptr<Font> font);
    // The texture of the font's material; none without a font.
    std::shared_ptr<Texture> get_mainTexture() const override;
    const std::string& get_text() const { return text_; }
    void set_text(std::string text);
    int get_fontSize() const { return fontSize_; }
    void set_fontSize(int size) { fontSize_ = size; }
    TextAnchor get_alignment() const { return alignment_; }
    void set_alignment(TextAnchor anchor) { alignment_ = anchor; }
    bool get_supportRichText() const { return supportRichText_; }
    void set_supportRichText(bool value) { supportRichText_ = value; }
    bool get_resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void set_resizeTextForBestFit(bool value) { resizeTextForBestFit_ = value; }
    int get_resizeTextMinSize() const { return resizeTextMinSize_; }
    void set_resizeTextMinSize(int size) { resizeTextMinSize_ = size; }
    int get_resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void set_resizeTextMaxSize(int size) { resizeTextMaxSize_ = size; }
    bool get_alignByGeometry() const { return alignByGeometry_; }
    void set_alignByGeometry(bool value) { alignByGeometry_ = value; }
    float get_lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float value) { lineSpacing_ = value; }

    // The width of the longest line unwrapped, and the height of the text wrapped at the rectangle's
    // width, both at the font size.
    float get_preferredWidth() const;
    float get_preferredHeight() const;
    // The size the text is drawn at: the font size, or the one best fit chose.
    int FontSizeUsed() const;
    // The text laid out in its rectangle at the size it is drawn.
    GlyphLayout Layout() const;
    // The caret position (in UTF-16 code units of the text) nearest to a point in the rectangle's space.
    int CaretAtLocalPoint(Vector2 local) const;
    float get_minWidth() const { return 0; }
    float get_minHeight() const { return 0; }
    float get_flexibleWidth() const { return -1; }
    float get_flexibleHeight() const { return -1; }
    float get_pixelsPerUnit() const { return 1; }
    int get_layoutPriority() const { return 0; }
    void FontTextureChanged() {}
    void CalculateLayoutInputHorizontal() {}
    void CalculateLayoutInputVertical() {}

private:
    GlyphLayout LayoutAt(int size, float wrapWidth) const;
    Rect Area() const;

    std::shared_ptr<Font> font_;
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
    bool alignByGeometry_ = false;
    float lineSpacing_ = 1;
};

} // namespace Engine
