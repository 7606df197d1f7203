#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {

class QuillText;
class RectTransform;

// How far an input field has moved its label within the viewport that shows it, so that the caret stays
// in view. The label moves by its anchored position, from where it stood when first moved; it is taken
// to sit in the viewport's space (a child of the viewport, unrotated and unscaled).
class LabelScroller {
public:
    // Brings the caret before string position `position` (`caretWidth` wide) inside the viewport:
    // sideways on one line, where a text that leaves room at its right end after an edit also moves back
    // right, no further than where it started; or up and down across lines.
    void ScrollToCaret(QuillText& label, const RectTransform& viewport, int position, int end, int caretWidth,
                       bool multiLine);
    // Moves the label up by `delta`, by at most the part of the text the viewport cannot show and no lower
    // than where it started.
    void ScrollBy(QuillText& label, const RectTransform& viewport, float delta);
    // Puts the label back where it started.
    void Reset(QuillText& label) { Apply(label, {}); }
    // Forgets the label, for another to take its place.
    void Forget() {
        homeKnown_ = false;
        offset_ = {};
    }
    Vector2 Offset() const { return offset_; }

private:
    void Apply(QuillText& label, Vector2 offset);

    Vector2 offset_;
    Vector2 home_;
    bool homeKnown_ = false;
};

} // namespace Engine
