-- Scene objects created, found, cloned, parented, moved and destroyed from a script, with the engine's
-- answers checked.
local root = GameObject.New("root")
local child = GameObject("child")
assert(root.activeSelf and root.activeInHierarchy)
child.transform:SetParent(root.transform)
assert(child.transform.parent == root.transform and root.transform.parent == nil)
assert(GameObject.Find("root/child") == child, "found by path")
assert(root.transform:Find("child").gameObject == child)
assert(root.transform:Find("nobody") == nil)
assert(root.transform.childCount == 1 and root.transform:GetChild(0) == child.transform)
assert(child.transform:IsChildOf(root.transform) and not root.transform:IsChildOf(child.transform))
fails("Transform child out of bounds", function() return root.transform:GetChild(1) end)

-- Tags, layers and the active flag.
root.tag = "Player"
assert(GameObject.FindWithTag("Player") == root and GameObject.FindGameObjectWithTag("Player") == root)
local tagged = GameObject.FindGameObjectsWithTag("Player")
assert(tagged.Length == 1 and tagged[0] == root and root:CompareTag("Player") and child.transform.tag == "Untagged")
root.layer = 5
assert(root.layer == 5)
fails("ArgumentException", function() root.layer = 40 end)
child:SetActive(false)
assert(GameObject.Find("root/child") == nil, "inactive objects are not found")
child:SetActive(true)

-- Components by class id and by name; results arrive under their run-time class.
assert(root:GetComponent(Transform.__id) == root.transform)
assert(root:GetComponent("Transform") == root.transform)
fails("Argument missmatch.", function() return root:GetComponent(true) end)
fails("(System.Type)", function() return root:AddComponent(100000) end)
local found, none = root:TryGetComponent(MonoBehaviour.__id)
assert(found == false and none == nil, "two results when nothing is found")
local mb = child:AddComponent(Probe.__id)
assert(getmetatable(mb).__name == "Probe" and mb.gameObject == child and mb.enabled and mb.isActiveAndEnabled)
root:BroadcastMessage("Ping", 5)
mb:SendMessageUpwards("Ping")
root:SendMessage("Ping")
local ok, again = child:TryGetComponent(Behaviour.__id)
assert(ok == true and again == mb)
assert(root:GetComponentInChildren(MonoBehaviour.__id) == mb)
assert(mb:GetComponentInParent(Transform.__id) == child.transform)
assert(root:GetComponentsInChildren(Transform.__id).Length == 2)
local list = List.New(Component.__id)
assert(select("#", root:GetComponents(Transform.__id, list)) == 0, "the list form pushes nothing")
assert(list.Count == 1 and list[0] == root.transform)
fails("Argument missmatch.", function() return root:GetComponents(Transform.__id, list, true) end)
fails("InvalidCast", function() root:GetComponents(Transform.__id, List.New(Transform.__id)) end)
fails("NullReferenceException", function() return GameObject.New("made", nil) end)
fails("Argument missmatch.", function() return GameObject.New(5) end)

-- A layout rectangle comes back as one wherever a transform is pushed.
local panel = GameObject("panel")
local rt = panel:AddComponent(RectTransform.__id)
assert(getmetatable(rt).__name == "RectTransform" and getmetatable(panel.transform).__name == "RectTransform")
rt:SetParent(root.transform)
assert(getmetatable(root.transform:GetChild(1)).__name == "RectTransform")
rt.position = Vector3(4, 0, 0)
assert(nearV3(rt.position, 4, 0, 0), "transform members serve layout rectangles")

-- Moving and the world pose.
root.transform.position = Vector3(1, 2, 3)
assert(nearV3(child.transform.position, 1, 2, 3), "the child moves with its parent")
child.transform:Translate(1, 0, 0)
assert(nearV3(child.transform.localPosition, 1, 0, 0))
local p, r = child.transform:GetPositionAndRotation()
assert(nearV3(p, 2, 2, 3) and r ~= nil)
fails("Argument missmatch, expect 1, got 2", function() return child.transform:GetPositionAndRotation(1) end)

-- Clones are independent, named after the original.
local clone = UObject.Instantiate(root)
assert(clone.name == "root(Clone)" and clone ~= root and clone:Equals(clone) and not clone:Equals(root))
assert(clone.transform.childCount == 2 and clone.transform:GetChild(0) ~= child.transform)
clone.transform.position = Vector3(9, 9, 9)
assert(nearV3(root.transform.position, 1, 2, 3))
local placed = UObject.Instantiate(child, Vector3(0, 5, 0), Quaternion(0, 0, 0, 1))
assert(nearV3(placed.transform.position, 0, 5, 0))
local under = UObject.Instantiate(child, nil, true)
assert(under.transform.parent == nil, "a nil parent takes the parent form")
fails("Argument missmatch.", function() return UObject.Instantiate(child, Vector3(1, 1, 1)) end)
assert(UObject.FindObjectsOfType(MonoBehaviour.__id).Length == 4, "the original's and three clones'")

-- Destroying: at once, or at the end of the frame.
UObject.DestroyImmediate(clone)
-- Lua compares userdata with nil itself, so the engine's equality is asked directly.
local eq = getmetatable(clone).__eq
assert(eq(clone, nil) == true and eq(root, nil) == false and eq(nil, nil) == true, "a destroyed object equals nil")
assert(clone:Equals(nil))
fails("destroyed", function() return clone.name end)
UObject.Destroy(placed, 2)
assert(placed ~= nil, "a delayed destroy waits")
fails("Argument missmatch, expect 0, got 1", function() return UObject.New(1) end)
