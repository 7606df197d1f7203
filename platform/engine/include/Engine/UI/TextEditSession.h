#pragma once

#include "Engine/Services/KeyCode.h"
#include "Engine/UI/EventSystemHandlers.h"

#include <string>

namespace Engine {

class Event;
class Selectable;

// What the text entry controls share of an edit: the focus and its pending arrival, the characters typed
// during a frame, and the key events of the frame with their editing keys (deleting, Escape, select all,
// Enter, the typed character). A field says how it deletes, inserts, selects and moves its caret, and what
// ends its edit; its text and positions stay its own.
class TextEditSession {
public:
    TextEditSession() = default;
    // A copied field starts a session of its own: no focus and no edit pending.
    TextEditSession(const TextEditSession&) = delete;
    TextEditSession& operator=(const TextEditSession&) = delete;
    virtual ~TextEditSession() = default;

protected:
    enum class EditState { Continue, Finish };

    // The field's side of the edit.
    virtual void DeleteBackward() = 0;
    virtual void DeleteForward() = 0;
    // A typed character, after the control characters are sorted out.
    virtual void InsertTyped(char16_t c) = 0;
    virtual void SelectAll() = 0;
    // A caret movement key; false when the key is not one of the field's.
    virtual bool MoveKey(KeyCode key, bool shift, bool control) = 0;
    // Whether Enter goes in as a new line rather than ending the edit, and whether a tab goes in.
    virtual bool TypesNewLines() const = 0;
    virtual bool TypesTabs() const = 0;
    // The end of an edit by the user (Enter or Escape).
    virtual void EndEdit() = 0;

    // The focus comes at the next LateUpdate, for an active, interactable field.
    void RequestFocus(const Selectable& field);
    // The pending focus arriving: true when the edit starts now, the field selected in the event system.
    bool TakePendingFocus(Selectable& field);
    // Input's text of this frame, while focused.
    void TypeFrameText();
    // One key event, while focused: handled and marked used.
    void ProcessKeyEvent(Event& e);
    // The queued key events of the frame, while focused; the event data is marked used.
    void TakeQueuedKeys(const BaseEventDataPtr& eventData);
    // A drag that starts on a focused field with the left button moves the selection.
    void BeginDrag(const PointerEventData& data, bool interactable);
    void EndDrag(const PointerEventData& data);
    // A press selects the field in the event system, unless a selection is under way.
    static void SelectOnPress(Selectable& field, const PointerEventDataPtr& eventData);
    // Whether a Shift key is down, for a press that extends the selection.
    static bool ShiftHeld();
    // A text set from outside the edit, as the field holds it: a single-line field drops new lines and tabs.
    static std::u16string IncomingText(const std::string& value, bool singleLine);
    // What the label shows of the text: as it is, or one asterisk a character for a password.
    static std::string LabelText(const std::u16string& text, bool password, char16_t asterisk);

    bool focused_ = false;
    bool activateNextUpdate_ = false;
    bool wasCanceled_ = false;
    bool dragging_ = false;

private:
    EditState TypeText(const std::u16string& typed);
    EditState TypeCharacter(char16_t c);
    EditState KeyPressed(Event& e);
    void Finish(EditState state);
};

} // namespace Engine
