#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Transform.h"
#include "Tween/TweenAgent.h"

namespace Orrin {

// Shakes the target around where it stood at creation, with an offset that shrinks to nothing. Each axis
// is offset by minus its share of the shrinking amount or not at all, a one-sided draw scripts rely on.
class TweenAgentShakePosition final : public TweenAgent {
    ORRIN_OBJECT_TYPE(TweenAgentShakePosition)
public:
    TweenAgentShakePosition(const std::shared_ptr<Engine::GameObject>& target,
                            const Engine::Vector3& maxOffset, float duration, bool isLocal);

protected:
    void OnUpdate(float deltaTime) override;
    bool IsTargetAlive() const override { return Engine::Object::IsAlive(transform_); }

private:
    std::shared_ptr<Engine::Transform> transform_;
    Engine::Vector3 maxOffset_;
    Engine::Vector3 position_;
    bool isLocal_;
};

} // namespace Orrin
