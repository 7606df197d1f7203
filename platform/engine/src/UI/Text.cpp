#include "Engine/Text.h"
#include "Engine/Font.h"
#include "Engine/Material.h"
#include "Engine/Texture.h"

#include <algorithm>

namespace Engine {

namespace {

// Lines and the longest line's length in code points.
void Measure(const std::string& text, int& lines, int& longest) {
    lines = text.empty() ? 0 : 1;
    longest = 0;
    int current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((c & 0xC0) != 0x80) {
            longest = std::max(longest, ++current);
        }
    }
}

} // namespace

Vector2 Text::GetTextAnchorPivot(TextAnchor anchor) {
    int i = static_cast<int>(anchor);
    if (i < 0 || i > 8)
        return {};
    static constexpr float X[] = {0, 0.5f, 1};
    static constexpr float Y[] = {1, 0.5f, 0};
    return {X[i % 3], Y[i / 3]};
}

void Text::set_font(std::shared_ptr<Font> font) {
    if (font_ == font)
        return;
    font_ = std::move(font);
    SetAllDirty();
}

std::shared_ptr<Texture> Text::get_mainTexture() const {
    if (!font_ || !font_->get_material())
        return nullptr;
    return font_->get_material()->get_mainTexture();
}

void Text::set_text(std::string text) {
    if (text_ == text)
        return;
    text_ = std::move(text);
    SetVerticesDirty();
    SetLayoutDirty();
}

float Text::get_preferredWidth() const {
    int lines = 0, longest = 0;
    Measure(text_, lines, longest);
    return static_cast<float>(longest) * static_cast<float>(fontSize_) * 0.5f;
}

float Text::get_preferredHeight() const {
    int lines = 0, longest = 0;
    Measure(text_, lines, longest);
    return static_cast<float>(lines) * static_cast<float>(fontSize_) * lineSpacing_;
}

} // namespace Engine
