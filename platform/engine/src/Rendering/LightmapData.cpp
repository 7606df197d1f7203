/*
 * Registers the LightmapData object type, directly under the runtime's Object.
 */
#include "Engine/Rendering/LightmapData.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::LightmapData, "LightmapData", Runtime::Object)
