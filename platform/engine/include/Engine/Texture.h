#pragma once

#include "Engine/Object.h"

namespace Engine {

// The image a material or a sprite samples; the headless engine keeps only its size.
class Texture : public Object {
    ORRIN_OBJECT_TYPE(Texture)

public:
    Texture() = default;
    Texture(int width, int height);
    Texture(const Texture&) = default;

    int get_width() const { return width_; }
    int get_height() const { return height_; }

protected:
    std::shared_ptr<Object> CloneAsset() const override;

private:
    int width_ = 0;
    int height_ = 0;
};

} // namespace Engine
