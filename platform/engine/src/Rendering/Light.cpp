/*
 * Registers the Light object type with Behaviour as its base.
 */
#include "Engine/Rendering/Light.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::Light, "Light", Engine::Behaviour)
