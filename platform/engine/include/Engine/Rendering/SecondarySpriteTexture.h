#pragma once

#include "Runtime/Type.h"

#include <memory>
#include <string>

namespace Engine {

class Texture2D;

// A further texture a sprite is drawn with, named as its material's shader names it.
struct SecondarySpriteTexture {
    std::string name;
    std::shared_ptr<Texture2D> texture;

    bool operator==(const SecondarySpriteTexture&) const = default;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::SecondarySpriteTexture);
