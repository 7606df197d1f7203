#pragma once

#include "Runtime/Type.h"

namespace Engine {

// Which depth textures a camera produces; single bits, combined freely.
enum class DepthTextureMode : int { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

// Whether a light is drawn per pixel, per vertex, or as its importance decides.
enum class LightRenderMode : int { Auto = 0, ForcePixel = 1, ForceVertex = 2 };

// The kind of shadows a light casts.
enum class LightShadows : int { None = 0, Hard = 1, Soft = 2 };

// The shape of a light. Area and Rectangle are one value under two names.
enum class LightType : int { Spot = 0, Directional = 1, Point = 2, Area = 3, Rectangle = 3, Disc = 4 };

// How a line or trail faces: towards the camera, or along its transform's Z axis.
enum class LineAlignment : int { View = 0, TransformZ = 1 };

// How a line or trail lays its texture along its length.
enum class LineTextureMode : int {
    Stretch = 0,
    Tile = 1,
    DistributePerSegment = 2,
    RepeatPerSegment = 3,
    Static = 4
};

// The resolution of a light's shadow map; FromQualitySettings defers to the quality settings.
enum class LightShadowResolution : int {
    Low = 0,
    Medium = 1,
    High = 2,
    VeryHigh = 3,
    FromQualitySettings = -1
};

// Whether a renderer casts shadows, from one or both sides, or only shadows without being seen.
enum class ShadowCastingMode : int { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::DepthTextureMode);
ORRIN_DECLARE_TYPE(Engine::LightRenderMode);
ORRIN_DECLARE_TYPE(Engine::LightShadows);
ORRIN_DECLARE_TYPE(Engine::LightType);
ORRIN_DECLARE_TYPE(Engine::LineAlignment);
ORRIN_DECLARE_TYPE(Engine::LineTextureMode);
ORRIN_DECLARE_TYPE(Engine::LightShadowResolution);
ORRIN_DECLARE_TYPE(Engine::ShadowCastingMode);
