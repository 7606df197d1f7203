assert(RenderTexture.active == nil, "the screen")
local rt = RenderTexture.New(32, 16, 0)
RenderTexture.active = rt
assert(RenderTexture.active == rt and rt:IsCreated(), "made active, it is created")
RenderTexture.active = nil
assert(RenderTexture.active == nil)
fails("Bad type of argument 1", function() RenderTexture.active = Texture2D.New(2, 2) end)
fails("Argument missmatch, expect 1, got 2", function() return RenderTexture.SupportsStencil(rt, rt) end)

-- ReadPixels copies from the active render texture (the screen without one); nothing is drawn, so it
-- reads transparent black.
local t = Texture2D.New(8, 8)
for x = 0, 7 do for y = 0, 7 do t:SetPixel(x, y, Color(1, 1, 1, 1)) end end
RenderTexture.active = rt
t:ReadPixels(Rect(0, 0, 4, 2), 1, 1)
assert(t:GetPixel(1, 1).a == 0 and t:GetPixel(4, 2).a == 0 and t:GetPixel(5, 1).a == 1 and t:GetPixel(1, 3).a == 1)
t:ReadPixels(Rect(28, 12, 4, 4), 4, 4, false)
assert(t:GetPixel(7, 7).a == 0)
fails("outside the 32x16 render texture", function() t:ReadPixels(Rect(30, 0, 4, 4), 0, 0) end)
fails("outside the 8x8 level", function() t:ReadPixels(Rect(0, 0, 4, 4), 6, 0) end)
fails("Argument missmatch.", function() t:ReadPixels(Rect(0, 0, 1, 1), 0) end)
fails("Argument missmatch.", function() t:ReadPixels(Vector4(0, 0, 1, 1), 0, 0) end)
fails("Argument missmatch.", function() t:ReadPixels(Rect(0, 0, 1, 1), 0, 0, 1) end)
RenderTexture.active = nil
t:ReadPixels(Rect(0, 0, 1, 1), 7, 0)
assert(t:GetPixel(7, 0).a == 0, "from the screen")

-- Temporaries: borrowed created, given back to the pool, handed out again.
local a = RenderTexture.GetTemporary(64, 32)
assert(a.__type == "RenderTexture" and a.width == 64 and a.depth == 0 and a:IsCreated())
local b = RenderTexture.GetTemporary(64, 32, 24)
assert(b ~= a and b.depth == 24)
fails("Argument missmatch.", function() return RenderTexture.GetTemporary(64) end)
fails("Argument missmatch.", function() return RenderTexture.GetTemporary(64, 32, 0, 1) end)
fails("Argument missmatch.", function() return RenderTexture.GetTemporary(64, 32.5) end)
RenderTexture.ReleaseTemporary(a)
assert(RenderTexture.GetTemporary(64, 32) == a, "the one given back, as the same userdata")
assert(RenderTexture.GetTemporary(64, 32) ~= a, "a borrowed one is not handed out twice")
RenderTexture.ReleaseTemporary(a)
fails("was given back to the temporaries already", function() RenderTexture.ReleaseTemporary(a) end)
fails("is not a temporary one", function() RenderTexture.ReleaseTemporary(rt) end)
RenderTexture.ReleaseTemporary(nil)
fails("Argument missmatch, expect 1, got 0", function() RenderTexture.ReleaseTemporary() end)
RenderTexture.ReleaseTemporary(b)
