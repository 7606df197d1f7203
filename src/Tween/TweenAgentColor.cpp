/*
 * Records each material's colour when built, then on each update writes a blend between it and the
 * given colour, channel by channel.
 */
#include "Tween/TweenAgentColor.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(TweenAgentColor, "TweenAgentColor", TweenAgentMaterial)

TweenAgentColor::TweenAgentColor(const std::shared_ptr<Engine::GameObject>& target,
                                 const Engine::Color& color, float duration, int propertyId,
                                 bool includeAlpha, bool reverse)
    : TweenAgentMaterial(target, duration), materials_(GetMaterials()), to_(color),
      colorId_(ResolvePropertyID(propertyId)), reverse_(reverse), includeAlpha_(includeAlpha) {
    // One start colour per material, in the order of materials_, since OnUpdate pairs them by
    // index.
    froms_.reserve(materials_.size());
    for (const auto& material : materials_)
        froms_.push_back(material->GetColor(colorId_));
}

TweenAgentColor::TweenAgentColor(const std::shared_ptr<Engine::GameObject>& target,
                                 const Engine::Color& color, float duration, std::string_view propertyName,
                                 bool includeAlpha, bool reverse)
    : TweenAgentColor(target, color, duration, GetPropertyID(propertyName), includeAlpha, reverse) {}

void TweenAgentColor::OnUpdate(float) {
    // Reversed, p falls from 1 to 0, so the blend begins at to_ and ends at the recorded colour.
    const float p = reverse_ ? 1.0f - progress_ : progress_;
    for (size_t i = 0; i < materials_.size(); ++i) {
        const auto& material = materials_[i];
        if (!Engine::Object::IsAlive(material))
            continue;
        const Engine::Color& from = froms_[i];
        // Starts from the current colour so that, without includeAlpha, the alpha written back is
        // the present one and a separate alpha fade on this property is not undone.
        Engine::Color color = material->GetColor(colorId_);
        // From 0.2 to 1 at p = 0.5 this gives 0.2 + 0.5 * 0.8 = 0.6.
        color.r = from.r + p * (to_.r - from.r);
        color.g = from.g + p * (to_.g - from.g);
        color.b = from.b + p * (to_.b - from.b);
        if (includeAlpha_)
            color.a = from.a + p * (to_.a - from.a);
        material->SetColor(colorId_, color);
    }
}

} // namespace Orrin
