-- What the player tests build their screens with, as a game would from its scripts: the start scene's
-- canvas and event system, and rectangles placed by their bottom left corner in their parent.
UI = {}

-- "UIRoot", a screen overlay canvas with its scaler and a raycaster, and an event system; both added by
-- the classes scripts have. The canvas's raycaster is added as a "BaseRaycaster"; being a graphic
-- raycaster, which has no script class, it cannot be handed back to the script.
function UI.root()
    local root = GameObject("UIRoot")
    root:AddComponent(RectTransform.__id)
    root:AddComponent(Canvas.__id)
    root:AddComponent(CanvasScaler.__id)
    local ok, err = pcall(root.AddComponent, root, BaseRaycaster.__id)
    assert(not ok and string.find(tostring(err), "Unkown type. type=GraphicRaycaster", 1, true), tostring(err))
    GameObject("EventSystem"):AddComponent(EventSystem.__id)
    return root
end

-- A rectangle named `name` under `parent` (a scene object), its bottom left at (x, y) of the parent's
-- rectangle, w by h, with the components of the class ids that follow; returns the object and the
-- components in order.
function UI.rect(name, parent, x, y, w, h, ...)
    local go = GameObject(name)
    local rt = go:AddComponent(RectTransform.__id)
    rt:SetParent(parent.transform, false)
    rt.anchorMin = Vector2(0, 0)
    rt.anchorMax = Vector2(0, 0)
    rt.pivot = Vector2(0, 0)
    rt.sizeDelta = Vector2(w, h)
    rt.anchoredPosition = Vector2(x, y)
    local parts = {}
    for i, id in ipairs({...}) do parts[i] = go:AddComponent(id) end
    return go, table.unpack(parts)
end

-- A button with its image, and a counter of its clicks in UI.clicks[name].
UI.clicks = {}
function UI.button(name, parent, x, y, w, h)
    local go, image, button = UI.rect(name, parent, x, y, w, h, Image.__id, Button.__id)
    button.targetGraphic = image
    UI.clicks[name] = 0
    button.onClick:AddListener(Delegate.OrrinAction(function() UI.clicks[name] = UI.clicks[name] + 1 end))
    return go, button, image
end

function UI.near(a, b, eps) return math.abs(a - b) <= (eps or 1e-4) end
