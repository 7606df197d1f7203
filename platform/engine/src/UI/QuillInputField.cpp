/*
 * Edits text in a field and mirrors it into a label, with a placeholder shown while the text is
 * empty. The text is held as UTF-16, and the selection is an anchor and a focus, both offsets into
 * it that are snapped to places where the caret may stand. Edits change the text and selection
 * first and then call UpdateLabel, which refreshes the label and scrolls to the focus. Focus is
 * requested by selection, click or submit and taken in LateUpdate, which also keeps the text for a
 * cancelled edit.
 */
#include "Engine/UI/QuillInputField.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Services/Event.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/GlyphLayout.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/QuillText.h"
#include "Runtime/Exception.h"
#include "Runtime/TextEncoding.h"

#include <algorithm>

ORRIN_DEFINE_OBJECT_TYPE(Engine::QuillInputField, "Quill_InputField", Engine::Selectable)

namespace Engine {

namespace {

using Runtime::TextEncoding;

} // namespace

// The editing session starts fresh, so focus is not copied. The viewport, label and placeholder
// still point to the source's objects until RemapReferences exchanges them.
QuillInputField::QuillInputField(const QuillInputField& other)
    : Selectable(other), TextEditSession(), options_(other.options_), text_(other.text_),
      textViewport_(other.textViewport_), textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

std::string QuillInputField::get_text() const {
    return TextEncoding::Utf16ToUtf8(text_);
}

// A single-line field drops new lines and tabs, and the character limit cuts what is longer.
void QuillInputField::SetText(const std::string& value) {
    std::u16string input = IncomingText(value, !get_multiLine());
    // The limit counts UTF-16 units, so a character stored as a surrogate pair uses two.
    if (options_.characterLimit > 0 && static_cast<int>(input.size()) > options_.characterLimit)
        input.resize(static_cast<size_t>(options_.characterLimit));
    if (input == text_)
        return;
    text_ = std::move(input);
    // The new text may be shorter or have other stops, so both ends are snapped again before
    // UpdateLabel scrolls to the focus.
    stringAnchor_ = ClampString(stringAnchor_);
    stringFocus_ = ClampString(stringFocus_);
    UpdateLabel();
}

void QuillInputField::set_lineType(LineType value) {
    options_.lineType = value;
    if (textComponent_)
        textComponent_->set_enableWordWrapping(get_multiLine());
}

void QuillInputField::set_inputType(InputType value) {
    options_.inputType = value;
    UpdateLabel();
}

void QuillInputField::set_lineLimit(int value) {
    // Negative limits become 0, which FitsLineLimit reads as no limit.
    options_.lineLimit = value < 0 ? 0 : value;
}

void QuillInputField::set_richText(bool value) {
    options_.richText = value;
    if (textComponent_)
        textComponent_->set_richText(value);
    // Whether tags count as characters may change with this setting, and the caret stops with it,
    // so the selection is snapped again.
    stringAnchor_ = ClampString(stringAnchor_);
    stringFocus_ = ClampString(stringFocus_);
}

void QuillInputField::set_isRichTextEditingAllowed(bool value) {
    options_.richTextEditing = value;
    stringAnchor_ = ClampString(stringAnchor_);
    stringFocus_ = ClampString(stringFocus_);
}

// Lists the text offsets where the caret may stand, in rising order: the start of each character
// and the end of the text. Characters starting at 0 and 4 in a text of length 5 give 0, 4, 5. The
// list is never empty, which StringFromCaret relies on.
std::vector<int> QuillInputField::CaretStops() const {
    std::vector<int> stops;
    for (const auto& c : GlyphLayout::Characters(text_, TagsProtected()))
        stops.push_back(c.source);
    stops.push_back(Length());
    return stops;
}

// A caret position is an index into the stops. With stops 0, 4, 5, offset 4 is caret 1, and offset
// 2, which lies between stops, also becomes 1.
int QuillInputField::CaretFromString(int position) const {
    auto stops = CaretStops();
    return static_cast<int>(std::lower_bound(stops.begin(), stops.end(), position) - stops.begin());
}

int QuillInputField::StringFromCaret(int caret) const {
    auto stops = CaretStops();
    // Positions out of range go to the first or last stop, so callers may step past either end.
    return stops[static_cast<size_t>(std::clamp(caret, 0, static_cast<int>(stops.size()) - 1))];
}

// Moves an offset inside a character or tag forward to the next stop: with stops 0, 4, 5, offset 2
// becomes 4.
int QuillInputField::ClampString(int position) const {
    auto stops = CaretStops();
    auto it = std::lower_bound(stops.begin(), stops.end(), std::clamp(position, 0, Length()));
    return it == stops.end() ? Length() : *it;
}

void QuillInputField::set_caretPosition(int value) {
    stringAnchor_ = stringFocus_ = StringFromCaret(value);
    ScrollToCaret();
}

// Moving the anchor does not scroll, since the view follows the focus.
void QuillInputField::set_selectionAnchorPosition(int value) {
    stringAnchor_ = StringFromCaret(value);
}

void QuillInputField::set_selectionFocusPosition(int value) {
    stringFocus_ = StringFromCaret(value);
    ScrollToCaret();
}

// Takes an offset into the text, tags included, while set_caretPosition counts the stops.
void QuillInputField::set_stringPosition(int value) {
    stringAnchor_ = stringFocus_ = ClampString(value);
    ScrollToCaret();
}

void QuillInputField::set_selectionStringAnchorPosition(int value) {
    stringAnchor_ = ClampString(value);
}

void QuillInputField::set_selectionStringFocusPosition(int value) {
    stringFocus_ = ClampString(value);
    ScrollToCaret();
}

// Shift leaves the anchor where it is and so extends the selection; without it both ends meet at
// the new position.
void QuillInputField::MoveTo(int position, bool shift) {
    stringFocus_ = ClampString(position);
    if (!shift)
        stringAnchor_ = stringFocus_;
    ScrollToCaret();
}

// Without Shift, a step from a selection lands on the selection's side in its direction.
void QuillInputField::Step(int direction, bool shift) {
    if (HasSelection() && !shift) {
        MoveTo(direction < 0 ? std::min(stringAnchor_, stringFocus_) : std::max(stringAnchor_, stringFocus_),
               false);
        return;
    }
    // Goes through the caret index rather than adding to the offset, so a hidden tag or a
    // character of several units is crossed in one step.
    MoveTo(StringFromCaret(CaretFromString(stringFocus_) + direction), shift);
}

void QuillInputField::MoveToStartOfLine(bool shift, bool ctrl) {
    if (ctrl || !textComponent_) {
        MoveTextStart(shift);
        return;
    }
    const GlyphLayout layout = textComponent_->Layout();
    int line = 0;
    // Called just for the line number; the returned point is not used.
    layout.CaretPoint(stringFocus_, 0, 0, &line);
    if (layout.Lines().empty())
        return MoveTo(0, shift);
    // The line starts at the source offset of its first glyph, which may lie behind a tag. An
    // empty line keeps the caret where it is.
    const auto& l = layout.Lines()[static_cast<size_t>(line)];
    MoveTo(l.count > 0 ? layout.Glyphs()[static_cast<size_t>(l.first)].ch.source : stringFocus_, shift);
}

void QuillInputField::MoveToEndOfLine(bool shift, bool ctrl) {
    if (ctrl || !textComponent_) {
        MoveTextEnd(shift);
        return;
    }
    const GlyphLayout layout = textComponent_->Layout();
    int line = 0;
    layout.CaretPoint(stringFocus_, 0, 0, &line);
    if (layout.Lines().empty())
        return MoveTo(Length(), shift);
    const auto& l = layout.Lines()[static_cast<size_t>(line)];
    if (l.count == 0)
        return MoveTo(Length(), shift);
    const auto& last = layout.Glyphs()[static_cast<size_t>(l.first + l.count - 1)].ch;
    // The caret stops before a closing new line, because the offset after it belongs to the next
    // line. A last character at 7 with length 1 gives 8, a new line at 7 gives 7.
    MoveTo(last.code == u'\n' ? last.source : last.source + last.length, shift);
}

// Up from the first line goes to the start, down from the last to the end; otherwise to the character
// boundary nearest to the caret on the next line.
void QuillInputField::MoveLine(int direction, bool shift) {
    if (!get_multiLine() || !textComponent_) {
        MoveTo(direction < 0 ? 0 : Length(), shift);
        return;
    }
    const GlyphLayout layout = textComponent_->Layout();
    int line = 0;
    layout.CaretPoint(stringFocus_, 0, 0, &line);
    const int last = static_cast<int>(layout.Lines().size()) - 1;
    if ((direction < 0 && line <= 0) || (direction > 0 && line >= last)) {
        MoveTo(direction < 0 ? 0 : Length(), shift);
        return;
    }
    float height = 0;
    Vector2 caret = textComponent_->CaretLocalPoint(stringFocus_, &height);
    // The caret point is at the top of its line, so half a height down is the middle, and one more
    // height reaches the neighbouring line. Going down from y = -20 with height 10 aims at -20 - 5
    // - 10 = -35.
    MoveTo(textComponent_->CaretAtLocalPoint(
               {caret.x, caret.y - height * 0.5f - static_cast<float>(direction) * height}),
           shift);
}

// Leaves the label alone, so that the caller can still undo the removal; the caller has to call
// UpdateLabel when the change stands. Returns false if nothing was selected.
bool QuillInputField::DeleteSelection() {
    if (!HasSelection())
        return false;
    int from = std::min(stringAnchor_, stringFocus_);
    int to = std::max(stringAnchor_, stringFocus_);
    text_.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    stringAnchor_ = stringFocus_ = from;
    return true;
}

// Removes the character the caret steps over in `direction`; protected tags beside it stay.
void QuillInputField::DeleteStep(int direction) {
    if (options_.readOnly)
        return;
    if (!DeleteSelection()) {
        const auto chars = GlyphLayout::Characters(text_, TagsProtected());
        const int caret = CaretFromString(stringFocus_);
        // With the caret at index 3, deleting backwards takes character 2 and forwards character
        // 3. At either end of the text there is none, and nothing happens.
        const int index = direction < 0 ? caret - 1 : caret;
        if (index < 0 || index >= static_cast<int>(chars.size()))
            return;
        const auto& c = chars[static_cast<size_t>(index)];
        text_.erase(static_cast<size_t>(c.source), static_cast<size_t>(c.length));
        if (direction < 0)
            stringFocus_ = c.source;
        // After the removal the old offset may point into a tag or past the end, so it is snapped
        // to the stops of the new text.
        stringAnchor_ = stringFocus_ = ClampString(std::min(stringFocus_, Length()));
    }
    UpdateLabel();
}

bool QuillInputField::FitsLineLimit(const std::u16string& text) const {
    if (!get_multiLine() || options_.lineLimit <= 0)
        return true;
    int lines = 0;
    // The label lays out the candidate text, so lines made by wrapping count too. Without a label
    // only new lines are counted: one new line makes two lines.
    if (textComponent_)
        lines = static_cast<int>(textComponent_->LayoutOf(TextEncoding::Utf16ToUtf8(text)).Lines().size());
    else
        lines = static_cast<int>(std::count(text.begin(), text.end(), u'\n')) + 1;
    return lines <= options_.lineLimit;
}

// A character goes in at the caret in place of the selection, unless the field is read-only, full, or
// the character would start a tag the user cannot see.
void QuillInputField::InsertTyped(char16_t c) {
    if (options_.readOnly || (c == u'<' && TagsProtected()))
        return;
    // Text and selection are kept so that a character refused by the line limit also brings back
    // the selection it would have replaced.
    std::u16string before = text_;
    const int anchor = stringAnchor_, focus = stringFocus_;
    bool deleted = DeleteSelection();
    // Checked after the selection is gone, since that may make room. If the text is still full,
    // the deletion stands and the label has to be refreshed.
    if (options_.characterLimit > 0 && Length() >= options_.characterLimit) {
        if (deleted)
            UpdateLabel();
        return;
    }
    std::u16string after = text_;
    after.insert(after.begin() + stringFocus_, c);
    if (!FitsLineLimit(after)) {
        // No label update is needed here, because the label has not been told of the deletion.
        text_ = std::move(before);
        stringAnchor_ = anchor;
        stringFocus_ = focus;
        return;
    }
    text_ = std::move(after);
    stringAnchor_ = stringFocus_ = stringFocus_ + 1;
    UpdateLabel();
}

// Returns true if the key was a caret movement, even when the caret could not move, and false for
// other keys.
bool QuillInputField::MoveKey(KeyCode key, bool shift, bool control) {
    switch (key) {
    case KeyCode::LeftArrow:
        Step(-1, shift);
        return true;
    case KeyCode::RightArrow:
        Step(1, shift);
        return true;
    case KeyCode::UpArrow:
        MoveLine(-1, shift);
        return true;
    case KeyCode::DownArrow:
        MoveLine(1, shift);
        return true;
    case KeyCode::Home:
        MoveToStartOfLine(shift, control);
        return true;
    case KeyCode::End:
        MoveToEndOfLine(shift, control);
        return true;
    default:
        return false;
    }
}

void QuillInputField::SelectAll() {
    stringAnchor_ = 0;
    stringFocus_ = Length();
    ScrollToCaret();
}

void QuillInputField::ProcessEvent(Event& e) {
    ProcessKeyEvent(e);
}

void QuillInputField::OnUpdateSelected(const BaseEventDataPtr& eventData) {
    TakeQueuedKeys(eventData);
}

void QuillInputField::ActivateInputField() {
    // This is just a request; editing begins when LateUpdate takes the pending focus.
    RequestFocus(*this);
}

void QuillInputField::DeactivateInputField(bool clearSelection) {
    // Cleared before the focus test, so a request still waiting is dropped even if the field never
    // became focused.
    activateNextUpdate_ = false;
    if (!focused_)
        return;
    // Cleared first, so the SetText and UpdateLabel calls below do not scroll to the caret.
    focused_ = false;
    dragging_ = false;
    // Goes back to the text stored when the focus was taken. This must precede the selection
    // reset, as SetText snaps the selection to the restored text.
    if (wasCanceled_ && options_.restoreOnEscape)
        SetText(TextEncoding::Utf16ToUtf8(originalText_));
    // The reset setting wins over clearSelection and sends both the caret and the label back to
    // the start.
    if (options_.resetOnDeActivation) {
        stringAnchor_ = stringFocus_ = 0;
        if (textComponent_)
            scroller_.Reset(*textComponent_);
    } else if (clearSelection) {
        stringAnchor_ = stringFocus_;
    }
    UpdateLabel();
}

void QuillInputField::ReleaseSelection() {
    stringAnchor_ = stringFocus_;
}

void QuillInputField::LateUpdate() {
    if (!TakePendingFocus(*this))
        return;
    // Stored at the moment of focus, so text set between the request and this update counts as
    // original.
    originalText_ = text_;
    if (options_.onFocusSelectAll) {
        stringAnchor_ = 0;
        stringFocus_ = Length();
    }
    UpdateLabel();
}

void QuillInputField::Update() {
    TypeFrameText();
}

void QuillInputField::OnDisable() {
    // Ends the editing before the base class handles the disabling, so a disabled field does not
    // keep the focus.
    DeactivateInputField(false);
    Selectable::OnDisable();
}

void QuillInputField::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    // Exchanges the copied references, so that a cloned field can work on its own label and
    // placeholder.
    remap.Remap(textViewport_);
    remap.Remap(textComponent_);
    remap.Remap(placeholder_);
}

void QuillInputField::OnSubmit(const BaseEventDataPtr&) {
    if (!focused_)
        RequestFocus(*this);
}

void QuillInputField::OnSelect(const BaseEventDataPtr& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void QuillInputField::OnDeselect(const BaseEventDataPtr& eventData) {
    // Passes false, so the selection survives the loss of focus unless the field resets on
    // deactivation.
    DeactivateInputField(false);
    Selectable::OnDeselect(eventData);
}

void QuillInputField::OnPointerDown(const PointerEventDataPtr& eventData) {
    const auto& data = Runtime::CheckNotNull(eventData);
    if (data.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable())
        return;
    // Read before the press is passed on, so the test below sees the focus as it was beforehand.
    const bool hadFocus = focused_;
    SelectOnPress(*this, eventData);
    Selectable::OnPointerDown(eventData);
    // A press that gives the focus leaves the selection of all the text that the focus brings.
    if (hadFocus || !options_.onFocusSelectAll) {
        if (int position = PositionAt(data); position >= 0)
            MoveTo(position, ShiftHeld());
    }
}

void QuillInputField::OnPointerClick(const PointerEventDataPtr& eventData) {
    if (Runtime::CheckNotNull(eventData).button == PointerEventData::InputButton::Left)
        ActivateInputField();
}

void QuillInputField::OnBeginDrag(const PointerEventDataPtr& eventData) {
    BeginDrag(Runtime::CheckNotNull(eventData), IsInteractable());
}

void QuillInputField::OnDrag(const PointerEventDataPtr& eventData) {
    const auto& data = Runtime::CheckNotNull(eventData);
    if (!dragging_ || data.button != PointerEventData::InputButton::Left)
        return;
    // A negative position means there is no label or the point could not be converted; the focus
    // then stays put. The anchor is untouched, so the drag extends the selection.
    if (int position = PositionAt(data); position >= 0) {
        stringFocus_ = position;
        ScrollToCaret();
    }
}

void QuillInputField::OnEndDrag(const PointerEventDataPtr& eventData) {
    EndDrag(Runtime::CheckNotNull(eventData));
}

void QuillInputField::OnScroll(const PointerEventDataPtr& eventData) {
    const auto& data = Runtime::CheckNotNull(eventData);
    if (!get_multiLine() || !textComponent_)
        return;
    float lineHeight = 0;
    // Position 0 serves just to obtain a line height, the unit of scrolling.
    textComponent_->CaretLocalPoint(0, &lineHeight);
    // The sign is turned because a larger offset shows later text: a delta of 1, sensitivity 2 and
    // line height 20 scroll by -40, towards the top.
    if (auto viewport = Viewport())
        scroller_.ScrollBy(*textComponent_, *viewport,
                           -data.scrollDelta.y * options_.scrollSensitivity * lineHeight);
}

int QuillInputField::PositionAt(const PointerEventData& data) const {
    Vector2 local;
    if (!textComponent_ ||
        !textComponent_->ScreenPointToLocal(data.position, data.get_pressEventCamera(), local))
        return -1;
    return ClampString(textComponent_->CaretAtLocalPoint(local));
}

void QuillInputField::set_textViewport(std::shared_ptr<RectTransform> value) {
    textViewport_ = std::move(value);
}

void QuillInputField::set_textComponent(std::shared_ptr<QuillText> value) {
    // The old label is reset while the field still refers to it. Setting the same label again
    // skips this but applies the settings below once more.
    if (textComponent_ != value && textComponent_) {
        scroller_.Reset(*textComponent_);
        scroller_.Forget();
    }
    textComponent_ = std::move(value);
    if (textComponent_) {
        textComponent_->set_richText(options_.richText);
        textComponent_->set_enableWordWrapping(get_multiLine());
        // The field takes over the label's font size here, whereas SetGlobalPointSize pushes its
        // own to the label.
        options_.pointSize = textComponent_->get_fontSize();
    }
    UpdateLabel();
}

void QuillInputField::set_placeholder(std::shared_ptr<Graphic> value) {
    placeholder_ = std::move(value);
    UpdateLabel();
}

void QuillInputField::set_asteriskChar(char16_t value) {
    options_.asteriskChar = value;
    UpdateLabel();
}

void QuillInputField::SetGlobalPointSize(float pointSize) {
    options_.pointSize = pointSize;
    if (textComponent_)
        textComponent_->set_fontSize(pointSize);
    if (auto label = std::dynamic_pointer_cast<QuillText>(placeholder_))
        label->set_fontSize(pointSize);
    // Other glyph sizes move the caret, so it may have left the view.
    ScrollToCaret();
}

float QuillInputField::get_preferredWidth() const {
    if (!textComponent_)
        return 0;
    auto own = std::dynamic_pointer_cast<RectTransform>(get_transform());
    auto viewport = Viewport();
    // The space around the viewport counts as padding: a field 200 wide with a viewport of 180
    // adds 20. Text 100 wide and a caret of 1 then give 100 + 20 + 1 + 1 = 122.
    float padding = own && viewport ? own->get_rect().width - viewport->get_rect().width : 0;
    return textComponent_->get_preferredWidth() + padding + static_cast<float>(options_.caretWidth) + 1;
}

float QuillInputField::get_preferredHeight() const {
    if (!textComponent_)
        return 0;
    auto own = std::dynamic_pointer_cast<RectTransform>(get_transform());
    auto viewport = Viewport();
    float padding = own && viewport ? own->get_rect().height - viewport->get_rect().height : 0;
    return textComponent_->get_preferredHeight() + padding;
}

// The common last step of edits. The label may show masked text for passwords, while text_ keeps
// the real characters. Scrolling comes last, as it measures the caret in the new label text.
void QuillInputField::UpdateLabel() {
    if (textComponent_)
        textComponent_->set_text(
            LabelText(text_, options_.inputType == InputType::Password, options_.asteriskChar));
    if (placeholder_)
        placeholder_->set_enabled(text_.empty());
    ScrollToCaret();
}

std::shared_ptr<RectTransform> QuillInputField::Viewport() const {
    if (textViewport_)
        return textViewport_;
    // Without a viewport of its own the field uses the label's parent, which can be looked up only
    // while the label has an owner.
    if (!textComponent_ || !textComponent_->GetOwner())
        return nullptr;
    return std::dynamic_pointer_cast<RectTransform>(textComponent_->get_transform()->get_parent());
}

void QuillInputField::ScrollToCaret() {
    auto viewport = Viewport();
    // An unfocused field keeps its scroll position. The owner is tested here because the scroller
    // uses the label's transform straight away.
    if (focused_ && textComponent_ && viewport && textComponent_->GetOwner())
        scroller_.ScrollToCaret(*textComponent_, *viewport, stringFocus_, Length(), options_.caretWidth,
                                get_multiLine());
}

} // namespace Engine
