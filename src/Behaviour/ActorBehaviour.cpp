/*
 * Defines the runtime type of ActorBehaviour, based on PrefabBehaviour.
 */
#include "Behaviour/ActorBehaviour.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(ActorBehaviour, "ActorBehaviour", PrefabBehaviour)

} // namespace Orrin
