/*
 * Defines the runtime type of EffectBehaviour, based on PrefabBehaviour.
 */
#include "Behaviour/EffectBehaviour.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(EffectBehaviour, "EffectBehaviour", PrefabBehaviour)

} // namespace Orrin
