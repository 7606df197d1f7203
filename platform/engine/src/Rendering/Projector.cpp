#include "Engine/Projector.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::Projector, "Projector", Engine::Behaviour)
