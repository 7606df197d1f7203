#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine {

Bounds SpriteRenderer::LocalBounds() const {
    if (!Object::IsAlive(sprite_))
        return Bounds();
    if (drawMode_ != SpriteDrawMode::Sliced && drawMode_ != SpriteDrawMode::Tiled)
        return sprite_->get_bounds();
    // A sliced or tiled sprite covers its size, placed around the sprite's pivot as the sprite itself is.
    const Rect& rect = sprite_->get_rect();
    const Vector2& pivot = sprite_->get_pivot();
    const float px = rect.width > 0 ? pivot.x / rect.width : 0.5f;
    const float py = rect.height > 0 ? pivot.y / rect.height : 0.5f;
    Bounds b;
    b.SetMinMax({-px * size_.x, -py * size_.y, 0}, {(1 - px) * size_.x, (1 - py) * size_.y, 0});
    return b;
}

} // namespace Engine
