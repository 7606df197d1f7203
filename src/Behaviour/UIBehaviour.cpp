/*
 * Defines the runtime type of UIBehaviour, based on PrefabBehaviour.
 */
#include "Behaviour/UIBehaviour.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(UIBehaviour, "UIBehaviour", PrefabBehaviour)

} // namespace Orrin
