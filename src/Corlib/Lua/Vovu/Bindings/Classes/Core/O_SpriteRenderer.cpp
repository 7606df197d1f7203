/*
 * Registers the sprite renderer for scripts, with a factory and its own properties. Each property
 * pairs an engine getter with its setter, so all of them can be read and written, and no value is
 * converted or checked here beyond what the binder does for its type.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_SpriteRenderer.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"

#include <memory>

namespace Core {

// Stays at -1 until Bind hands it to ObjectClass.
int32_t O_SpriteRenderer::ID = -1;

// The parent is a string literal, so a change to the renderer class's NAME has to be repeated
// here; the compiler would not notice a mismatch.
void O_SpriteRenderer::Bind() {
    using namespace Binder;
    using Engine::SpriteRenderer;

    // Under "Renderer" by name: the renderer class may register later, and brings the members every
    // renderer shares.
    ObjectClass<SpriteRenderer>(NAME, "Renderer", ID)
        .Factory([] { return std::make_shared<SpriteRenderer>(); })
        .Property("sprite", Fn<&SpriteRenderer::get_sprite>{}, Fn<&SpriteRenderer::set_sprite>{})
        .Property("drawMode", Fn<&SpriteRenderer::get_drawMode>{}, Fn<&SpriteRenderer::set_drawMode>{})
        .Property("size", Fn<&SpriteRenderer::get_size>{}, Fn<&SpriteRenderer::set_size>{})
        .Property("adaptiveModeThreshold", Fn<&SpriteRenderer::get_adaptiveModeThreshold>{},
                  Fn<&SpriteRenderer::set_adaptiveModeThreshold>{})
        .Property("tileMode", Fn<&SpriteRenderer::get_tileMode>{}, Fn<&SpriteRenderer::set_tileMode>{})
        .Property("color", Fn<&SpriteRenderer::get_color>{}, Fn<&SpriteRenderer::set_color>{})
        .Property("maskInteraction", Fn<&SpriteRenderer::get_maskInteraction>{},
                  Fn<&SpriteRenderer::set_maskInteraction>{})
        .Property("flipX", Fn<&SpriteRenderer::get_flipX>{}, Fn<&SpriteRenderer::set_flipX>{})
        .Property("flipY", Fn<&SpriteRenderer::get_flipY>{}, Fn<&SpriteRenderer::set_flipY>{})
        .End();
}

} // namespace Core
