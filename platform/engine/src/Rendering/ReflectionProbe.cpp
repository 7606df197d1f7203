/*
 * Registers the probe as a kind of Behaviour and its blend info as a struct.
 */
#include "Engine/Rendering/ReflectionProbe.h"
#include "Engine/Rendering/ReflectionProbeBlendInfo.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::ReflectionProbe, "ReflectionProbe", Engine::Behaviour)
ORRIN_DEFINE_TYPE(Engine::ReflectionProbeBlendInfo, "ReflectionProbeBlendInfo", Runtime::TypeKind::Struct)
