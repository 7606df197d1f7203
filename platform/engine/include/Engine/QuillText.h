#pragma once

#include "Engine/MaskableGraphic.h"
#include "Engine/QuillLinkInfo.h"

#include <string>

namespace Engine {

// The base of the rich-text labels: the text and how it is shown. The layout is a fixed-advance one,
// deterministic rather than typographic: each visible character is half the font size wide, each line
// (broken at "\n" only) the font size times the line spacing high, from the rectangle's top left. Tags
// ("<...>") are hidden when rich text is on.
class QuillText : public MaskableGraphic {
    ORRIN_OBJECT_TYPE(QuillText)
public:
    const std::string& get_text() const { return text_; }
    void set_text(std::string value);
    bool get_richText() const { return richText_; }
    void set_richText(bool value) { richText_ = value; }
    float get_fontSize() const { return fontSize_; }
    void set_fontSize(float value) { fontSize_ = value; }
    float get_lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float value) { lineSpacing_ = value; }

    // The text without its tags when rich text is on.
    std::string GetParsedText() const { return get_textInfo().parsedText; }
    // The layout of the current text.
    QuillTextInfo get_textInfo() const;

private:
    std::string text_;
    bool richText_ = true;
    float fontSize_ = 36;
    float lineSpacing_ = 1;
};

} // namespace Engine
