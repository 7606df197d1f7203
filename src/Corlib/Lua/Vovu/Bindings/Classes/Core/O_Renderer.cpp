/*
 * Binds the engine's base renderer under the component class and carries material and probe
 * collections between script and engine form. Plain settings go straight to engine getters and
 * setters. Collections coming in are read by MaterialsOf from a script list or array into a native
 * vector, which is then set on the renderer. Collections going out are written by the engine into
 * a native vector, and Fill puts them into the list the script passed. The helpers keep no state
 * between calls.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Renderer.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Component.h"

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ReflectionProbe.h"
#include "Engine/Rendering/ReflectionProbeBlendInfo.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Array.h"
#include "Runtime/List.h"
#include "Runtime/Value.h"

#include <memory>
#include <vector>

namespace Core {

namespace {

using Engine::Material;
using MaterialPtr = std::shared_ptr<Material>;
using CC = CoreContainers;

// The script's own list receives what the engine gives, in place of what it held.
void Fill(Runtime::List& list, const std::vector<MaterialPtr>& materials) {
    // Clearing comes first, so a list of 5 that receives 2 materials ends with 2, and an empty
    // result leaves it empty. The source is a separate native vector, so the clearing can't
    // disturb what is about to be added.
    list.Clear();
    for (const MaterialPtr& material : materials)
        list.Add(Runtime::Value(material));
}
// Separate overload because the elements differ: a material is a shared pointer put into a Value
// directly, while a probe's blend info is a plain object that goes through Value::From.
void Fill(Runtime::List& list, const std::vector<Engine::ReflectionProbeBlendInfo>& probes) {
    list.Clear();
    for (const Engine::ReflectionProbeBlendInfo& probe : probes)
        list.Add(Runtime::Value::From(probe));
}

// Shared by the list and array overloads below. Order and duplicates are kept, so items A, B, A
// give three entries and each material stays in its slot.
std::vector<MaterialPtr> MaterialsOf(const std::vector<Runtime::Value>& items) {
    std::vector<MaterialPtr> materials;
    // The final size is known, so one allocation is enough.
    materials.reserve(items.size());
    for (const Runtime::Value& item : items)
        materials.push_back(item.As<MaterialPtr>());
    return materials;
}
// ListOf is given the expected element type and yields the list behind the pointer; its items then
// go through the common conversion. The array overload does the same through ArrayOf.
std::vector<MaterialPtr> MaterialsOf(const Runtime::ListPtr& list) {
    return MaterialsOf(CC::ListOf(list, Runtime::TypeOf<Material>()).Items());
}
std::vector<MaterialPtr> MaterialsOf(const Runtime::ArrayPtr& array) {
    return MaterialsOf(CC::ArrayOf(array, Runtime::TypeOf<Material>()).Items());
}

} // namespace

int32_t O_Renderer::ID = -1;

void O_Renderer::Bind() {
    using namespace Binder;
    using Engine::Renderer;

    // Four properties have no setter: isVisible, isPartOfStaticBatch, worldToLocalMatrix and
    // localToWorldMatrix. The materials and sharedMaterials properties exchange arrays, whereas
    // the methods further down work with lists; both routes end in the same engine setters.
    ObjectClass<Renderer>(NAME, O_Component::NAME, ID)
        .Factory([] { return std::make_shared<Renderer>(); })
        .Property("bounds", Fn<&Renderer::get_bounds>{}, Fn<&Renderer::set_bounds>{})
        .Property("localBounds", Fn<&Renderer::get_localBounds>{}, Fn<&Renderer::set_localBounds>{})
        .Property("enabled", Fn<&Renderer::get_enabled>{}, Fn<&Renderer::set_enabled>{})
        .Property("isVisible", Fn<&Renderer::get_isVisible>{})
        .Property("shadowCastingMode", Fn<&Renderer::get_shadowCastingMode>{},
                  Fn<&Renderer::set_shadowCastingMode>{})
        .Property("receiveShadows", Fn<&Renderer::get_receiveShadows>{}, Fn<&Renderer::set_receiveShadows>{})
        .Property("forceRenderingOff", Fn<&Renderer::get_forceRenderingOff>{},
                  Fn<&Renderer::set_forceRenderingOff>{})
        .Property("staticShadowCaster", Fn<&Renderer::get_staticShadowCaster>{},
                  Fn<&Renderer::set_staticShadowCaster>{})
        .Property("renderingLayerMask", Fn<&Renderer::get_renderingLayerMask>{},
                  Fn<&Renderer::set_renderingLayerMask>{})
        .Property("rendererPriority", Fn<&Renderer::get_rendererPriority>{},
                  Fn<&Renderer::set_rendererPriority>{})
        .Property("sortingLayerName", Fn<&Renderer::get_sortingLayerName>{},
                  Fn<&Renderer::set_sortingLayerName>{})
        .Property("sortingLayerID", Fn<&Renderer::get_sortingLayerID>{}, Fn<&Renderer::set_sortingLayerID>{})
        .Property("sortingOrder", Fn<&Renderer::get_sortingOrder>{}, Fn<&Renderer::set_sortingOrder>{})
        .Property("allowOcclusionWhenDynamic", Fn<&Renderer::get_allowOcclusionWhenDynamic>{},
                  Fn<&Renderer::set_allowOcclusionWhenDynamic>{})
        .Property("isPartOfStaticBatch", Fn<&Renderer::get_isPartOfStaticBatch>{})
        .Property("worldToLocalMatrix", Fn<&Renderer::get_worldToLocalMatrix>{})
        .Property("localToWorldMatrix", Fn<&Renderer::get_localToWorldMatrix>{})
        .Property("lightProbeProxyVolumeOverride", Fn<&Renderer::get_lightProbeProxyVolumeOverride>{},
                  Fn<&Renderer::set_lightProbeProxyVolumeOverride>{})
        .Property("probeAnchor", Fn<&Renderer::get_probeAnchor>{}, Fn<&Renderer::set_probeAnchor>{})
        .Property("lightmapIndex", Fn<&Renderer::get_lightmapIndex>{}, Fn<&Renderer::set_lightmapIndex>{})
        .Property("realtimeLightmapIndex", Fn<&Renderer::get_realtimeLightmapIndex>{},
                  Fn<&Renderer::set_realtimeLightmapIndex>{})
        .Property("lightmapScaleOffset", Fn<&Renderer::get_lightmapScaleOffset>{},
                  Fn<&Renderer::set_lightmapScaleOffset>{})
        .Property("realtimeLightmapScaleOffset", Fn<&Renderer::get_realtimeLightmapScaleOffset>{},
                  Fn<&Renderer::set_realtimeLightmapScaleOffset>{})
        // No array is no materials to set: the null reference is raised before the renderer changes.
        .Property(
            "materials", [](Renderer& self) { return CC::Objects(self.get_materials()); },
            [](Renderer& self, Runtime::ArrayPtr value) { self.set_materials(MaterialsOf(value)); })
        .Property("material", Fn<&Renderer::get_material>{}, Fn<&Renderer::set_material>{})
        .Property("sharedMaterial", Fn<&Renderer::get_sharedMaterial>{}, Fn<&Renderer::set_sharedMaterial>{})
        .Property(
            "sharedMaterials", [](Renderer& self) { return CC::Objects(self.get_sharedMaterials()); },
            [](Renderer& self, Runtime::ArrayPtr value) { self.set_sharedMaterials(MaterialsOf(value)); })
        .Method("ResetBounds", Fn<&Renderer::ResetBounds>{})
        .Method("ResetLocalBounds", Fn<&Renderer::ResetLocalBounds>{})
        .Method("HasPropertyBlock", Fn<&Renderer::HasPropertyBlock>{})
        .Method("GetMaterials",
                [](Renderer& self, Runtime::ListPtr m) {
                    // The script's list is resolved before the engine is asked, so if this step
                    // throws, no materials have been fetched and the list has not been cleared.
                    Runtime::List& list = CC::ListOf(m, Runtime::TypeOf<Material>());
                    // The engine call fills a native vector and knows nothing of script lists,
                    // hence the detour through a local one.
                    std::vector<MaterialPtr> materials;
                    self.GetMaterials(materials);
                    Fill(list, materials);
                })
        .Method("SetSharedMaterials",
                [](Renderer& self, Runtime::ListPtr materials) {
                    // The whole vector is built before the setter runs, because it is its
                    // argument. If converting an item throws, the renderer keeps the materials it
                    // had.
                    self.set_sharedMaterials(MaterialsOf(materials));
                })
        .Method(
            "SetMaterials",
            [](Renderer& self, Runtime::ListPtr materials) { self.set_materials(MaterialsOf(materials)); })
        .Method("GetSharedMaterials",
                [](Renderer& self, Runtime::ListPtr m) {
                    // Same steps as GetMaterials, with the engine's shared materials as the
                    // source.
                    Runtime::List& list = CC::ListOf(m, Runtime::TypeOf<Material>());
                    std::vector<MaterialPtr> materials;
                    self.GetSharedMaterials(materials);
                    Fill(list, materials);
                })
        .Method("GetClosestReflectionProbes",
                [](Renderer& self, Runtime::ListPtr result) {
                    // The element type asked for is the blend info and not the probe itself,
                    // matching what Fill adds; a list made for materials is the wrong kind here.
                    Runtime::List& list =
                        CC::ListOf(result, Runtime::TypeOf<Engine::ReflectionProbeBlendInfo>());
                    std::vector<Engine::ReflectionProbeBlendInfo> probes;
                    self.GetClosestReflectionProbes(probes);
                    // The vector's type selects the probe overload of Fill, which replaces the old
                    // contents.
                    Fill(list, probes);
                })
        .End();
}

} // namespace Core
