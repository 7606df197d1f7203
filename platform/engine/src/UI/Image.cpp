/*
 * Supplies a graphic's texture and preferred size from its sprite, and marks the graphic dirty
 * when a property that affects it changes. Without a sprite the texture is null and the preferred
 * size 0.
 */
#include "Engine/UI/Image.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<Material> Image::get_defaultETC1GraphicMaterial() {
    return Canvas::GetETC1SupportedCanvasMaterial();
}

void Image::set_sprite(std::shared_ptr<Sprite> sprite) {
    if (sprite_ == sprite)
        return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::set_overrideSprite(std::shared_ptr<Sprite> sprite) {
    if (overrideSprite_ == sprite)
        return;
    overrideSprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::set_fillAmount(float amount) {
    // Clamping comes before the comparison, so setting 1.5 on a full image triggers no rebuild.
    float clamped = std::clamp(amount, 0.0f, 1.0f);
    if (fillAmount_ == clamped)
        return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}

// A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 300 pixels of sprite
// prefer a width of 150. Both sides default to 100.
float Image::get_pixelsPerUnit() const {
    const auto& sprite = get_overrideSprite();
    float spritePixelsPerUnit = sprite ? sprite->get_pixelsPerUnit() : 100.0f;
    auto canvas = get_canvas();
    float reference = canvas ? canvas->get_referencePixelsPerUnit() : 100.0f;
    return spritePixelsPerUnit / reference;
}

std::shared_ptr<Texture> Image::get_mainTexture() const {
    const auto& sprite = get_overrideSprite();
    return sprite ? sprite->get_texture() : nullptr;
}

float Image::get_preferredWidth() const {
    const auto& sprite = get_overrideSprite();
    return sprite ? sprite->get_rect().width / get_pixelsPerUnit() : 0;
}

float Image::get_preferredHeight() const {
    const auto& sprite = get_overrideSprite();
    return sprite ? sprite->get_rect().height / get_pixelsPerUnit() : 0;
}

void Image::SetNativeSize() {
    auto rt = get_rectTransform();
    if (!rt || !get_overrideSprite())
        return;
    // With both anchors at one point, sizeDelta is the size itself and no longer an offset from
    // the parent's size.
    rt->set_anchorMax(rt->get_anchorMin());
    rt->set_sizeDelta({get_preferredWidth(), get_preferredHeight()});
    SetAllDirty();
}

} // namespace Engine
