#pragma once

#include "Behaviour/PrefabBehaviour.h"

namespace Orrin {

// Marks the root of an effect template.
class EffectBehaviour final : public PrefabBehaviour {
    ORRIN_OBJECT_TYPE(EffectBehaviour)
};

} // namespace Orrin
