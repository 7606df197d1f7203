-- A fade changes the renderer's own material; the script reads the alpha back through the material. The
-- shared material is taken first: reading the renderer's own one puts a copy in its place.
local go = Host.Painted("faded", Color(1, 0.5, 0.25, 1))
local shared, material
if Renderer then
    local renderer = Host.RendererOf(go)
    shared = renderer.sharedMaterial
    material = renderer.material
else
    shared = Host.SharedMaterialOf(go)
    material = Host.MaterialOf(go)
end
assert(material ~= shared and material.__type == "Material", "the renderer's own copy of its material")
local finished
local agent = Tween.FadeTo(go, 0.5, 1, Delegate.OnTweenCompletedFunc(function(ok) finished = ok end))
Host.Frames(1, 0.25)
assert(near(material.color.a, 0.875), "a quarter of the way: " .. material.color.a)
assert(near(material:GetColor("_Color").a, 0.875))
Host.Frames(3, 0.25)
assert(agent.IsStop and finished == true)
local faded = material:GetColor(Shader.PropertyToID("_Color"))
assert(near(faded.a, 0.5), "faded to 0.5: " .. faded.a)
assert(near(faded.r, 1) and near(faded.g, 0.5) and near(faded.b, 0.25), "only the alpha moves")
assert(near(shared.color.a, 1), "the shared material keeps its alpha")

-- The script changes the alpha itself, and a new fade starts from there.
material.color = Color(1, 0.5, 0.25, 0)
Tween.FadeTo(go, 1, 1, nil)
Host.Frames(2, 0.25)
assert(near(material.color.a, 0.5), "halfway from the script's own alpha: " .. material.color.a)
