/*
 * Supplies the runtime type definition of Engine::Coroutine, based on Runtime::Object.
 */
#include "Engine/Loop/Coroutine.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::Coroutine, "Coroutine", Runtime::Object)
