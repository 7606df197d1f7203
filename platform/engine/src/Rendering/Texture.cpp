#include "Engine/Texture.h"

namespace Engine {

Texture::Texture(int width, int height) : width_(width), height_(height) {}

std::shared_ptr<Object> Texture::CloneAsset() const {
    return std::make_shared<Texture>(*this);
}

} // namespace Engine
