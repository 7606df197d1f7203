#pragma once

#include "Behaviour/PrefabBehaviour.h"

namespace Orrin {

// Marks the root of a character template.
class ActorBehaviour final : public PrefabBehaviour {
    ORRIN_OBJECT_TYPE(ActorBehaviour)
};

} // namespace Orrin
