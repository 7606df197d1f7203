-- Builds UI under "UIRoot" as a game's window would: rectangles given by their bottom left on the screen.
local W, H = Glyphs.Width, Glyphs.LineHeight
local function rect(name, parent, x, y, w, h)
    local rt = GameObject(name):AddComponent(RectTransform.__id)
    rt:SetParent(parent, false)
    rt.sizeDelta = Vector2(w, h)
    rt.position = Vector3(x + w / 2, y + h / 2, 0)
    return rt
end
-- A field at (100, 100), 300 x 40, with a background that takes hits; its text area is inset by 10 on
-- each side and its label fills the text area, so the text starts at x 110 with its first line's top at
-- y 140. `kind` is the field class, `labelKind` its label's.
local function buildField(name, kind, labelKind, size)
    local root = GameObject.Find("UIRoot").transform
    local frame = rect(name, root, 100, 100, 300, 40)
    frame.gameObject:AddComponent(Image.__id)
    local field = frame.gameObject:AddComponent(kind.__id)
    local area = rect(name .. " Text Area", frame, 110, 100, 280, 40)
    area.gameObject:AddComponent(RectMask2D.__id)
    local label = rect(name .. " Text", area, 110, 100, 280, 40).gameObject:AddComponent(labelKind.__id)
    label.fontSize = size
    field.textComponent = label
    if kind == Quill_InputField then field.textViewport = area end
    return field, label
end
