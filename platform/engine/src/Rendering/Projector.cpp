/*
 * Registers Projector with the runtime type system, as a kind of Behaviour.
 */
#include "Engine/Rendering/Projector.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::Projector, "Projector", Engine::Behaviour)
