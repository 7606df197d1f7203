#pragma once

#include "Engine/Math/Color.h"
#include "Tween/TweenAgentMaterial.h"

#include <string_view>
#include <vector>

namespace Orrin {

// Blends a colour property from each material's own colour to a colour, or reversed; the alpha follows
// only when asked to, and otherwise stays the material's current one.
class TweenAgentColor final : public TweenAgentMaterial {
    ORRIN_OBJECT_TYPE(TweenAgentColor)
public:
    TweenAgentColor(const std::shared_ptr<Engine::GameObject>& target, const Engine::Color& color,
                    float duration, int propertyId, bool includeAlpha, bool reverse);
    TweenAgentColor(const std::shared_ptr<Engine::GameObject>& target, const Engine::Color& color,
                    float duration, std::string_view propertyName, bool includeAlpha, bool reverse);

protected:
    void OnUpdate(float deltaTime) override;

private:
    std::vector<std::shared_ptr<Engine::Material>> materials_;
    std::vector<Engine::Color> froms_;
    Engine::Color to_;
    int colorId_;
    bool reverse_;
    bool includeAlpha_;
};

} // namespace Orrin
