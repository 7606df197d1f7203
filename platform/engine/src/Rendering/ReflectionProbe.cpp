#include "Engine/ReflectionProbe.h"
#include "Engine/ReflectionProbeBlendInfo.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::ReflectionProbe, "ReflectionProbe", Engine::Behaviour)
ORRIN_DEFINE_TYPE(Engine::ReflectionProbeBlendInfo, "ReflectionProbeBlendInfo", Runtime::TypeKind::Struct)
