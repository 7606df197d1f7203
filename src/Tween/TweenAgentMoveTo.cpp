/*
 * Recomputes the transform's place from two stored end points and the base class's progress on
 * each update, so no error builds up from step to step.
 */
#include "Tween/TweenAgentMoveTo.h"

#include "Runtime/Exception.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(TweenAgentMoveTo, "TweenAgentMoveTo", TweenAgent)

TweenAgentMoveTo::TweenAgentMoveTo(const std::shared_ptr<Engine::GameObject>& target,
                                   const Engine::Vector3& position, float duration, bool isLocal)
    : TweenAgent(target, duration), transform_(Runtime::CheckNotNull(target).get_transform()), to_(position),
      isLocal_(isLocal) {
    from_ = isLocal_ ? transform_->get_localPosition() : transform_->get_position();
}

void TweenAgentMoveTo::OnUpdate(float) {
    // With x going from 2 to 10, a progress of 0.25 gives 4.
    const Engine::Vector3 position = from_ + (to_ - from_) * progress_;
    if (isLocal_)
        transform_->set_localPosition(position);
    else
        transform_->set_position(position);
}

} // namespace Orrin
