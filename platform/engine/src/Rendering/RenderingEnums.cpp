/*
 * Registers the rendering enums with the runtime type system, each under a name and with its
 * enumerators. The enumerators are written out by hand, so each list has to be kept in step with
 * the enum's own declaration when a value is added, renamed or removed.
 */
#include "Engine/Rendering/RenderingEnums.h"

ORRIN_DEFINE_ENUM_TYPE(Engine::DepthTextureMode, "DepthTextureMode", None, Depth, DepthNormals, MotionVectors)
ORRIN_DEFINE_ENUM_TYPE(Engine::LightRenderMode, "LightRenderMode", Auto, ForcePixel, ForceVertex)
ORRIN_DEFINE_ENUM_TYPE(Engine::LightShadows, "LightShadows", None, Hard, Soft)
ORRIN_DEFINE_ENUM_TYPE(Engine::LightType, "LightType", Spot, Directional, Point, Area, Rectangle, Disc)
ORRIN_DEFINE_ENUM_TYPE(Engine::LineAlignment, "LineAlignment", View, TransformZ)
ORRIN_DEFINE_ENUM_TYPE(Engine::LineTextureMode, "LineTextureMode", Stretch, Tile, DistributePerSegment,
                       RepeatPerSegment, Static)
ORRIN_DEFINE_ENUM_TYPE(Engine::LightShadowResolution, "LightShadowResolution", Low, Medium, High, VeryHigh,
                       FromQualitySettings)
ORRIN_DEFINE_ENUM_TYPE(Engine::ShadowCastingMode, "ShadowCastingMode", Off, On, TwoSided, ShadowsOnly)
