#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// What a clip's curve drives on the object at its path: one component of the transform's local position,
// rotation (quaternion or Euler angles in degrees) or scale, of a graphic's colour, a canvas group's alpha,
// a renderer's enabled flag or the object's active flag (on when the value is above 0.5).
enum class AnimatedProperty : unsigned char {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    RotationW,
    EulerX,
    EulerY,
    EulerZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    CanvasGroupAlpha,
    RendererEnabled,
    GameObjectActive,
};

// The property by its name in clip files ("localPosition.x", "Graphic.color.a", "GameObject.active").
std::optional<AnimatedProperty> AnimatedPropertyByName(std::string_view name);

} // namespace Engine
