#pragma once

#include "Engine/Math/Color32.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

#include "Runtime/Type.h"

namespace Engine {

// One vertex of UI geometry as the canvas renderer's streams hold it: a position, a normal and a tangent,
// a colour and four texture coordinates. A default vertex faces the viewer, is white and has zero texture
// coordinates.
struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;

    bool operator==(const UIVertex&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::UIVertex);
