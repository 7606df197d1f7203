#include "Engine/SpriteRenderer.h"
#include "Engine/Sprite.h"

namespace Engine {

Bounds SpriteRenderer::LocalBounds() const {
    return Object::IsAlive(sprite_) ? sprite_->get_bounds() : Bounds();
}

} // namespace Engine
