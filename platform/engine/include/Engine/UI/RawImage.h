#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/UI/MaskableGraphic.h"

#include <memory>

namespace Engine {

// A texture drawn in a UI rectangle, through the part of it its UV rectangle selects.
class RawImage : public MaskableGraphic {
    ORRIN_OBJECT_TYPE(RawImage)

public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture);
    const Rect& get_uvRect() const { return uvRect_; }
    void set_uvRect(const Rect& rect);
    std::shared_ptr<Texture> get_mainTexture() const override { return texture_; }
    // Sizes the rectangle to the texture's pixels that the UV rectangle selects; nothing without a texture.
    void SetNativeSize() override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

} // namespace Engine
