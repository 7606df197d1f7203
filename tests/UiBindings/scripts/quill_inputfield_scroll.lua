-- A text longer than the viewport scrolls so that the caret stays in view. The text area is 280 wide from
-- x 110; the caret is 1 pixel wide.
local field, label = buildField("Long", Quill_InputField, ScribaVell, 20)
local home = label.rectTransform.anchoredPosition
local sentence = "The quick brown fox jumps over the lazy dog"
assert(W(sentence, 20) > 280, "the sentence is longer than the viewport")

QuillRig.Click(250, 120)
QuillRig.Frame()
assert(field.isFocused)
QuillRig.Type(sentence)
QuillRig.Frame()
assert(field.text == sentence and field.caretPosition == #sentence)
-- The caret at the end stands at the viewport's right edge.
local offset = 280 - W(sentence, 20) - 1
local function scrolled(x) return near(label.rectTransform.anchoredPosition.x, home.x + x, 1e-3) and label.rectTransform.anchoredPosition.y == home.y end
assert(scrolled(offset), "scrolled by " .. (label.rectTransform.anchoredPosition.x - home.x) .. ", expected " .. offset)

-- A click now lands on the characters as they are shown, scrolled.
local k = #sentence - 3
local x = 110 + offset + W(string.sub(sentence, 1, k), 20)
QuillRig.Click(x + 1, 140 - H(20) / 2)
assert(field.caretPosition == k, field.caretPosition)
assert(scrolled(offset), "a caret already in view does not scroll")

-- Home goes back to the start, End to the end again.
field:ProcessEvent(Event.KeyboardEvent("home"))
assert(field.caretPosition == 0 and scrolled(0))
field:ProcessEvent(Event.KeyboardEvent("end"))
assert(field.caretPosition == #sentence and scrolled(offset))
-- Deleting the last words pulls the text back right, no further than where it started.
for _ = 1, 9 do field:ProcessEvent(Event.KeyboardEvent("backspace")) end
local shorter = string.sub(sentence, 1, #sentence - 9)
assert(field.text == shorter)
assert(scrolled(math.min(0, 280 - W(shorter, 20) - 1)), label.rectTransform.anchoredPosition.x - home.x)

-- The end of the edit resets the caret and the scroll.
field:DeactivateInputField(false)
assert(not field.isFocused and field.caretPosition == 0 and scrolled(0))

-- A multi-line field scrolls up and down, and the wheel scrolls it by lines.
local notes, noteLabel = buildField("Notes", Quill_InputField, ScribaVell, 20)
notes.textViewport.sizeDelta = Vector2(280, 40)
QuillRig.MultiLine(notes)
assert(notes.multiLine)
local lines = "one\ntwo\nthree\nfour\nfive\nsix"
notes.text = lines
local notesHome = noteLabel.rectTransform.anchoredPosition
local function lifted(y) return near(noteLabel.rectTransform.anchoredPosition.y, notesHome.y + y, 1e-3) end
notes:ActivateInputField()
QuillRig.Frame()
assert(notes.isFocused and notes.caretPosition == #lines)
local hidden = 6 * H(20) - 40
assert(lifted(hidden), "the last line's bottom at the viewport's bottom: " .. (noteLabel.rectTransform.anchoredPosition.y - notesHome.y))
notes:MoveTextStart(false)
assert(lifted(0))
local wheel = PointerEventData.New(EventSystem.current)
wheel.scrollDelta = Vector2(0, -1)
notes.scrollSensitivity = 2
notes:OnScroll(wheel)
assert(lifted(2 * H(20)), "two lines a step")
for _ = 1, 5 do notes:OnScroll(wheel) end
assert(lifted(hidden), "no further than the text's end")
wheel.scrollDelta = Vector2(0, 10)
notes:OnScroll(wheel)
assert(lifted(0), "no further back than the start")
-- Down and up move by lines.
notes:ProcessEvent(Event.KeyboardEvent("down"))
notes:ProcessEvent(Event.KeyboardEvent("down"))
assert(notes.caretPosition == 8, notes.caretPosition)
notes:ProcessEvent(Event.KeyboardEvent("end"))
assert(notes.caretPosition == 13)
notes:ProcessEvent(Event.KeyboardEvent("up"))
assert(notes.caretPosition == 7, "the end of the shorter line above: " .. notes.caretPosition)
