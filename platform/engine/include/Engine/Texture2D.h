#pragma once

#include "Engine/Texture.h"

#include <memory>

namespace Engine {

// A two-dimensional texture: what sprites cut their rectangles from.
class Texture2D : public Texture {
    ORRIN_OBJECT_TYPE(Texture2D)

public:
    Texture2D() = default;
    Texture2D(int width, int height) : Texture(width, height) {}
    Texture2D(const Texture2D&) = default;

protected:
    std::shared_ptr<Object> CloneAsset() const override;
};

} // namespace Engine
