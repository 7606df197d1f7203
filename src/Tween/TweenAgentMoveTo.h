#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Transform.h"
#include "Tween/TweenAgent.h"

namespace Orrin {

// Moves the target in a straight line from where it stood at creation to a point.
class TweenAgentMoveTo final : public TweenAgent {
    ORRIN_OBJECT_TYPE(TweenAgentMoveTo)
public:
    TweenAgentMoveTo(const std::shared_ptr<Engine::GameObject>& target, const Engine::Vector3& position,
                     float duration, bool isLocal);

protected:
    void OnUpdate(float deltaTime) override;
    bool IsTargetAlive() const override { return Engine::Object::IsAlive(transform_); }

private:
    std::shared_ptr<Engine::Transform> transform_;
    Engine::Vector3 from_;
    Engine::Vector3 to_;
    bool isLocal_;
};

} // namespace Orrin
