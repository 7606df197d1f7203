#pragma once

#include "Engine/Math/Color.h"
#include "Engine/UI/CanvasUpdate.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextEditSession.h"
#include "Engine/UI/UnityEvent.h"
#include "Runtime/Callback.h"
#include "Runtime/Type.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Event;
class Graphic;
class Text;

// A single- or multi-line text entry control. Its text is edited while it has the focus: the characters
// typed during a frame (Input's text of that frame) reach it in its Update, and key events through
// ProcessEvent and OnUpdateSelected. Every typed character passes the validator, or else the built-in
// validation of its kind, before it goes in at the caret; a change of the text raises the value event,
// and Enter on a field that does not take new lines raises the submit event and ends the edit. Positions
// (caret, selection) count UTF-16 code units, as scripts' characters do. Its label shows the text
// (asterisks for a password), and its placeholder shows while the text is empty.
class InputField : public Selectable,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler,
                   private TextEditSession {
    ORRIN_OBJECT_TYPE(InputField)
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9
    };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation {
        None = 0,
        Integer = 1,
        Decimal = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    using OnChangeEvent = InputFieldOnChangeEvent;
    using SubmitEvent = InputFieldSubmitEvent;
    // Given the text, the index the character would go in at and the character, gives the character to
    // insert; 0 keeps it out.
    using OnValidateInput =
        Runtime::Callback<"InputField_OnValidateInput", char16_t(const std::string&, int32_t, char16_t)>;

    InputField() = default;
    // A copy has the settings and text, events of its own without listeners, and no focus.
    InputField(const InputField& other);

    std::string get_text() const;
    void set_text(const std::string& value) { SetText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }

    bool get_isFocused() const { return focused_; }
    bool get_wasCanceled() const { return wasCanceled_; }
    bool get_multiLine() const { return lineType_ != LineType::SingleLine; }

    // The caret is the focus end of the selection; setting it collapses the selection there. Positions
    // are clamped to the text.
    int get_caretPosition() const { return focusPosition_; }
    void set_caretPosition(int value);
    int get_selectionAnchorPosition() const { return anchorPosition_; }
    void set_selectionAnchorPosition(int value) { anchorPosition_ = Clamp(value); }
    int get_selectionFocusPosition() const { return focusPosition_; }
    void set_selectionFocusPosition(int value) { focusPosition_ = Clamp(value); }
    void MoveTextEnd(bool shift) { MoveTo(Length(), shift); }
    void MoveTextStart(bool shift) { MoveTo(0, shift); }

    // 0 is no limit; a negative limit counts as 0. Text already longer stays: the limit refuses input.
    int get_characterLimit() const { return characterLimit_; }
    void set_characterLimit(int value) { characterLimit_ = value < 0 ? 0 : value; }
    bool get_readOnly() const { return readOnly_; }
    void set_readOnly(bool value) { readOnly_ = value; }

    // A content type other than Custom sets the line type, input type and validation it stands for;
    // setting one of those directly makes the content Custom (the line type keeps Standard and
    // Autocorrected content, which take any line type).
    ContentType get_contentType() const { return contentType_; }
    void set_contentType(ContentType value);
    LineType get_lineType() const { return lineType_; }
    void set_lineType(LineType value);
    InputType get_inputType() const { return inputType_; }
    void set_inputType(InputType value);
    CharacterValidation get_characterValidation() const { return characterValidation_; }
    void set_characterValidation(CharacterValidation value);

    const OnValidateInput::Ptr& get_onValidateInput() const { return onValidateInput_; }
    void set_onValidateInput(OnValidateInput::Ptr value) { onValidateInput_ = std::move(value); }
    const std::shared_ptr<OnChangeEvent>& get_onValueChanged() const { return onValueChanged_; }
    void set_onValueChanged(std::shared_ptr<OnChangeEvent> value) { onValueChanged_ = std::move(value); }
    const std::shared_ptr<SubmitEvent>& get_onSubmit() const { return onSubmit_; }
    void set_onSubmit(std::shared_ptr<SubmitEvent> value) { onSubmit_ = std::move(value); }

    const std::shared_ptr<Text>& get_textComponent() const { return textComponent_; }
    void set_textComponent(std::shared_ptr<Text> value);
    const std::shared_ptr<Graphic>& get_placeholder() const { return placeholder_; }
    void set_placeholder(std::shared_ptr<Graphic> value);

    char16_t get_asteriskChar() const { return asteriskChar_; }
    void set_asteriskChar(char16_t value);
    float get_caretBlinkRate() const { return caretBlinkRate_; }
    void set_caretBlinkRate(float value) { caretBlinkRate_ = value; }
    // 1 to 5 pixels.
    int get_caretWidth() const { return caretWidth_; }
    void set_caretWidth(int value) { caretWidth_ = value < 1 ? 1 : value > 5 ? 5 : value; }
    const Color& get_caretColor() const { return caretColor_; }
    void set_caretColor(const Color& value) { caretColor_ = value; }
    bool get_customCaretColor() const { return customCaretColor_; }
    void set_customCaretColor(bool value) { customCaretColor_ = value; }
    const Color& get_selectionColor() const { return selectionColor_; }
    void set_selectionColor(const Color& value) { selectionColor_ = value; }
    bool get_shouldHideMobileInput() const { return shouldHideMobileInput_; }
    void set_shouldHideMobileInput(bool value) { shouldHideMobileInput_ = value; }
    bool get_shouldActivateOnSelect() const { return shouldActivateOnSelect_; }
    void set_shouldActivateOnSelect(bool value) { shouldActivateOnSelect_ = value; }

    // The focus arrives at the field's next LateUpdate, on an active, interactable field: the edit
    // starts from the current text (restored if the edit is cancelled) with all of it selected.
    void ActivateInputField();
    // Ends the edit: a cancelled edit restores the text the edit started from; the caret goes to 0.
    void DeactivateInputField();

    // One key event of the edit, while focused: editing keys, Enter (a new line or the end of the edit),
    // Escape (cancels), or the event's character. The event is marked used when the field handles it.
    void ProcessEvent(Event& e);
    // The event system's per-frame call on the selected object: takes the queued key events.
    void OnUpdateSelected(const BaseEventDataPtr& eventData) override;
    void OnSubmit(const BaseEventDataPtr& eventData) override;
    void OnSelect(const BaseEventDataPtr& eventData) override;
    void OnDeselect(const BaseEventDataPtr& eventData) override;
    // A press on a focused field puts the caret at the character boundary under the pointer (Shift held
    // extends the selection there), and a drag moves the selection's end with the pointer.
    void OnPointerDown(const PointerEventDataPtr& eventData) override;
    void OnPointerClick(const PointerEventDataPtr& eventData) override;
    void OnBeginDrag(const PointerEventDataPtr& eventData) override;
    void OnDrag(const PointerEventDataPtr& eventData) override;
    void OnEndDrag(const PointerEventDataPtr& eventData) override;
    bool IsDragging() const { return dragging_; }

    // Shows the text in the label and the placeholder when it is empty.
    void ForceLabelUpdate() { UpdateLabel(); }
    void Rebuild(CanvasUpdate) {}
    void LayoutComplete() {}
    void GraphicUpdateComplete() {}
    void CalculateLayoutInputHorizontal() {}
    void CalculateLayoutInputVertical() {}
    float get_minWidth() const { return 0; }
    float get_preferredWidth() const;
    float get_flexibleWidth() const { return -1; }
    float get_minHeight() const { return 0; }
    float get_preferredHeight() const;
    float get_flexibleHeight() const { return -1; }
    int get_layoutPriority() const { return 1; }

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectRemap& remap) override;

private:
    void SetText(const std::string& value, bool notify);
    int Length() const { return static_cast<int>(text_.size()); }
    int Clamp(int position) const;
    void MoveTo(int position, bool shift);
    // The caret position under the pointer in the label, or -1 without a label or off its plane.
    int PositionAt(const PointerEventData& data) const;
    bool HasSelection() const { return anchorPosition_ != focusPosition_; }
    bool DeleteSelection();
    void DeleteBackward() override;
    void DeleteForward() override;
    // A typed character: validated, then inserted at the caret in place of the selection.
    void InsertTyped(char16_t c) override;
    void SelectAll() override;
    bool MoveKey(KeyCode key, bool shift, bool control) override;
    bool TypesNewLines() const override { return lineType_ == LineType::MultiLineNewline; }
    bool TypesTabs() const override { return get_multiLine(); }
    // A submission unless cancelled, then the focus goes.
    void EndEdit() override;
    char16_t Validate(const std::u16string& text, int position, char16_t c) const;
    void ValueChanged();
    void UpdateLabel();

    std::u16string text_;
    std::u16string originalText_;
    int anchorPosition_ = 0;
    int focusPosition_ = 0;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    InputType inputType_ = InputType::Standard;
    CharacterValidation characterValidation_ = CharacterValidation::None;
    OnValidateInput::Ptr onValidateInput_;
    std::shared_ptr<OnChangeEvent> onValueChanged_ = std::make_shared<OnChangeEvent>();
    std::shared_ptr<SubmitEvent> onSubmit_ = std::make_shared<SubmitEvent>();
    std::shared_ptr<Text> textComponent_;
    std::shared_ptr<Graphic> placeholder_;
    char16_t asteriskChar_ = u'*';
    float caretBlinkRate_ = 0.85f;
    int caretWidth_ = 1;
    Color caretColor_{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
    bool customCaretColor_ = false;
    Color selectionColor_{168 / 255.0f, 206 / 255.0f, 1, 192 / 255.0f};
    bool shouldHideMobileInput_ = false;
    bool shouldActivateOnSelect_ = true;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::InputField::ContentType);
ORRIN_DECLARE_TYPE(Engine::InputField::InputType);
ORRIN_DECLARE_TYPE(Engine::InputField::CharacterValidation);
ORRIN_DECLARE_TYPE(Engine::InputField::LineType);
