-- A view with a content three times its height, for the frame tests: globals the next chunk reads.
local view = GameObject("view"):AddComponent(RectTransform.__id)
view.sizeDelta = Vector2(100, 100)
scroll = view.gameObject:AddComponent(ScrollRect.__id)
content = GameObject("content"):AddComponent(RectTransform.__id)
content:SetParent(view, false)
content.sizeDelta = Vector2(100, 300)
scroll.content = content
