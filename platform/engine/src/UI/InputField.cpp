/*
 * Edits a text with a caret and a selection, filters what goes in and shows the result in a text
 * component. Typed characters pass through InsertTyped and assigned text through SetText; both
 * consult the custom validator or else Validate, then refresh the label and report the change. The
 * selection runs from anchorPosition_ to focusPosition_, and equal values mean a plain caret. A
 * focus request is completed in LateUpdate, which saves the text, and DeactivateInputField ends
 * the session and puts the saved text back after a cancel.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Services/Event.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Runtime/Exception.h"
#include "Runtime/TextEncoding.h"

#include <algorithm>
#include <string_view>

ORRIN_DEFINE_OBJECT_TYPE(Engine::InputField, "InputField", Engine::Selectable)
ORRIN_DEFINE_ENUM_TYPE(Engine::InputField::ContentType, "InputField_ContentType", Standard, Autocorrected,
                       IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom)
ORRIN_DEFINE_ENUM_TYPE(Engine::InputField::InputType, "InputField_InputType", Standard, AutoCorrect, Password)
ORRIN_DEFINE_ENUM_TYPE(Engine::InputField::CharacterValidation, "InputField_CharacterValidation", None,
                       Integer, Decimal, Alphanumeric, Name, EmailAddress)
ORRIN_DEFINE_ENUM_TYPE(Engine::InputField::LineType, "InputField_LineType", SingleLine, MultiLineSubmit,
                       MultiLineNewline)

namespace Engine {

namespace {

using Runtime::TextEncoding;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool IsLower(char16_t c) {
    return c >= u'a' && c <= u'z';
}
bool IsUpper(char16_t c) {
    return c >= u'A' && c <= u'Z';
}
// Letters and digits are tested as ASCII, so the validations built on these helpers refuse a
// character such as é.
bool IsLetter(char16_t c) {
    return IsLower(c) || IsUpper(c);
}

// The at sign and the dot are left out because Validate limits them by separate rules.
constexpr std::u16string_view EMAIL_SPECIALS = u"!#$%&'*+-/=?^_`{|}~";

} // namespace

// TextEditSession is default-constructed instead of copied, so the new field does not take over a
// running session. The list also leaves out the selection and the change and submit events. The
// text component and placeholder still refer to the source's objects until RemapReferences
// redirects them.
InputField::InputField(const InputField& other)
    : Selectable(other), TextEditSession(), text_(other.text_), characterLimit_(other.characterLimit_),
      readOnly_(other.readOnly_), contentType_(other.contentType_), lineType_(other.lineType_),
      inputType_(other.inputType_), characterValidation_(other.characterValidation_),
      onValidateInput_(other.onValidateInput_), textComponent_(other.textComponent_),
      placeholder_(other.placeholder_), asteriskChar_(other.asteriskChar_),
      caretBlinkRate_(other.caretBlinkRate_), caretWidth_(other.caretWidth_), caretColor_(other.caretColor_),
      customCaretColor_(other.customCaretColor_), selectionColor_(other.selectionColor_),
      shouldHideMobileInput_(other.shouldHideMobileInput_),
      shouldActivateOnSelect_(other.shouldActivateOnSelect_) {}

// The text is held as UTF-16 and handed out as UTF-8. Erasing, inserting and the limit in SetText
// work on UTF-16 units, so a character outside the basic plane counts as two.
std::string InputField::get_text() const {
    return TextEncoding::Utf16ToUtf8(text_);
}

// A single-line field drops new lines and tabs; each character then passes the validator (or the built-in
// validation) as if typed at the end, and the limit cuts what is longer.
void InputField::SetText(const std::string& value, bool notify) {
    std::u16string input = IncomingText(value, lineType_ == LineType::SingleLine);
    std::u16string result;
    if (onValidateInput_ || characterValidation_ != CharacterValidation::None) {
        // Each character is judged against what has been accepted so far, not against the old
        // text. Under the decimal rule "1,5x" becomes "1.5": the comma turns into a point and the
        // x is refused.
        for (char16_t c : input) {
            char16_t accepted = onValidateInput_
                                    ? onValidateInput_->Invoke(TextEncoding::Utf16ToUtf8(result),
                                                               static_cast<int>(result.size()), c)
                                    : Validate(result, static_cast<int>(result.size()), c);
            // Zero means refused; another value is what gets stored, which may differ from the
            // input.
            if (accepted != 0)
                result.push_back(accepted);
        }
    } else {
        result = std::move(input);
    }
    // A limit of zero or less means no limit.
    if (characterLimit_ > 0 && static_cast<int>(result.size()) > characterLimit_)
        result.resize(characterLimit_);
    // The comparison uses the filtered text, so input that filters down to the present text causes
    // no event.
    if (result == text_)
        return;
    text_ = std::move(result);
    // The new text may be shorter, and both ends of the selection must stay within it before
    // listeners run.
    anchorPosition_ = Clamp(anchorPosition_);
    focusPosition_ = Clamp(focusPosition_);
    UpdateLabel();
    if (notify && onValueChanged_)
        onValueChanged_->Invoke(get_text());
}

// Length() itself is a valid position: the caret behind the last character.
int InputField::Clamp(int position) const {
    return std::clamp(position, 0, Length());
}

void InputField::set_caretPosition(int value) {
    anchorPosition_ = focusPosition_ = Clamp(value);
}

// With shift the anchor stays and the selection grows or shrinks; without it both ends meet and
// the selection is gone. The position is stored unclamped, so callers pass one between 0 and
// Length().
void InputField::MoveTo(int position, bool shift) {
    focusPosition_ = position;
    if (!shift)
        anchorPosition_ = position;
}

// Applies a preset to the line type, input type and validation. The fields are written directly
// because the setters would turn the content type into Custom. Standard and Autocorrected leave
// the line type as it is, and the text already present is not validated again.
void InputField::set_contentType(ContentType value) {
    contentType_ = value;
    switch (value) {
    case ContentType::Standard:
        inputType_ = InputType::Standard;
        characterValidation_ = CharacterValidation::None;
        break;
    case ContentType::Autocorrected:
        inputType_ = InputType::AutoCorrect;
        characterValidation_ = CharacterValidation::None;
        break;
    case ContentType::IntegerNumber:
        lineType_ = LineType::SingleLine;
        inputType_ = InputType::Standard;
        characterValidation_ = CharacterValidation::Integer;
        break;
    case ContentType::DecimalNumber:
        lineType_ = LineType::SingleLine;
        inputType_ = InputType::Standard;
        characterValidation_ = CharacterValidation::Decimal;
        break;
    case ContentType::Alphanumeric:
        lineType_ = LineType::SingleLine;
        inputType_ = InputType::Standard;
        characterValidation_ = CharacterValidation::Alphanumeric;
        break;
    case ContentType::Name:
        lineType_ = LineType::SingleLine;
        inputType_ = InputType::Standard;
        characterValidation_ = CharacterValidation::Name;
        break;
    case ContentType::EmailAddress:
        lineType_ = LineType::SingleLine;
        inputType_ = InputType::Standard;
        characterValidation_ = CharacterValidation::EmailAddress;
        break;
    case ContentType::Password:
        lineType_ = LineType::SingleLine;
        inputType_ = InputType::Password;
        characterValidation_ = CharacterValidation::None;
        break;
    case ContentType::Pin:
        lineType_ = LineType::SingleLine;
        inputType_ = InputType::Password;
        characterValidation_ = CharacterValidation::Integer;
        break;
    // Custom keeps the present settings, whichever preset or setter they came from.
    case ContentType::Custom:
        break;
    }
    UpdateLabel();
}

void InputField::set_lineType(LineType value) {
    if (value == lineType_)
        return;
    lineType_ = value;
    // Standard and Autocorrected do not dictate a line type, so they survive the change; the other
    // presets no longer hold and become Custom.
    if (contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected)
        contentType_ = ContentType::Custom;
}

void InputField::set_inputType(InputType value) {
    if (value == inputType_)
        return;
    inputType_ = value;
    contentType_ = ContentType::Custom;
    // The label has to be redrawn because switching to or from Password changes whether the text
    // is masked.
    UpdateLabel();
}

void InputField::set_characterValidation(CharacterValidation value) {
    if (value == characterValidation_)
        return;
    characterValidation_ = value;
    // The new rule applies to later input; the present text and its label stay untouched.
    contentType_ = ContentType::Custom;
}

void InputField::set_textComponent(std::shared_ptr<Text> value) {
    textComponent_ = std::move(value);
    UpdateLabel();
}

void InputField::set_placeholder(std::shared_ptr<Graphic> value) {
    placeholder_ = std::move(value);
    UpdateLabel();
}

void InputField::set_asteriskChar(char16_t value) {
    asteriskChar_ = value;
    UpdateLabel();
}

float InputField::get_preferredWidth() const {
    return textComponent_ ? textComponent_->get_preferredWidth() : 0;
}

float InputField::get_preferredHeight() const {
    return textComponent_ ? textComponent_->get_preferredHeight() : 0;
}

// This just requests the focus; the session's text and selection are set up in LateUpdate.
void InputField::ActivateInputField() {
    RequestFocus(*this);
}

void InputField::DeactivateInputField() {
    // Cleared ahead of the focus check, so that a field without focus also drops a pending
    // activation.
    activateNextUpdate_ = false;
    if (!focused_)
        return;
    // The focus flag falls before SetText notifies listeners, so a listener that deactivates the
    // field again returns at the check above.
    focused_ = false;
    dragging_ = false;
    // A cancel brings back the text saved in LateUpdate and notifies, since listeners have already
    // heard of the edits being undone.
    if (wasCanceled_)
        SetText(TextEncoding::Utf16ToUtf8(originalText_), true);
    anchorPosition_ = focusPosition_ = 0;
    UpdateLabel();
}

void InputField::LateUpdate() {
    if (!TakePendingFocus(*this))
        return;
    // Runs once the pending focus is taken: the text is saved for a possible cancel, and then all
    // of it is selected, so typing replaces it.
    originalText_ = text_;
    anchorPosition_ = 0;
    focusPosition_ = Length();
}

void InputField::Update() {
    TypeFrameText();
}

void InputField::OnDisable() {
    // The session ends before the base class disables the field, so a cancelled edit is still
    // undone.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    Selectable::OnDestroy();
    if (onValueChanged_)
        onValueChanged_->RemoveAllListeners();
    if (onSubmit_)
        onSubmit_->RemoveAllListeners();
}

// Redirects the references that the copy constructor took over unchanged.
void InputField::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap.Remap(textComponent_);
    remap.Remap(placeholder_);
}

// An arrow without shift collapses a selection to its edge instead of stepping: with anchor 2 and
// focus 5, Left goes to 2 and Right to 5. With shift, Left moves the focus to 4 and leaves the
// anchor at 2. The result is false for keys not handled here.
bool InputField::MoveKey(KeyCode key, bool shift, bool) {
    switch (key) {
    case KeyCode::LeftArrow:
        MoveTo(HasSelection() && !shift ? std::min(anchorPosition_, focusPosition_)
                                        : std::max(focusPosition_ - 1, 0),
               shift);
        return true;
    case KeyCode::RightArrow:
        MoveTo(HasSelection() && !shift ? std::max(anchorPosition_, focusPosition_)
                                        : std::min(focusPosition_ + 1, Length()),
               shift);
        return true;
    case KeyCode::Home:
        MoveTextStart(shift);
        return true;
    case KeyCode::End:
        MoveTextEnd(shift);
        return true;
    default:
        return false;
    }
}

void InputField::SelectAll() {
    anchorPosition_ = 0;
    focusPosition_ = Length();
}

// Submit listeners run before the session is closed, and a cancelled edit is not submitted. The
// deactivation that follows then restores the old text if there was a cancel.
void InputField::EndEdit() {
    if (!wasCanceled_ && onSubmit_)
        onSubmit_->Invoke(get_text());
    DeactivateInputField();
}

void InputField::ProcessEvent(Event& e) {
    ProcessKeyEvent(e);
}

void InputField::OnUpdateSelected(const BaseEventDataPtr& eventData) {
    TakeQueuedKeys(eventData);
}

void InputField::OnSubmit(const BaseEventDataPtr&) {
    if (!focused_)
        RequestFocus(*this);
}

void InputField::OnSelect(const BaseEventDataPtr& eventData) {
    Selectable::OnSelect(eventData);
    if (shouldActivateOnSelect_)
        ActivateInputField();
}

// Losing the selection ends the session without a submit event; the edited text stays unless the
// edit was cancelled.
void InputField::OnDeselect(const BaseEventDataPtr& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerDown(const PointerEventDataPtr& eventData) {
    const auto& data = Runtime::CheckNotNull(eventData);
    if (data.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable())
        return;
    // Read before SelectOnPress, which can give the field the focus and so hide whether it had it
    // before.
    const bool hadFocus = focused_;
    SelectOnPress(*this, eventData);
    Selectable::OnPointerDown(eventData);
    // A press that gives the focus leaves the selection of all the text that the focus brings.
    if (hadFocus) {
        // A negative position means the point could not be mapped to the text, and the selection
        // then stays as it is.
        if (int position = PositionAt(data); position >= 0)
            MoveTo(position, ShiftHeld());
    }
}

// Returns -1 without a text component or when the screen point cannot be converted. The caret
// index is measured on the label, so it is clamped to the range of the field's own text.
int InputField::PositionAt(const PointerEventData& data) const {
    Vector2 local;
    if (!textComponent_ ||
        !textComponent_->ScreenPointToLocal(data.position, data.get_pressEventCamera(), local))
        return -1;
    return Clamp(textComponent_->CaretAtLocalPoint(local));
}

void InputField::OnPointerClick(const PointerEventDataPtr& eventData) {
    if (Runtime::CheckNotNull(eventData).button != PointerEventData::InputButton::Left)
        return;
    ActivateInputField();
}

void InputField::OnBeginDrag(const PointerEventDataPtr& eventData) {
    BeginDrag(Runtime::CheckNotNull(eventData), IsInteractable());
}

// The drag moves the selection's focus end under the pointer; the anchor stays where the press put it.
void InputField::OnDrag(const PointerEventDataPtr& eventData) {
    const auto& data = Runtime::CheckNotNull(eventData);
    if (!dragging_ || data.button != PointerEventData::InputButton::Left)
        return;
    if (int position = PositionAt(data); position >= 0)
        focusPosition_ = position;
}

void InputField::OnEndDrag(const PointerEventDataPtr& eventData) {
    EndDrag(Runtime::CheckNotNull(eventData));
}

// Removes the selected part whichever way it was made: in "abcdef", anchor 5 and focus 2 leave
// "abf" with the caret at 2. It raises no event, so callers follow up with ValueChanged.
bool InputField::DeleteSelection() {
    if (!HasSelection())
        return false;
    int from = std::min(anchorPosition_, focusPosition_);
    int to = std::max(anchorPosition_, focusPosition_);
    text_.erase(from, to - from);
    anchorPosition_ = focusPosition_ = from;
    return true;
}

void InputField::DeleteBackward() {
    if (readOnly_)
        return;
    // A selection is deleted alone, without the character in front of it. At the start of the text
    // nothing changes and no event is raised.
    if (!DeleteSelection()) {
        if (focusPosition_ <= 0)
            return;
        text_.erase(focusPosition_ - 1, 1);
        anchorPosition_ = focusPosition_ = focusPosition_ - 1;
    }
    ValueChanged();
}

void InputField::DeleteForward() {
    if (readOnly_)
        return;
    if (!DeleteSelection()) {
        if (focusPosition_ >= Length())
            return;
        // The caret stays put because the following text moves up to it.
        text_.erase(focusPosition_, 1);
    }
    ValueChanged();
}

// The validator sees the text as it stands and where the character would go; with a validator the
// built-in validation does not apply.
void InputField::InsertTyped(char16_t c) {
    if (readOnly_)
        return;
    // The character will land at the lower end of the selection. Validation comes before the
    // deletion, so a refused character leaves the selected text in place.
    int insertAt = std::min(anchorPosition_, focusPosition_);
    char16_t accepted = onValidateInput_ ? onValidateInput_->Invoke(get_text(), insertAt, c)
                        : characterValidation_ != CharacterValidation::None ? Validate(text_, insertAt, c)
                                                                            : c;
    if (accepted == 0)
        return;
    // Deleting before the limit check lets a full field accept a replacement: at limit 5, "hello"
    // with one letter selected drops to 4 and has room again.
    bool deleted = DeleteSelection();
    if (characterLimit_ > 0 && Length() >= characterLimit_) {
        // The text may still be at the limit after the deletion; the character is then dropped,
        // but the deletion has to be reported.
        if (deleted)
            ValueChanged();
        return;
    }
    // DeleteSelection has moved the focus to the insertion point, so the old selection end is no
    // longer involved.
    text_.insert(text_.begin() + focusPosition_, accepted);
    anchorPosition_ = focusPosition_ = focusPosition_ + 1;
    ValueChanged();
}

// Returns the character to store, possibly a changed one, or 0 to refuse it. The text is left
// alone, and the position must lie between 0 and its length because the neighbouring characters
// are read from it.
char16_t InputField::Validate(const std::u16string& text, int position, char16_t c) const {
    switch (characterValidation_) {
    case CharacterValidation::None:
        return c;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
        // Nothing may go in front of a minus sign, so "-5" accepts neither a digit nor a second
        // sign at position 0.
        bool negativeAlready = !text.empty() && text.front() == u'-';
        bool beforeSign = negativeAlready && position == 0;
        if (IsDigit(c) && !beforeSign)
            return c;
        if (c == u'-' && position == 0 && !negativeAlready)
            return c;
        // A comma is stored as a point, and a text that already holds a point refuses another.
        if (characterValidation_ == CharacterValidation::Decimal && (c == u'.' || c == u',') && !beforeSign &&
            text.find(u'.') == std::u16string::npos)
            return u'.';
        return 0;
    }
    case CharacterValidation::Alphanumeric:
        return IsLetter(c) || IsDigit(c) ? c : 0;
    case CharacterValidation::Name: {
        char16_t before = position > 0 ? text[position - 1] : u' ';
        char16_t after = position < static_cast<int>(text.size()) ? text[position] : u'\n';
        if (IsLetter(c)) {
            // Case is corrected, not refused: "anna o'neil" becomes "Anna O'Neil", while
            // "McDonald" becomes "Mcdonald".
            bool wordStart = before == u' ' || before == u'\'';
            if (wordStart && IsLower(c))
                return static_cast<char16_t>(c - u'a' + u'A');
            if (!wordStart && IsUpper(c))
                return static_cast<char16_t>(c - u'A' + u'a');
            return c;
        }
        // A space needs a character before it that is neither a space nor an apostrophe, and may
        // not stand in front of another space.
        if (c == u' ' && position > 0 && before != u' ' && before != u'\'' && after != u' ')
            return c;
        // The search covers the whole text, so a name holds a single apostrophe even across
        // several words.
        if (c == u'\'' && position > 0 && before != u' ' && before != u'\'' && after != u'\'' &&
            text.find(u'\'') == std::u16string::npos)
            return c;
        return 0;
    }
    case CharacterValidation::EmailAddress:
        // The rule judges single characters, not the address as a whole: a second at sign is
        // refused, yet a text without one passes.
        if (IsLetter(c) || IsDigit(c))
            return c;
        if (c == u'@' && text.find(u'@') == std::u16string::npos)
            return c;
        if (EMAIL_SPECIALS.find(c) != std::u16string_view::npos)
            return c;
        if (c == u'.') {
            char16_t before = position > 0 ? text[position - 1] : u' ';
            char16_t after = position < static_cast<int>(text.size()) ? text[position] : u'\n';
            // Two dots may not touch, so typing "a..b" yields "a.b".
            return before != u'.' && after != u'.' ? c : 0;
        }
        return 0;
    }
    return 0;
}

// The label is refreshed first, so listeners that look at it find the new text.
void InputField::ValueChanged() {
    UpdateLabel();
    if (onValueChanged_)
        onValueChanged_->Invoke(get_text());
}

void InputField::UpdateLabel() {
    if (textComponent_)
        textComponent_->set_text(LabelText(text_, inputType_ == InputType::Password, asteriskChar_));
    // The placeholder depends on the text alone, so it stays visible in a focused field until
    // something is entered.
    if (placeholder_)
        placeholder_->set_enabled(text_.empty());
}

} // namespace Engine
