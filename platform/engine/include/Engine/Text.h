/*
 * Holds the state of a UI text label: a string, a shared font and its layout settings, next to the
 * size figures a layout pass can ask for. Values go in through the setters and stay in the private
 * fields; the preferred sizes and the main texture are worked out in functions defined outside the
 * header. No field stores a computed size, so there is no required order between setting values
 * and asking for sizes.
 */
#pragma once

#include "Engine/MaskableGraphic.h"
#include "Engine/Vector2.h"

#include <memory>
#include <string>

namespace Engine {

class Font;

// The numbers run row by row, three to a row, so value / 3 is the row from the top and value % 3
// the column from the left: MiddleRight is 5, row 1, column 2. Keep them if the enumeration is
// extended.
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

// A plain UI text label. Its sizes are those of a fixed-advance layout (half the font size per character,
// the font size per line), deterministic rather than typographic.
class Text : public MaskableGraphic {
    ORRIN_OBJECT_TYPE(Text)

public:
    Text() = default;
    // The copy has its own string and settings but points at the same Font object.
    Text(const Text&) = default;

    // The pivot of an anchor: (0, 1) for UpperLeft to (1, 0) for LowerRight.
    static Vector2 GetTextAnchorPivot(TextAnchor anchor);

    // Returns a reference to the member, so it shows later set_font calls and must not outlive the
    // label.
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
    // The two bounds are stored without being compared or clamped: a minimum of 50 beside a
    // maximum of 40 is kept.
    int get_resizeTextMinSize() const { return resizeTextMinSize_; }
    void set_resizeTextMinSize(int size) { resizeTextMinSize_ = size; }
    int get_resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void set_resizeTextMaxSize(int size) { resizeTextMaxSize_ = size; }
    bool get_alignByGeometry() const { return alignByGeometry_; }
    void set_alignByGeometry(bool value) { alignByGeometry_ = value; }
    float get_lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float value) { lineSpacing_ = value; }

    float get_preferredWidth() const;
    float get_preferredHeight() const;
    float get_minWidth() const { return 0; }
    float get_minHeight() const { return 0; }
    // A negative value stays distinct from a flexible size of 0.
    float get_flexibleWidth() const { return -1; }
    float get_flexibleHeight() const { return -1; }
    float get_pixelsPerUnit() const { return 1; }
    int get_layoutPriority() const { return 0; }
    void FontTextureChanged() {}
    // Nothing to prepare, since no size is cached here.
    void CalculateLayoutInputHorizontal() {}
    void CalculateLayoutInputVertical() {}

private:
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
