#pragma once

#include "Engine/UI/MaskableGraphic.h"

#include <memory>

namespace Engine {

class Sprite;

// A sprite drawn in a UI rectangle.
class Image : public MaskableGraphic {
    ORRIN_OBJECT_TYPE(Image)

public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Image() = default;
    Image(const Image&) = default;

    // The material of images whose sprite keeps its alpha in a texture of its own.
    static std::shared_ptr<Material> get_defaultETC1GraphicMaterial();

    const std::shared_ptr<Sprite>& get_sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> sprite);
    // The sprite shown: the override when set, else the sprite.
    const std::shared_ptr<Sprite>& get_overrideSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }
    void set_overrideSprite(std::shared_ptr<Sprite> sprite);
    int get_type() const { return type_; }
    void set_type(int type) { type_ = type; }
    int get_fillMethod() const { return fillMethod_; }
    void set_fillMethod(int method) { fillMethod_ = method; }
    int get_fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int origin) { fillOrigin_ = origin; }
    float get_fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void set_fillAmount(float amount);
    bool get_fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool value) { fillClockwise_ = value; }
    bool get_fillCenter() const { return fillCenter_; }
    void set_fillCenter(bool value) { fillCenter_ = value; }
    bool get_preserveAspect() const { return preserveAspect_; }
    void set_preserveAspect(bool value) { preserveAspect_ = value; }
    bool get_useSpriteMesh() const { return useSpriteMesh_; }
    void set_useSpriteMesh(bool value) { useSpriteMesh_ = value; }
    float get_alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void set_alphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }
    float get_pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void set_pixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = value; }
    bool get_hasBorder() const { return false; }
    float get_pixelsPerUnit() const;

    std::shared_ptr<Texture> get_mainTexture() const override;
    // The sprite's size in pixels; 0 without a sprite.
    float get_preferredWidth() const;
    float get_preferredHeight() const;
    float get_minWidth() const { return 0; }
    float get_minHeight() const { return 0; }
    float get_flexibleWidth() const { return -1; }
    float get_flexibleHeight() const { return -1; }
    int get_layoutPriority() const { return 0; }
    void CalculateLayoutInputHorizontal() {}
    void CalculateLayoutInputVertical() {}
    void DisableSpriteOptimizations() {}
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize() override;
    // The headless engine keeps no pixels, so a sprite's alpha cannot refuse a hit: every point of the
    // rectangle is valid, as it is with the threshold at 0.
    bool IsRaycastLocationValid(const Vector2&, const std::shared_ptr<Camera>&) const { return true; }

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    int type_ = 0;
    int fillMethod_ = 4;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    bool useSpriteMesh_ = false;
    float alphaHitTestMinimumThreshold_ = 0;
    float pixelsPerUnitMultiplier_ = 1;
};

} // namespace Engine
