/*
 * Shifts a text label inside a viewport so that the caret, or a scrolled part of the text, comes
 * into view. Both scrolling calls derive a new offset from the stored one and hand it to Apply,
 * which adds it to the label's home position. Home is recorded on the first Apply, before the
 * label is moved.
 */
#include "Engine/UI/LabelScroller.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/GlyphLayout.h"
#include "Engine/UI/QuillText.h"

#include <algorithm>
#include <memory>

namespace Engine {

void LabelScroller::ScrollToCaret(QuillText& label, const RectTransform& viewport, int position, int end,
                                  int caretWidth, bool multiLine) {
    auto transform = label.get_transform();
    auto toViewport = [&](Vector2 point) {
        Vector3 local = viewport.InverseTransformPoint(transform->TransformPoint({point.x, point.y, 0}));
        return Vector2(local.x, local.y);
    };
    const Rect view = viewport.get_rect();
    float lineHeight = 0;
    const Vector2 caret = toViewport(label.CaretLocalPoint(position, &lineHeight));
    Vector2 offset = offset_;
    if (!multiLine) {
        const float width = static_cast<float>(caretWidth);
        const float right = toViewport(label.CaretLocalPoint(end)).x + width;
        // The caret is measured where the label stands now, so the gap is added to the current
        // offset: right edge 100, caret 120 and width 1 give -21. When the text ends short of the
        // right edge it slides back, but not past offset 0.
        if (caret.x + width > view.get_xMax())
            offset.x += view.get_xMax() - caret.x - width;
        else if (caret.x < view.get_xMin())
            offset.x += view.get_xMin() - caret.x;
        else if (right < view.get_xMax() && offset.x < 0)
            offset.x += std::min(view.get_xMax() - right, -offset.x);
    } else {
        const float bottom = caret.y - lineHeight;
        if (bottom < view.get_yMin())
            offset.y += view.get_yMin() - bottom;
        else if (caret.y > view.get_yMax())
            offset.y += view.get_yMax() - caret.y;
    }
    Apply(label, offset);
}

void LabelScroller::ScrollBy(QuillText& label, const RectTransform& viewport, float delta) {
    // Text 300 high in a viewport 100 high allows offsets from 0 to 200; text that fits allows
    // just 0.
    const float hidden = std::max(0.0f, label.Layout().Size().y - viewport.get_rect().height);
    Apply(label, {offset_.x, std::clamp(offset_.y + delta, 0.0f, hidden)});
}

void LabelScroller::Apply(QuillText& label, Vector2 offset) {
    auto rt = label.GetOwner() ? std::dynamic_pointer_cast<RectTransform>(label.get_transform()) : nullptr;
    if (!rt)
        return;
    if (!homeKnown_) {
        home_ = rt->get_anchoredPosition();
        homeKnown_ = true;
    }
    // The real position is compared too, so a label moved from elsewhere is put back even when the
    // offset is unchanged.
    if (offset == offset_ && rt->get_anchoredPosition() == home_ + offset)
        return;
    offset_ = offset;
    rt->set_anchoredPosition(home_ + offset);
}

} // namespace Engine
