#pragma once

#include "Runtime/Object.h"
#include "Runtime/Type.h"

#include <memory>

namespace Engine {

class Texture2D;

// One baked lightmap of a scene: its colour, its dominant directions and its shadow mask. A plain record,
// not an engine object: it is never destroyed, only dropped.
class LightmapData : public Runtime::Object {
    ORRIN_OBJECT_TYPE(LightmapData)

public:
    LightmapData() = default;

    const std::shared_ptr<Texture2D>& get_lightmapColor() const { return lightmapColor_; }
    void set_lightmapColor(std::shared_ptr<Texture2D> texture) { lightmapColor_ = std::move(texture); }
    const std::shared_ptr<Texture2D>& get_lightmapDir() const { return lightmapDir_; }
    void set_lightmapDir(std::shared_ptr<Texture2D> texture) { lightmapDir_ = std::move(texture); }
    const std::shared_ptr<Texture2D>& get_shadowMask() const { return shadowMask_; }
    void set_shadowMask(std::shared_ptr<Texture2D> texture) { shadowMask_ = std::move(texture); }

private:
    std::shared_ptr<Texture2D> lightmapColor_;
    std::shared_ptr<Texture2D> lightmapDir_;
    std::shared_ptr<Texture2D> shadowMask_;
};

} // namespace Engine
