#include "Engine/Texture.h"
#include "Engine/Texture2D.h"

namespace Engine {

Texture::Texture(int width, int height) : width_(width), height_(height) {}

std::shared_ptr<Object> Texture::CloneAsset() const {
    return std::make_shared<Texture>(*this);
}

std::shared_ptr<Object> Texture2D::CloneAsset() const {
    return std::make_shared<Texture2D>(*this);
}

} // namespace Engine
