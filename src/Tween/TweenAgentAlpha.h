#pragma once

#include "Tween/TweenAgentMaterial.h"

#include <string_view>
#include <vector>

namespace Orrin {

// Fades the alpha of a colour property: from each material's own alpha to a value, or reversed, from the
// value back to the material's own.
class TweenAgentAlpha final : public TweenAgentMaterial {
    ORRIN_OBJECT_TYPE(TweenAgentAlpha)
public:
    TweenAgentAlpha(const std::shared_ptr<Engine::GameObject>& target, float alpha, float duration,
                    int propertyId, bool reverse);
    TweenAgentAlpha(const std::shared_ptr<Engine::GameObject>& target, float alpha, float duration,
                    std::string_view propertyName, bool reverse);

protected:
    void OnUpdate(float deltaTime) override;

private:
    std::vector<std::shared_ptr<Engine::Material>> materials_;
    std::vector<float> froms_;
    float to_;
    int colorId_;
    bool reverse_;
};

} // namespace Orrin
