#pragma once

#include "Engine/Rendering/Material.h"
#include "Tween/TweenAgent.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Orrin {

// Base of the tweens that change a colour property of every material instance of the target's renderers
// and its children's (inactive ones left out), read once at creation.
class TweenAgentMaterial : public TweenAgent {
    ORRIN_OBJECT_TYPE(TweenAgentMaterial)
public:
    static constexpr const char* DEFAULT_PROPERTY = "_Color";
    static int DEFAULT_PROPERTY_ID();

    TweenAgentMaterial(std::shared_ptr<Engine::GameObject> rootGo, float time);

    // The renderers' own material copies, one entry per material.
    std::vector<std::shared_ptr<Engine::Material>> GetMaterials() const;
    // None or empty names "_Color".
    static int GetPropertyID(std::string_view propertyName);
    // -1 names "_Color".
    static int ResolvePropertyID(int propertyId) {
        return propertyId == -1 ? DEFAULT_PROPERTY_ID() : propertyId;
    }
};

} // namespace Orrin
