/*
 * Gives material tweens their common ground: the materials found under the target and the shader
 * property ids to change on them.
 */
#include "Tween/TweenAgentMaterial.h"

#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Runtime/Exception.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(TweenAgentMaterial, "TweenAgentMaterial", TweenAgent)

int TweenAgentMaterial::DEFAULT_PROPERTY_ID() {
    // Looked up on first use and then kept, so later calls skip the lookup by name.
    static const int id = Engine::Shader::PropertyToID(DEFAULT_PROPERTY);
    return id;
}

TweenAgentMaterial::TweenAgentMaterial(std::shared_ptr<Engine::GameObject> rootGo, float time)
    : TweenAgent(std::move(rootGo), time) {
    // Tests the member because the parameter has been moved from.
    Runtime::CheckNotNull(rootGo_);
}

// Lists materials renderer by renderer without removing duplicates, so one shared by two renderers
// appears twice.
std::vector<std::shared_ptr<Engine::Material>> TweenAgentMaterial::GetMaterials() const {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (const auto& renderer : rootGo_->GetComponentsInChildren<Engine::Renderer>(false)) {
        for (const auto& material : renderer->get_materials())
            materials.push_back(material);
    }
    return materials;
}

int TweenAgentMaterial::GetPropertyID(std::string_view propertyName) {
    return propertyName.empty() ? DEFAULT_PROPERTY_ID() : Engine::Shader::PropertyToID(propertyName);
}

} // namespace Orrin
