/*
 * Holds a texture and the part of it to show, marking the graphic dirty only when a value really
 * changes.
 */
#include "Engine/UI/RawImage.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/RectTransform.h"

namespace Engine {

void RawImage::set_texture(std::shared_ptr<Texture> texture) {
    if (texture_ == texture)
        return;
    texture_ = std::move(texture);
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::set_uvRect(const Rect& rect) {
    if (uvRect_ == rect)
        return;
    uvRect_ = rect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    auto rt = get_rectTransform();
    if (!rt || !texture_)
        return;
    // With both anchors equal, sizeDelta is the full size: a texture 256 wide with a uv width of
    // 0.5 gives 128.
    rt->set_anchorMax(rt->get_anchorMin());
    rt->set_sizeDelta({static_cast<float>(texture_->get_width()) * uvRect_.width,
                       static_cast<float>(texture_->get_height()) * uvRect_.height});
}

} // namespace Engine
