/*
 * Lays out a string with a font and answers questions about its size and caret positions. LayoutAt
 * does the work for a given font size and wrap width: the preferred sizes use the set font size,
 * while Layout and the caret lookup use FontSizeUsed, which may search for a fitting one. The
 * setters ignore unchanged values and otherwise mark the affected parts dirty.
 */
#include "Engine/UI/Text.h"
#include "Engine/Rendering/Font.h"
#include "Engine/Rendering/FontFace.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/RectTransform.h"

#include "Runtime/TextEncoding.h"

#include <algorithm>

namespace Engine {

Vector2 Text::GetTextAnchorPivot(TextAnchor anchor) {
    int i = static_cast<int>(anchor);
    if (i < 0 || i > 8)
        return {};
    static constexpr float X[] = {0, 0.5f, 1};
    static constexpr float Y[] = {1, 0.5f, 0};
    // Anchors are numbered row by row from the top left: 5 is column 2, row 1, which gives (1,
    // 0.5).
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

Rect Text::Area() const {
    auto rt = GetOwner() ? get_rectTransform() : nullptr;
    return rt ? rt->get_rect() : Rect();
}

GlyphLayout Text::LayoutAt(int size, float wrapWidth) const {
    GlyphLayout::Settings settings;
    settings.face = font_ ? font_->Face() : FontFace::Default();
    settings.size = static_cast<float>(size);
    // The line height is per unit of font size: 1.2 at size 20 with spacing 1.5 advances 36.
    settings.lineAdvance = settings.face->LineHeight() * settings.size * lineSpacing_;
    settings.wrapWidth = wrapWidth;
    return GlyphLayout::Lay(
        GlyphLayout::Characters(Runtime::TextEncoding::Utf8ToUtf16(text_), supportRichText_), settings);
}

float Text::get_preferredWidth() const {
    // Passes 0 instead of the area's width, so the result does not depend on the present
    // rectangle.
    return LayoutAt(fontSize_, 0).Size().x;
}

float Text::get_preferredHeight() const {
    // Depends on the current width, so the width has to be settled before this is asked.
    return LayoutAt(fontSize_, Area().width).Size().y;
}

int Text::FontSizeUsed() const {
    if (!resizeTextForBestFit_)
        return fontSize_;
    const Rect area = Area();
    int low = std::max(resizeTextMinSize_, 1);
    int high = resizeTextMaxSize_;
    // Heights grow with the size, so the largest size that fits is found by halving.
    int best = low;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        // The small allowance keeps rounding errors from rejecting an exact fit.
        if (LayoutAt(middle, area.width).Size().y <= area.height + 1e-3f) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

GlyphLayout Text::Layout() const {
    return LayoutAt(FontSizeUsed(), Area().width);
}

int Text::CaretAtLocalPoint(Vector2 local) const {
    const Rect area = Area();
    const GlyphLayout layout = Layout();
    const Vector2 pivot = GetTextAnchorPivot(alignment_);
    // Space above the text: in an area 100 high with text 40 high, it is 0 for pivot 1, 30 for 0.5
    // and 60 for 0.
    const float top = (area.height - layout.Size().y) * (1 - pivot.y);
    // Local y grows upwards but layout y grows down from the first line, so y is measured from the
    // area's top edge.
    return layout.CaretAt({local.x - area.get_xMin(), area.get_yMax() - local.y - top}, area.width, pivot.x,
                          static_cast<int>(Runtime::TextEncoding::Utf8ToUtf16(text_).size()));
}

} // namespace Engine
