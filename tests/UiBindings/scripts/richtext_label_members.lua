-- The label's variables, materials and linked label.
local label = GameObject("label"):AddComponent(ScribaVell.__id)
local bools = [[isRightToLeftText enableVertexGradient tintAllSprites overrideColorTags enableAutoSizing
    enableWordWrapping enableKerning extraPadding richText parseCtrlCharacters isOverlay isOrthographic enableCulling
    ignoreVisibility isTextObjectScaleStatic vertexBufferAutoSizeReduction useMaxVisibleDescender
    havePropertiesChanged isUsingLegacyAnimationComponent autoSizeTextContainer isVolumetricText]]
for name in string.gmatch(bools, "%S+") do
    local was = label[name]
    assert(type(was) == "boolean", name)
    label[name] = not was
    assert(label[name] == not was, name)
end
local floats = [[alpha outlineWidth fontSize fontSizeMin fontSizeMax characterSpacing wordSpacing lineSpacing
    lineSpacingAdjustment paragraphSpacing characterWidthAdjustment wordWrappingRatios mappingUvLineOffset]]
for name in string.gmatch(floats, "%S+") do
    label[name] = 0.75
    assert(label[name] == 0.75, name)
end
for name in string.gmatch("firstVisibleCharacter maxVisibleCharacters maxVisibleWords maxVisibleLines pageToDisplay", "%S+") do
    label[name] = 7
    assert(label[name] == 7, name)
end
label.faceColor = Color32(1, 2, 3, 4)
assert(label.faceColor == Color32(1, 2, 3, 4))
label.outlineColor = Color32(5, 6, 7, 8)
assert(label.outlineColor == Color32(5, 6, 7, 8))
label.margin = Vector4(1, 2, 3, 4)
assert(label.margin == Vector4(1, 2, 3, 4))

assert(getmetatable(label.rectTransform).__name == "RectTransform" and label.transform == label.rectTransform)

-- Materials.
assert(label.fontSharedMaterial == nil and label.fontSharedMaterials.Length == 0)
local a, b = Material(nil), Material(nil)
label.fontSharedMaterial = a
assert(label.fontSharedMaterial == a and label.fontMaterial == a, "the own material follows the shared one")
local two = Array.New(Material.__id, 2)
two[0], two[1] = b, a
label.fontSharedMaterials = two
local got = label.fontSharedMaterials
assert(getmetatable(got).__name == "Array" and got.Length == 2 and got[0] == b and got[1] == a)
label.fontMaterial = a
assert(label.fontMaterial == a and label.fontMaterials.Length == 1 and label.fontSharedMaterial == b)
label.fontMaterials = two
assert(label.fontMaterials[0] == b)
fails("Specified cast is not valid.", function() label.fontMaterials = Array.New(3, 1) end)
fails("Object reference not set", function() label.fontSharedMaterials = nil end)
assert(label.fontSharedMaterials.Length == 2, "a refused write keeps the materials")

-- The linked label.
assert(label.linkedTextComponent == nil)
local next = GameObject("next"):AddComponent(ScribaVell.__id)
label.linkedTextComponent = next
assert(label.linkedTextComponent == next and getmetatable(label.linkedTextComponent).__name == "ScribaVell")
label.linkedTextComponent = nil
assert(label.linkedTextComponent == nil)
fails("Bad type of argument", function() label.linkedTextComponent = Material(nil) end)
assert(Quill_Text.__id ~= nil and Quill_Text.New == nil)

-- Every entry, last: reading the materials makes the label's own, which the checks above must not see.
checkSurface("ScribaVell", label, "ScribaVell")
