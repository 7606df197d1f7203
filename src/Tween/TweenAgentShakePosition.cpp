/*
 * Places a transform afresh on each update, from its stored rest position plus a random offset
 * scaled by the progress still to go. Offsets are not added to the current position, so the target
 * does not drift and is back at rest once progress reaches 1.
 */
#include "Tween/TweenAgentShakePosition.h"

#include "Engine/Services/Random.h"
#include "Runtime/Exception.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(TweenAgentShakePosition, "TweenAgentShakePosition", TweenAgent)

TweenAgentShakePosition::TweenAgentShakePosition(const std::shared_ptr<Engine::GameObject>& target,
                                                 const Engine::Vector3& maxOffset, float duration,
                                                 bool isLocal)
    : TweenAgent(target, duration), transform_(Runtime::CheckNotNull(target).get_transform()),
      maxOffset_(maxOffset), isLocal_(isLocal) {
    position_ = isLocal_ ? transform_->get_localPosition() : transform_->get_position();
}

void TweenAgentShakePosition::OnUpdate(float) {
    // The integer range excludes its upper end: each factor is -1 or 0, drawn x, y, z in this order.
    const int rx = Engine::Random::Range(-1, 1);
    const int ry = Engine::Random::Range(-1, 1);
    const int rz = Engine::Random::Range(-1, 1);
    // With a rest x of 5, a maximum of 2 and a progress of 0.25, a draw of -1 gives 5 - 0.75 * 2 =
    // 3.5 and a draw of 0 gives 5.
    const float remaining = 1.0f - progress_;
    const Engine::Vector3 position(position_.x + remaining * (maxOffset_.x * static_cast<float>(rx)),
                                   position_.y + remaining * (maxOffset_.y * static_cast<float>(ry)),
                                   position_.z + remaining * (maxOffset_.z * static_cast<float>(rz)));
    if (isLocal_)
        transform_->set_localPosition(position);
    else
        transform_->set_position(position);
}

} // namespace Orrin
