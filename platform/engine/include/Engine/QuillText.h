#pragma once

#include "Engine/UIBehaviour.h"

#include <string>

namespace Engine {

// The base of the rich-text labels: the text and how it is shown.
class QuillText : public UIBehaviour {
    ORRIN_OBJECT_TYPE(QuillText)
public:
    const std::string& get_text() const { return text_; }
    void set_text(std::string value) { text_ = std::move(value); }
    bool get_richText() const { return richText_; }
    void set_richText(bool value) { richText_ = value; }
    float get_fontSize() const { return fontSize_; }
    void set_fontSize(float value) { fontSize_ = value; }

private:
    std::string text_;
    bool richText_ = true;
    float fontSize_ = 36;
};

} // namespace Engine
