/*
 * Runs the editing state of a text field: gaining focus, turning input into edits and ending the
 * edit. RequestFocus only notes a wish, which a later TakePendingFocus turns into focus. Frame
 * text and key events are separate ways in that meet in TypeCharacter, and the EditState they
 * return tells Finish whether to call EndEdit.
 */
#include "Engine/UI/TextEditSession.h"

#include "Engine/UI/BaseEventData.h"
#include "Engine/Services/Event.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Services/Input.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Selectable.h"
#include "Runtime/Exception.h"
#include "Runtime/TextEncoding.h"

namespace Engine {

namespace {

bool IsSurrogate(char16_t c) {
    // Covers both halves of a pair: U+1F600 is 0xD83D followed by 0xDE00, and each lies in this
    // range.
    return c >= 0xD800 && c <= 0xDFFF;
}

} // namespace

void TextEditSession::RequestFocus(const Selectable& field) {
    if (!field.IsActive() || !field.IsInteractable())
        return;
    activateNextUpdate_ = true;
}

bool TextEditSession::TakePendingFocus(Selectable& field) {
    if (!activateNextUpdate_)
        return false;
    // Cleared before the checks, so a request that cannot be met is dropped instead of tried again
    // later. The field is checked anew because it may have been disabled since the request.
    activateNextUpdate_ = false;
    if (focused_ || !field.IsActive() || !field.IsInteractable())
        return false;
    if (auto system = EventSystem::get_current()) {
        auto self = field.get_gameObject();
        // Skipped during a selection change, so that no second change starts inside the first.
        if (system->get_currentSelectedGameObject() != self && !system->get_alreadySelecting())
            system->SetSelectedGameObject(self);
    }
    focused_ = true;
    // An Escape from an earlier edit must not mark this one as canceled.
    wasCanceled_ = false;
    return true;
}

void TextEditSession::TypeFrameText() {
    if (!focused_)
        return;
    const std::string& typed = Input::get_inputString();
    if (!typed.empty())
        Finish(TypeText(Runtime::TextEncoding::Utf8ToUtf16(typed)));
}

void TextEditSession::ProcessKeyEvent(Event& e) {
    if (!focused_ || e.get_type() != EventType::KeyDown)
        return;
    // The event is read before Use marks it, and it is used even if the key had no effect on the
    // text.
    EditState state = KeyPressed(e);
    e.Use();
    Finish(state);
}

void TextEditSession::TakeQueuedKeys(const BaseEventDataPtr& eventData) {
    auto& data = Runtime::CheckNotNull(eventData);
    if (!focused_)
        return;
    Event e;
    // Focus is tested before each pop, so once it is lost the remaining events stay in the queue.
    while (focused_ && Event::PopEvent(&e)) {
        if (e.get_type() == EventType::KeyDown)
            Finish(KeyPressed(e));
    }
    // Marked used even when the queue was empty, since a focused field claims the keyboard for the
    // whole frame.
    data.Use();
}

void TextEditSession::BeginDrag(const PointerEventData& data, bool interactable) {
    // Assigned either way, so a drag that does not qualify also clears an earlier one.
    dragging_ = focused_ && data.button == PointerEventData::InputButton::Left && interactable;
}

void TextEditSession::EndDrag(const PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left)
        dragging_ = false;
}

void TextEditSession::SelectOnPress(Selectable& field, const PointerEventDataPtr& eventData) {
    const auto& data = Runtime::CheckNotNull(eventData);
    // The system that sent the event is preferred; the current one is used only if the event has
    // none.
    if (auto system = data.get_eventSystem() ? data.get_eventSystem() : EventSystem::get_current())
        if (!system->get_alreadySelecting())
            system->SetSelectedGameObject(field.get_gameObject(), eventData);
}

bool TextEditSession::ShiftHeld() {
    return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
}

std::u16string TextEditSession::IncomingText(const std::string& value, bool singleLine) {
    std::u16string text = Runtime::TextEncoding::Utf8ToUtf16(value);
    // These characters are removed, not replaced by spaces: "a\tb\n" becomes "ab".
    if (singleLine)
        std::erase_if(text, [](char16_t c) { return c == u'\n' || c == u'\r' || c == u'\t'; });
    return text;
}

std::string TextEditSession::LabelText(const std::u16string& text, bool password, char16_t asterisk) {
    // One mask character per UTF-16 unit keeps label positions equal to text positions; a
    // character stored as a pair shows two.
    return Runtime::TextEncoding::Utf16ToUtf8(password ? std::u16string(text.size(), asterisk) : text);
}

// Input's text of a frame: "\b" deletes backwards and a new line is Enter; other control characters and
// characters outside the basic plane (which no single character can stand for) are dropped.
TextEditSession::EditState TextEditSession::TypeText(const std::u16string& typed) {
    for (char16_t c : typed) {
        if (c == u'\b') {
            DeleteBackward();
            continue;
        }
        // The rest of the frame's text is dropped once a character ends the edit: without new
        // lines allowed, "ab\ncd" types "ab" and finishes.
        if (TypeCharacter(c) == EditState::Finish)
            return EditState::Finish;
    }
    return EditState::Continue;
}

TextEditSession::EditState TextEditSession::TypeCharacter(char16_t c) {
    // Has to come before the control character check below, which would otherwise swallow Enter.
    if (c == u'\r' || c == u'\n') {
        if (!TypesNewLines())
            return EditState::Finish;
        InsertTyped(u'\n');
        return EditState::Continue;
    }
    if (c == u'\t' && !TypesTabs())
        return EditState::Continue;
    // A tab gets this far only if the field types tabs, hence its exemption.
    if ((c < 0x20 && c != u'\t') || c == 0x7F || IsSurrogate(c))
        return EditState::Continue;
    InsertTyped(c);
    return EditState::Continue;
}

TextEditSession::EditState TextEditSession::KeyPressed(Event& e) {
    const bool control = e.get_control() || e.get_command();
    switch (e.get_keyCode()) {
    case KeyCode::Backspace:
        DeleteBackward();
        return EditState::Continue;
    case KeyCode::Delete:
        DeleteForward();
        return EditState::Continue;
    case KeyCode::Escape:
        // Set before the Finish state is returned, so it is already in place when EndEdit runs.
        wasCanceled_ = true;
        return EditState::Finish;
    case KeyCode::A:
        if (control) {
            SelectAll();
            return EditState::Continue;
        }
        // A plain A leaves the switch and is typed as a character below.
        break;
    default:
        if (MoveKey(e.get_keyCode(), e.get_shift(), control))
            return EditState::Continue;
        break;
    }
    // Enter may show up as a key code or as a character; either way it becomes one '\n', so
    // TypeCharacter alone decides between a new line and the end of the edit.
    if (e.get_keyCode() == KeyCode::Return || e.get_character() == u'\n' || e.get_character() == u'\r')
        return TypeCharacter(u'\n');
    char16_t c = e.get_character();
    // Keys without a character, and unhandled shortcuts with control or command, type nothing and
    // keep the edit open.
    if (c == 0 || control)
        return EditState::Continue;
    return TypeCharacter(c);
}

void TextEditSession::Finish(EditState state) {
    if (state == EditState::Finish)
        EndEdit();
}

} // namespace Engine
