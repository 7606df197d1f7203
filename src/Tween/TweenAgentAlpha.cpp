/*
 * Records each material's alpha when built, then on each update writes a blend of that alpha and
 * the given one.
 */
#include "Tween/TweenAgentAlpha.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(TweenAgentAlpha, "TweenAgentAlpha", TweenAgentMaterial)

TweenAgentAlpha::TweenAgentAlpha(const std::shared_ptr<Engine::GameObject>& target, float alpha,
                                 float duration, int propertyId, bool reverse)
    : TweenAgentMaterial(target, duration), materials_(GetMaterials()), to_(alpha),
      colorId_(ResolvePropertyID(propertyId)), reverse_(reverse) {
    // froms_ runs parallel to materials_, index for index; OnUpdate depends on it.
    froms_.reserve(materials_.size());
    for (const auto& material : materials_)
        froms_.push_back(material->GetColor(colorId_).a);
}

TweenAgentAlpha::TweenAgentAlpha(const std::shared_ptr<Engine::GameObject>& target, float alpha,
                                 float duration, std::string_view propertyName, bool reverse)
    : TweenAgentAlpha(target, alpha, duration, GetPropertyID(propertyName), reverse) {}

void TweenAgentAlpha::OnUpdate(float) {
    // Reversed, a material with alpha 0.8 and a given alpha of 0 has p = 0.75 at progress 0.25,
    // which gives 0.8 - 0.8 * 0.75 = 0.2.
    const float p = reverse_ ? 1.0f - progress_ : progress_;
    for (size_t i = 0; i < materials_.size(); ++i) {
        const auto& material = materials_[i];
        // A material the engine destroyed meanwhile is left alone; the others still fade.
        if (!Engine::Object::IsAlive(material))
            continue;
        // Read afresh each time, so changes made elsewhere to red, green and blue survive the
        // fade.
        Engine::Color color = material->GetColor(colorId_);
        color.a = froms_[i] + (to_ - froms_[i]) * p;
        material->SetColor(colorId_, color);
    }
}

} // namespace Orrin
