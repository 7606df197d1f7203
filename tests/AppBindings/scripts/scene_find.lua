-- What a template keeps under keys, and the components of the scene objects among them.
local hero = GameObject("hero")
local actor = hero:AddComponent(ActorBehaviour.__id)
local head = GameObject("Head")
local gone = GameObject("Gone")
local bare = GameObject("Bare")
SceneRig.Keep(actor, "head", head)
SceneRig.Keep(actor, "headTransform", head.transform)
SceneRig.Keep(actor, "gone", gone)
SceneRig.Keep(actor, "bare", bare)
SceneRig.Keep(actor, "empty", nil)
SceneRig.KeepUnbound(actor, "keepsake")
SceneRig.AddUnboundScript(bare)
UObject.DestroyImmediate(gone)

assert(rawequal(actor:Find("head"), head), "Find gives the kept object itself")
assert(actor:Find("headTransform").__type == "Transform", "pushed under its own class")
assert(actor:Find("missing") == nil, "a key the template does not keep")
assert(actor:Find("empty") == nil, "a key kept without an object")
fails("Unkown type. type=Keepsake", actor.Find, actor, "keepsake")

assert(rawequal(actor:FindComponent("head", Transform.__id), head.transform))
assert(actor:FindComponent("head", Component.__id).__type == "Transform", "found by a base class, pushed as its own")
local cases = {
    {"head", CollisionTrigger.__id, "a scene object without such a component"},
    {"missing", Transform.__id, "a key the template does not keep"},
    {"empty", Transform.__id, "a key kept without an object"},
    {"gone", Transform.__id, "a destroyed scene object"},
}
for _, c in ipairs(cases) do
    assert(actor:FindComponent(c[1], c[2]) == nil, c[3])
end
fails("Unable to cast object of type 'Transform' to type 'GameObject'.", actor.FindComponent, actor, "headTransform", Transform.__id)
fails("InvalidCast", actor.FindComponent, actor, "keepsake", Transform.__id)
fails("Unkown type. type=StrayScript", actor.FindComponent, actor, "bare", MonoBehaviour.__id)

fails("Argument missmatch, expect 3, got 2", actor.FindComponent, actor, "head")
fails("Bad type of argument 3", actor.FindComponent, actor, "head", nil)
fails("Bad type of argument 3", actor.FindComponent, actor, "head", 123456)
fails("Argument missmatch, expect 2, got 1", actor.Find, actor)

-- A component made by New keeps nothing.
local loose = PrefabBehaviour.New()
assert(loose:Find("head") == nil and loose:FindComponent("head", Transform.__id) == nil)
