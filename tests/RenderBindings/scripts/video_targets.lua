-- Where a player draws: read by the typed object reads, given back under their exact classes.
local vp = VideoPlayer.New()
local camera = GameObject("screen"):AddComponent(Camera.__id)
vp.targetCamera = camera
assert(vp.targetCamera == camera and vp.targetCamera.__type == "Camera")
vp.targetCamera = nil
assert(vp.targetCamera == nil)
fails("Bad type of argument 2", function() vp.targetCamera = GameObject("not a camera") end)

local sprite = SpriteRenderer.New()
vp.targetMaterialRenderer = sprite
assert(vp.targetMaterialRenderer == sprite and vp.targetMaterialRenderer.__type == "SpriteRenderer")
vp.targetMaterialRenderer = TrailRenderer.New()
assert(vp.targetMaterialRenderer.__type == "TrailRenderer")
vp.targetMaterialRenderer = nil
assert(vp.targetMaterialRenderer == nil)
fails("Bad type of argument 2", function() vp.targetMaterialRenderer = camera end)

local target = RenderTexture.New(64, 32, 16)
vp.targetTexture = target
assert(vp.targetTexture == target and vp.targetTexture.__type == "RenderTexture")
assert(vp.texture == target and vp.texture.__type == "RenderTexture", "the texture under its exact class")
fails("Bad type of argument 2", function() vp.targetTexture = camera end)
vp.targetTexture = nil
assert(vp.texture == nil)
