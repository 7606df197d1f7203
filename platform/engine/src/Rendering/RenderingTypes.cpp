/*
 * Ties the rendering classes to the engine's type, component, asset and template systems. The
 * macros describe the types to the runtime, and RegisterRenderingTypes then enters the component
 * classes, a loader for material assets and readers for template data. LoadMaterial builds a
 * material from its JSON entry, and the Renderer reader later puts such assets into material slots
 * by name. Optional JSON keys that are absent leave the object's own values in place.
 */
#include "Rendering/RenderingTypes.h"

#include "Engine/Assets/AssetKinds.h"
#include "Engine/Assets/AssetSource.h"
#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Rendering/BoneWeight.h"
#include "Engine/Rendering/CombineInstance.h"
#include "Engine/Rendering/Grid.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Projector.h"
#include "Engine/Rendering/ReflectionProbe.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SecondarySpriteTexture.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Rendering/TileBase.h"
#include "Engine/Rendering/Tilemap.h"
#include "Engine/Rendering/TilemapRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/VertexAttributeDescriptor.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Video/VideoClip.h"
#include "Engine/Video/VideoPlayer.h"
#include "Runtime/Exception.h"

#include <nlohmann/json.hpp>

// The last argument names the direct base, so it has to follow the C++ inheritance: SpriteRenderer
// goes under Renderer, which goes under Component.
ORRIN_DEFINE_OBJECT_TYPE(Engine::Shader, "Shader", Engine::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Texture, "Texture", Engine::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Texture2D, "Texture2D", Engine::Texture)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Material, "Material", Engine::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Mesh, "Mesh", Engine::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::MeshFilter, "MeshFilter", Engine::Component)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Renderer, "Renderer", Engine::Component)
ORRIN_DEFINE_OBJECT_TYPE(Engine::MeshRenderer, "MeshRenderer", Engine::Renderer)
ORRIN_DEFINE_OBJECT_TYPE(Engine::LineRenderer, "LineRenderer", Engine::Renderer)
ORRIN_DEFINE_TYPE(Engine::BoneWeight, "BoneWeight", Runtime::TypeKind::Struct)
ORRIN_DEFINE_TYPE(Engine::VertexAttributeDescriptor, "VertexAttributeDescriptor", Runtime::TypeKind::Struct)
ORRIN_DEFINE_TYPE(Engine::CombineInstance, "CombineInstance", Runtime::TypeKind::Struct)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Sprite, "Sprite", Engine::Object)
ORRIN_DEFINE_TYPE(Engine::SecondarySpriteTexture, "SecondarySpriteTexture", Runtime::TypeKind::Struct)
ORRIN_DEFINE_OBJECT_TYPE(Engine::SpriteRenderer, "SpriteRenderer", Engine::Renderer)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Grid, "Grid", Engine::Behaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::TileBase, "TileBase", Engine::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Tile, "Tile", Engine::TileBase)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Tilemap, "Tilemap", Engine::Component)
ORRIN_DEFINE_OBJECT_TYPE(Engine::TilemapRenderer, "TilemapRenderer", Engine::Renderer)
ORRIN_DEFINE_OBJECT_TYPE(Engine::TrailRenderer, "TrailRenderer", Engine::Renderer)
ORRIN_DEFINE_OBJECT_TYPE(Engine::SkinnedMeshRenderer, "SkinnedMeshRenderer", Engine::Renderer)
ORRIN_DEFINE_OBJECT_TYPE(Engine::VideoClip, "VideoClip", Engine::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::VideoPlayer, "VideoPlayer", Engine::Behaviour)

namespace Engine {

std::shared_ptr<Object> Tile::CloneAsset() const {
    // The copy is made as a Tile, so a class derived from it needs an override of its own or its
    // extra members are lost in the clone.
    return std::make_shared<Tile>(*this);
}

std::vector<const Runtime::Type*> TilemapRenderer::RequiredComponents() {
    // Lists the Tilemap type as what this renderer requires.
    return {&Tilemap::StaticType()};
}

namespace {

// {"type": "Material", "shader": "Unlit/Color", "renderQueue": 3000,
//  "colors": {"_Color": [1, 1, 1, 1]}, "floats": {...}, "integers": {...}, "keywords": [...]}
std::shared_ptr<Object> LoadMaterial(const AssetSource& source) {
    const auto& entry = source.Entry();
    // An entry without a shader name falls back to "Standard".
    auto material = std::make_shared<Material>(Shader::FindOrCreate(entry.value("shader", "Standard")));
    // The entry is const, and indexing const JSON by a missing key is undefined, so contains must
    // come before each lookup. The same holds for the template readers below.
    if (entry.contains("colors")) {
        for (const auto& [name, value] : entry["colors"].items())
            material->SetColor(name, TemplateFormat::ReadColor(value));
    }
    if (entry.contains("floats")) {
        // Each key is a property name. A value of the wrong JSON type makes get throw, which ends
        // the load instead of yielding a half-filled material.
        for (const auto& [name, value] : entry["floats"].items())
            material->SetFloat(name, value.get<float>());
    }
    if (entry.contains("integers")) {
        for (const auto& [name, value] : entry["integers"].items())
            material->SetInteger(name, value.get<int>());
    }
    if (entry.contains("keywords")) {
        for (const auto& keyword : entry["keywords"])
            material->EnableKeyword(keyword.get<std::string>());
    }
    // Without this key the material keeps the queue it already has.
    if (entry.contains("renderQueue"))
        material->set_renderQueue(entry["renderQueue"].get<int>());
    return material;
}

} // namespace

void RegisterRenderingTypes() {
    // The static's initialiser runs on the first call only, and the language makes other threads
    // wait for it, so calling this function repeatedly registers nothing twice. If a registration
    // throws, the static stays uninitialised and the next call starts over.
    static const bool once = [] {
        ComponentTypes::Register<MeshFilter>();
        ComponentTypes::Register<Renderer>();
        ComponentTypes::Register<MeshRenderer>();
        ComponentTypes::Register<LineRenderer>();
        ComponentTypes::Register<SpriteRenderer>();
        ComponentTypes::Register<Grid>();
        ComponentTypes::Register<Tilemap>();
        ComponentTypes::Register<Light>();
        ComponentTypes::Register<TilemapRenderer>();
        ComponentTypes::Register<TrailRenderer>();
        ComponentTypes::Register<SkinnedMeshRenderer>();
        ComponentTypes::Register<VideoPlayer>();
        ComponentTypes::Register<Projector>();
        ComponentTypes::Register<ReflectionProbe>();
        // The kind is the "type" value of an asset entry, as in the sample above LoadMaterial.
        AssetKinds::Register("Material", LoadMaterial);

        // "materials": asset names of the container, in slot order; a name it does not hold leaves the
        // slot empty, as a missing reference does.
        TemplateFormat::RegisterReader(
            "Renderer", [](Component& c, const nlohmann::json& p, TemplateContext& ctx) {
                // The cast checks nothing, so the name given to RegisterReader must match the
                // component class the reader expects.
                auto& renderer = static_cast<Renderer&>(c);
                if (p.contains("enabled"))
                    renderer.set_enabled(p["enabled"].get<bool>());
                if (p.contains("sortingOrder"))
                    renderer.set_sortingOrder(p["sortingOrder"].get<int>());
                // An absent key keeps the present slots, while an empty list removes them all.
                if (p.contains("materials")) {
                    std::vector<std::shared_ptr<Material>> materials;
                    for (const auto& name : p["materials"])
                        materials.push_back(
                            std::dynamic_pointer_cast<Material>(ctx.LoadAsset(name.get<std::string>())));
                    // Setting the slots this way marks them all as shared, so the loaded assets
                    // are not copied until get_materials is called.
                    renderer.set_sharedMaterials(std::move(materials));
                }
            });
        // Cell size and gap are read independently, so a template may give either one alone.
        TemplateFormat::RegisterReader("Grid", [](Component& c, const nlohmann::json& p, TemplateContext&) {
            auto& grid = static_cast<Grid&>(c);
            if (p.contains("cellSize"))
                grid.set_cellSize(TemplateFormat::ReadVector3(p["cellSize"], true));
            if (p.contains("cellGap"))
                grid.set_cellGap(TemplateFormat::ReadVector3(p["cellGap"], true));
        });
        TemplateFormat::RegisterReader(
            "Tilemap", [](Component& c, const nlohmann::json& p, TemplateContext&) {
                auto& map = static_cast<Tilemap&>(c);
                if (p.contains("tileAnchor"))
                    map.set_tileAnchor(TemplateFormat::ReadVector3(p["tileAnchor"], true));
                if (p.contains("color"))
                    map.set_color(TemplateFormat::ReadColor(p["color"]));
            });
        // The value carries no meaning; the lambda returns something only so that a static can be
        // initialised from it.
        return true;
    }();
    (void)once;
}

} // namespace Engine
