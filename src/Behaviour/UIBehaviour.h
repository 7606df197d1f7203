#pragma once

#include "Behaviour/PrefabBehaviour.h"

namespace Orrin {

// Marks the root of a UI template; unrelated to the engine's UI behaviour base.
class UIBehaviour final : public PrefabBehaviour {
    ORRIN_OBJECT_TYPE(UIBehaviour)
};

} // namespace Orrin
