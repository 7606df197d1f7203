#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/CanvasUpdate.h"
#include "Engine/UI/LabelScroller.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextEditSession.h"

#include <memory>
#include <string>

namespace Engine {

class Event;
class Graphic;
class QuillText;
class RectTransform;

// The text entry control of the rich-text package: its label is a rich-text label shown through a
// viewport rectangle (the label's parent unless set). While focused it takes the characters typed each
// frame (Input's text) in its Update and key events through ProcessEvent and OnUpdateSelected, as the
// canvas input field does. The caret and selection are held as positions in the text string (UTF-16 code
// units); as caret positions they count the characters the user steps over, which with rich text on and
// rich-text editing off are the shown characters only: the caret steps over tags, deleting removes shown
// characters and leaves the tags, and "<" cannot be typed. A long text scrolls: the label moves within the
// viewport so that the caret stays in view (sideways in a single-line field, up and down in a multi-line
// one, where the wheel scrolls it too).
class QuillInputField : public Selectable,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IPointerClickHandler,
                        public IScrollHandler,
                        public IUpdateSelectedHandler,
                        public ISubmitHandler,
                        private TextEditSession {
    ORRIN_OBJECT_TYPE(QuillInputField)
public:
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };

    QuillInputField() = default;
    // A copy has the settings, text and references, and no focus.
    QuillInputField(const QuillInputField& other);

    std::string get_text() const;
    void set_text(const std::string& value) { SetText(value); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value); }

    bool get_isFocused() const { return focused_; }
    bool get_wasCanceled() const { return wasCanceled_; }
    bool get_multiLine() const { return options_.lineType != LineType::SingleLine; }
    LineType get_lineType() const { return options_.lineType; }
    void set_lineType(LineType value);
    InputType get_inputType() const { return options_.inputType; }
    void set_inputType(InputType value);

    // Caret positions: the caret is the focus end of the selection; setting it collapses the selection.
    int get_caretPosition() const { return CaretFromString(stringFocus_); }
    void set_caretPosition(int value);
    int get_selectionAnchorPosition() const { return CaretFromString(stringAnchor_); }
    void set_selectionAnchorPosition(int value);
    int get_selectionFocusPosition() const { return CaretFromString(stringFocus_); }
    void set_selectionFocusPosition(int value);
    // The same in the text string; a position inside a protected tag moves past the tag.
    int get_stringPosition() const { return stringFocus_; }
    void set_stringPosition(int value);
    int get_selectionStringAnchorPosition() const { return stringAnchor_; }
    void set_selectionStringAnchorPosition(int value);
    int get_selectionStringFocusPosition() const { return stringFocus_; }
    void set_selectionStringFocusPosition(int value);

    void MoveTextEnd(bool shift) { MoveTo(Length(), shift); }
    void MoveTextStart(bool shift) { MoveTo(0, shift); }
    // To the start or end of the caret's laid-out line; with ctrl, of the text.
    void MoveToEndOfLine(bool shift, bool ctrl);
    void MoveToStartOfLine(bool shift, bool ctrl);

    // 0 is no limit; a negative limit counts as 0. Longer text already there stays: the limit refuses input.
    int get_characterLimit() const { return options_.characterLimit; }
    void set_characterLimit(int value) { options_.characterLimit = value < 0 ? 0 : value; }
    // The most lines a multi-line field's text may take (0: any); a single-line field holds 1.
    int get_lineLimit() const { return get_multiLine() ? options_.lineLimit : 1; }
    void set_lineLimit(int value);
    bool get_readOnly() const { return options_.readOnly; }
    void set_readOnly(bool value) { options_.readOnly = value; }
    // Rich text in the label (handed to it), and whether the user edits the tags as text.
    bool get_richText() const { return options_.richText; }
    void set_richText(bool value);
    bool get_isRichTextEditingAllowed() const { return options_.richTextEditing; }
    void set_isRichTextEditingAllowed(bool value);
    bool get_onFocusSelectAll() const { return options_.onFocusSelectAll; }
    void set_onFocusSelectAll(bool value) { options_.onFocusSelectAll = value; }
    bool get_resetOnDeActivation() const { return options_.resetOnDeActivation; }
    void set_resetOnDeActivation(bool value) { options_.resetOnDeActivation = value; }
    bool get_restoreOriginalTextOnEscape() const { return options_.restoreOnEscape; }
    void set_restoreOriginalTextOnEscape(bool value) { options_.restoreOnEscape = value; }

    // The label's font size; setting it sets the placeholder's too when that is a rich-text label.
    float get_pointSize() const { return options_.pointSize; }
    void set_pointSize(float value) { SetGlobalPointSize(value); }
    void SetGlobalPointSize(float pointSize);
    float get_scrollSensitivity() const { return options_.scrollSensitivity; }
    void set_scrollSensitivity(float value) { options_.scrollSensitivity = value; }

    const std::shared_ptr<RectTransform>& get_textViewport() const { return textViewport_; }
    void set_textViewport(std::shared_ptr<RectTransform> value);
    const std::shared_ptr<QuillText>& get_textComponent() const { return textComponent_; }
    void set_textComponent(std::shared_ptr<QuillText> value);
    const std::shared_ptr<Graphic>& get_placeholder() const { return placeholder_; }
    void set_placeholder(std::shared_ptr<Graphic> value);

    // The caret's and the selection's looks, and the soft keyboard's switches, which a device without
    // a soft keyboard keeps as they are set.
    char16_t get_asteriskChar() const { return options_.asteriskChar; }
    void set_asteriskChar(char16_t value);
    float get_caretBlinkRate() const { return options_.caretBlinkRate; }
    void set_caretBlinkRate(float value) { options_.caretBlinkRate = value; }
    // 1 to 5 pixels.
    int get_caretWidth() const { return options_.caretWidth; }
    void set_caretWidth(int value) { options_.caretWidth = value < 1 ? 1 : value > 5 ? 5 : value; }
    const Color& get_caretColor() const { return options_.caretColor; }
    void set_caretColor(const Color& value) { options_.caretColor = value; }
    bool get_customCaretColor() const { return options_.customCaretColor; }
    void set_customCaretColor(bool value) { options_.customCaretColor = value; }
    const Color& get_selectionColor() const { return options_.selectionColor; }
    void set_selectionColor(const Color& value) { options_.selectionColor = value; }
    bool get_shouldHideMobileInput() const { return options_.hideMobileInput; }
    void set_shouldHideMobileInput(bool value) { options_.hideMobileInput = value; }
    bool get_shouldHideSoftKeyboard() const { return options_.hideSoftKeyboard; }
    void set_shouldHideSoftKeyboard(bool value) { options_.hideSoftKeyboard = value; }

    // The focus arrives at the next LateUpdate on an active, interactable field; the edit starts from the
    // current text (restored on Escape when asked) with all of it selected when asked.
    void ActivateInputField();
    // Ends the edit; with reset on deactivation the caret goes to the start and the label scrolls back,
    // else the selection stays unless cleared.
    void DeactivateInputField(bool clearSelection);
    // Collapses the selection to the caret.
    void ReleaseSelection();

    void ProcessEvent(Event& e);
    void OnUpdateSelected(const BaseEventDataPtr& eventData) override;
    void OnSubmit(const BaseEventDataPtr& eventData) override;
    void OnSelect(const BaseEventDataPtr& eventData) override;
    void OnDeselect(const BaseEventDataPtr& eventData) override;
    // A press on a focused field (or on any, when focus does not select all) puts the caret at the
    // character boundary under the pointer, Shift extending the selection; a drag moves the selection's
    // end with the pointer.
    void OnPointerDown(const PointerEventDataPtr& eventData) override;
    void OnPointerClick(const PointerEventDataPtr& eventData) override;
    void OnControlClick() {}
    void OnBeginDrag(const PointerEventDataPtr& eventData) override;
    void OnDrag(const PointerEventDataPtr& eventData) override;
    void OnEndDrag(const PointerEventDataPtr& eventData) override;
    // The wheel scrolls a multi-line field's text within the viewport, by the sensitivity per step.
    void OnScroll(const PointerEventDataPtr& eventData) override;

    // Shows the text in the label and the placeholder when it is empty, and keeps the caret in view.
    void ForceLabelUpdate() { UpdateLabel(); }
    void Rebuild(CanvasUpdate) {}
    void LayoutComplete() {}
    void GraphicUpdateComplete() {}
    void CalculateLayoutInputHorizontal() {}
    void CalculateLayoutInputVertical() {}
    // The label's preferred size with the room around the viewport, and the caret's width beside it.
    float get_minWidth() const { return 0; }
    float get_preferredWidth() const;
    float get_flexibleWidth() const { return -1; }
    float get_minHeight() const { return 0; }
    float get_preferredHeight() const;
    float get_flexibleHeight() const { return -1; }
    int get_layoutPriority() const { return 1; }

    // How far the label is scrolled from where it stood before the field first moved it.
    Vector2 ScrollOffset() const { return scroller_.Offset(); }

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const ObjectRemap& remap) override;

private:
    struct Options {
        LineType lineType = LineType::SingleLine;
        InputType inputType = InputType::Standard;
        int characterLimit = 0;
        int lineLimit = 0;
        bool readOnly = false;
        bool richText = true;
        bool richTextEditing = false;
        bool onFocusSelectAll = true;
        bool resetOnDeActivation = true;
        bool restoreOnEscape = true;
        float pointSize = 14;
        float scrollSensitivity = 1;
        char16_t asteriskChar = u'*';
        float caretBlinkRate = 0.85f;
        int caretWidth = 1;
        Color caretColor{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
        bool customCaretColor = false;
        Color selectionColor{168 / 255.0f, 206 / 255.0f, 1, 192 / 255.0f};
        bool hideMobileInput = false;
        bool hideSoftKeyboard = false;
    };

    void SetText(const std::string& value);
    int Length() const { return static_cast<int>(text_.size()); }
    // Whether the tags are kept from the user's editing.
    bool TagsProtected() const { return options_.richText && !options_.richTextEditing; }
    // The string positions the caret can take, in order (the text's end last).
    std::vector<int> CaretStops() const;
    int CaretFromString(int position) const;
    int StringFromCaret(int caret) const;
    int ClampString(int position) const;
    void MoveTo(int position, bool shift);
    void Step(int direction, bool shift);
    void MoveLine(int direction, bool shift);
    bool HasSelection() const { return stringAnchor_ != stringFocus_; }
    bool DeleteSelection();
    void DeleteStep(int direction);
    bool FitsLineLimit(const std::u16string& text) const;
    void DeleteBackward() override { DeleteStep(-1); }
    void DeleteForward() override { DeleteStep(1); }
    void InsertTyped(char16_t c) override;
    void SelectAll() override;
    bool MoveKey(KeyCode key, bool shift, bool control) override;
    bool TypesNewLines() const override { return options_.lineType == LineType::MultiLineNewline; }
    bool TypesTabs() const override { return get_multiLine(); }
    void EndEdit() override { DeactivateInputField(false); }
    void UpdateLabel();
    int PositionAt(const PointerEventData& data) const;
    std::shared_ptr<RectTransform> Viewport() const;
    // Moves the label so that the caret is inside the viewport, while focused.
    void ScrollToCaret();

    Options options_;
    std::u16string text_;
    std::u16string originalText_;
    int stringAnchor_ = 0;
    int stringFocus_ = 0;
    std::shared_ptr<RectTransform> textViewport_;
    std::shared_ptr<QuillText> textComponent_;
    std::shared_ptr<Graphic> placeholder_;
    LabelScroller scroller_;
};

} // namespace Engine
